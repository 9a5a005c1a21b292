#include "engine/core/Ref.h"

#include <stdexcept>
#include <vector>

#include "engine/core/Global.h"

namespace engine {
namespace {

/// No id has this serial, so a slot that holds it matches none.
constexpr std::uint32_t VACANT = ~0u;

}  // namespace

/// The slots behind every id. They belong to the process, so a handle never dangles, whatever outlives what.
struct SlotTable {
  static SlotTable& Instance() {
    static SlotTable& table = *new SlotTable();  // Never freed: statics may retire during exit.
    return table;
  }

  /// Empty ids point at slot 0, which stays vacant.
  static constinit inline Id::Slot emptySlot{VACANT, nullptr};

  std::vector<Id::Slot> slots{emptySlot};
  std::vector<std::uint32_t> vacant;
  std::uint32_t lastSerial = 0;
};

constinit Id::Slot* Id::slots = &SlotTable::emptySlot;

Tracked::Tracked() {
  SlotTable& table = SlotTable::Instance();
  if (table.vacant.empty()) {
    table.vacant.push_back(static_cast<std::uint32_t>(table.slots.size()));
    table.slots.emplace_back();
    Id::slots = table.slots.data();
  }
  id = {++table.lastSerial, table.vacant.back()};
  table.vacant.pop_back();
  Id::slots[id.slot] = {id.serial, this};
}

void Tracked::Retire() {
  if (!id.IsAlive()) return;
  Id::slots[id.slot] = SlotTable::emptySlot;
  SlotTable::Instance().vacant.push_back(id.slot);
}

void ThrowAbsent(Id id) {
  throw std::logic_error(id.IsEmpty() ? "an empty reference was used" : "a destroyed object was used");
}

Owner Owner::Application() {
  static Global<Tracked> application;
  return *application;
}

}  // namespace engine
