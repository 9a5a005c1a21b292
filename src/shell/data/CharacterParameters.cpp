/*
 * Converts between the configuration's form of a parameter, with one number field per type, and
 * the plain pair of type and value that a unit holds. One table links each type to its field, and
 * reading, scaling and expanding all go through it. A type without a row has no number, and each
 * method handles that case itself.
 */
#include "shell/data/CharacterParameters.h"

#include "shell/data/Checks.h"

namespace game {
namespace {

struct ParameterField {
  CharacterParameterType type;
  std::string_view name;
  float UpgradedParameterInfo::*member;
};

// A new type with a number needs a row here; without one its value is dropped by the constructor
// and ignored by MultiplyParameter.
constexpr ParameterField FIELDS[] = {
    {CharacterParameterType::Damage, "newDamage", &UpgradedParameterInfo::newDamage},
    {CharacterParameterType::Health, "newHealth", &UpgradedParameterInfo::newHealth},
    {CharacterParameterType::CriticalChance, "newCritChance", &UpgradedParameterInfo::newCritChance},
    {CharacterParameterType::FireRate, "newFireRate", &UpgradedParameterInfo::newFireRate},
};

/// Null for a type that has no number.
const ParameterField* FieldOf(std::optional<CharacterParameterType> type) {
  // An empty optional equals no row's type, so an unknown name from ParseEnum also ends in null.
  const auto* found =
      std::ranges::find_if(FIELDS, [type](const ParameterField& field) { return field.type == type; });
  return found == std::end(FIELDS) ? nullptr : found;
}

}  // namespace

void CharacterParameterInfo::TryApplyParameters(const CharacterParameterInfo& other) {
  if (other.type == type) value = other.value;
}

void CharacterParameterInfo::TryApplyParameters(const UpgradedParameterInfo& info) {
  if (info.characterParameterType == type) value = info.GetResultValue();
}

UpgradedParameterInfo::UpgradedParameterInfo(CharacterParameterType type, float value)
    : characterParameterType(type) {
  if (const ParameterField* field = FieldOf(type)) this->*field->member = value;
}

float UpgradedParameterInfo::GetResultValue() const {
  const ParameterField* field = FieldOf(characterParameterType);
  return field ? this->*field->member : -1;
}

CharacterParameterInfo UpgradedParameterInfo::ToCharacterParameter() const {
  return {characterParameterType, FieldOf(characterParameterType) ? GetResultValue() : 0};
}

void UpgradedParameterInfo::MultiplyParameter(float factor) {
  if (const ParameterField* field = FieldOf(characterParameterType)) this->*field->member *= factor;
  // Damage 12 times 1.05 is 12.6 and becomes 13, while 5 becomes 5.25 and falls back to 5.
  if (characterParameterType == CharacterParameterType::Damage)
    newDamage = static_cast<float>(RoundToInt(newDamage));
}

DataNode UpgradedParameterInfo::ExpandData(const DataNode& data) {
  // Turns `{Damage: 12}` into `{characterParameterType: Damage, newDamage: 12}`. A map of another
  // size is taken as the full form, and so is a single entry whose name is no parameter with a
  // number.
  if (data.Entries().size() != 1) return data;
  const auto& [name, value] = data.Entries().front();
  const ParameterField* field = FieldOf(ParseEnum<CharacterParameterType>(name));
  return field ? data.MakeMap().With("characterParameterType", data.MakeText(name)).With(field->name, value)
               : data;
}

void UpgradedParameterInfo::Validate(Validator& validator) const {
  // Goes through ToCharacterParameter because its 0 passes for a type without a number, where the
  // -1 of GetResultValue would be refused.
  RequireAtLeast(validator, 0, ToCharacterParameter().value, "a parameter");
}

DataNode UpgradedParametersList::ExpandData(const DataNode& data) { return ExpandSoleField(data, "infos"); }

void SavedCharacterParametersInfo::Validate(Validator& validator) const {
  RequireAtLeast(validator, 0, upgradeLevelNumber, "the upgrade level");
}

}  // namespace game
