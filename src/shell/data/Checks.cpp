/*
 * Walks any described value recursively and returns the first complaint as text, with an empty
 * string meaning none. FirstProblemIn picks the check by kind; lists and records call back into it
 * for their parts, which is how nested values are reached. The other helpers serve the `Validate`
 * and `ExpandData` methods of single records.
 */
#include "shell/data/Checks.h"

#include "foundation/storage/QuorJson.h"
#include "services/publisher/Localisation.h"

namespace game {
namespace {

using Kind = TypeInfo::Kind;

std::string ProblemInEnum(const EnumTable& table, int value) {
  if (std::ranges::count(table.entries, value, &EnumTable::Entry::value) > 0) return "";
  return fmt::format("{} is no {}", value, table.name);
}

std::string ProblemInSequence(const TypeInfo& type, const void* sequence) {
  std::string problem;
  for (std::size_t i = 0; i < type.size(sequence) && problem.empty(); i++)
    problem = ProblemInEntry(type, sequence, i);
  return problem;
}

std::string ProblemInRecord(const TypeInfo& type, const void* record) {
  for (const FieldInfo& field : type.fields) {
    // Fields come before the record's own `Validate`, which can thus rely on finite floats and
    // known enum values. Each level puts its field name in front, giving for instance "infos:
    // newDamage: the number is not finite"; list positions are not named.
    const std::string problem = FirstProblemIn(field.type(), field.In(record));
    if (!problem.empty()) return fmt::format("{}: {}", field.name, problem);
  }
  Validator validator;
  if (type.validate) type.validate(record, validator);
  return validator.problems.empty() ? "" : validator.problems.front();
}

}  // namespace

void RequireAtLeast(Validator& validator, double min, double value, std::string_view what) {
  // Both ends are allowed. The test is written for acceptance, because NaN fails every comparison
  // and so ends in the complaint.
  if (value >= min && value <= PLAUSIBLE_LIMIT) return;
  validator.problems.push_back(fmt::format("{} must be within {} and {}", what, min, PLAUSIBLE_LIMIT));
}

void RequireText(Validator& validator, std::string_view key) {
  validator.Require(services::Localisation::Has(key), fmt::format("the texts have no key '{}'", key));
}

DataNode ExpandSoleField(const DataNode& data, std::string_view field) {
  // A map is taken as the full record already, so this cannot serve a field that is itself written
  // as a map.
  return data.IsMap() ? data : data.MakeMap().With(field, data);
}

std::string ProblemInEntry(const TypeInfo& type, const void* sequence, std::size_t index) {
  if (type.kind == Kind::Map) {
    std::string problem = FirstProblemIn(type.keyType(), type.keyAt(sequence, index));
    if (!problem.empty()) return problem;
  }
  return FirstProblemIn(type.elementType(), type.elementAt(sequence, index));
}

std::string FirstProblemIn(const TypeInfo& type, const void* value) {
  switch (type.kind) {
    case Kind::Float:
      return std::isfinite(*static_cast<const float*>(value)) ? "" : "the number is not finite";
    case Kind::Enum:
      // Reads the enum as an int, so described enumerations must keep int as their underlying
      // type.
      return ProblemInEnum(*type.enumTable, *static_cast<const int*>(value));
    case Kind::List:
    case Kind::Map:
    case Kind::Optional:
      return ProblemInSequence(type, value);
    case Kind::Record:
      return ProblemInRecord(type, value);
    // Other kinds have no general rule; their limits are left to the `Validate` of the record that
    // holds them.
    default:
      return "";
  }
}

std::string ReadChecked(std::string_view json, const TypeInfo& type, void* value) {
  std::string problem = QuorJson::TryRead(json, type, value);
  // The value is filled before it is checked, so it may hold bad data whenever the answer is not
  // empty.
  return problem.empty() ? FirstProblemIn(type, value) : problem;
}

}  // namespace game
