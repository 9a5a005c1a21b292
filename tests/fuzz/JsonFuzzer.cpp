// Feeds arbitrary text to the reader of stored JSON. None may crash it, and whatever it accepts must be
// written as text that reads back the same. scripts/fuzz builds and runs it.

#include <cstdlib>

#include "foundation/storage/QuorJson.h"

namespace game {
namespace {

STEELHOLD_ENUM(Grade, Plain, Fine);

/// A field of every shape that the reader treats differently, itself among them.
struct Record {
  bool flag = false;
  int count = 0;
  std::int64_t total = 0;
  float chance = 0;
  double weight = 0;
  std::string name;
  Grade grade = Grade::Plain;
  Vec3 place;
  DateTime date;
  Curve curve;
  std::optional<std::vector<int>> slots;
  OrderedMap<Grade, float> byGrade;
  OrderedMap<std::string, int> byName;
  OrderedMap<int, std::string> byNumber;
  std::vector<Record> children;

  STEELHOLD_RECORD(Record, flag, count, total, chance, weight, name, grade, place, date, curve, slots,
                   byGrade, byName, byNumber, children)
};

/// Short enough that what is read cannot be nested too deeply to be read again with its defaults written out.
bool IsShallow(std::string_view json) { return std::ranges::count(json, '[') < 25; }

}  // namespace
}  // namespace game

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::LogToTerminal(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace game;
  const std::string_view json(reinterpret_cast<const char*>(data), size);
  const std::string written = QuorJson::ToJson(QuorJson::GetFromJson<Record>(json));
  if (IsShallow(json) && QuorJson::ToJson(QuorJson::GetFromJson<Record>(written)) != written) std::abort();
  return 0;
}
