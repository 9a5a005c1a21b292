/*
 * Keeps the registry of reflected classes, looked up by content name or by C++ type. Registration
 * fills both indexes, and lookups hand out pointers into the name index. A class's field table is
 * built when first asked for, then kept.
 */
#include "engine/scene/Reflected.h"

#include <map>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

namespace engine {
namespace {

struct Classes {
  // Map nodes never move, so pointers in `byType` and those handed out survive later
  // registrations.
  std::map<std::string, ClassInfo, std::less<>> byName;
  std::unordered_map<std::type_index, const ClassInfo*> byType;
};

/// Filled before `main`, and constant from then on.
Classes& Registry() {
  // Built on first use, since static initialisers in several files may register in any order.
  static Classes classes;
  return classes;
}

}  // namespace

const ClassInfo* ClassInfo::Find(std::string_view name) {
  const auto found = Registry().byName.find(name);
  return found == Registry().byName.end() ? nullptr : &found->second;
}

const ClassInfo& ClassInfo::Of(const std::type_info& type) {
  const auto found = Registry().byType.find(type);
  if (found == Registry().byType.end()) throw std::logic_error(FullTypeName(type) + " is not registered");
  return *found->second;
}

std::vector<const ClassInfo*> ClassInfo::All() {
  std::vector<const ClassInfo*> all;
  for (const auto& [name, info] : Registry().byName) all.push_back(&info);
  return all;
}

bool ClassInfo::Register(ClassInfo info) {
  if (info.name.empty()) info.name = SimpleTypeName(*info.type);
  // Taken before the insertion, so the first class gets 0.
  info.serial = Registry().byName.size();
  const auto [entry, isNew] = Registry().byName.emplace(info.name, info);
  if (!isNew) throw std::logic_error("two classes are registered as " + info.name);
  Registry().byType[*info.type] = &entry->second;
  return true;
}

const TypeInfo& ClassInfo::Type() const {
  if (!fieldTable) {
    fieldTable = std::make_shared<TypeInfo>(TypeInfo{.kind = TypeInfo::Kind::Record, .type = type});
    fieldTable->expandData = expandData;
    // Listing is a virtual call, so it needs an instance, which is freed once the table is filled.
    const std::unique_ptr<Reflected> instance = make();
    FieldCollector collector(instance.get(), fieldTable->fields);
    instance->ListFields(collector);
  }
  return *fieldTable;
}

}  // namespace engine
