#pragma once

// The records in which a unit's fighting parameters travel from the configuration to the unit.

#include "shell/currency/CurrencyValue.h"

namespace game {

struct UpgradedParameterInfo;

/// One parameter as a unit holds it.
struct CharacterParameterInfo {
  /// Both take the other's value if it is of this parameter's type.
  void TryApplyParameters(const CharacterParameterInfo& other);
  void TryApplyParameters(const UpgradedParameterInfo& info);

  CharacterParameterType type = CharacterParameterType::None;
  float value = 0;

  STEELHOLD_RECORD(CharacterParameterInfo, type, value)
};

/// One parameter as the configuration states it. Only the number that belongs to its type counts, and
/// `CriticalDamage` has none. Content may write it as `{Damage: 12}`.
struct UpgradedParameterInfo {
  UpgradedParameterInfo() = default;
  UpgradedParameterInfo(CharacterParameterType type, float value);

  /// -1 for a type that has no number.
  float GetResultValue() const;
  /// Its value is 0 for a type that has no number.
  CharacterParameterInfo ToCharacterParameter() const;
  /// Damage stays a whole number.
  void MultiplyParameter(float factor);

  static DataNode ExpandData(const DataNode& data);
  void Validate(Validator& validator) const;

  CharacterParameterType characterParameterType = CharacterParameterType::None;
  float newFireRate = 0;
  float newDamage = 0;
  float newHealth = 0;
  float newCritChance = 0;

  STEELHOLD_RECORD(UpgradedParameterInfo, characterParameterType, newFireRate, newDamage, newHealth,
                   newCritChance)
};

struct UpgradedParametersList {
  static DataNode ExpandData(const DataNode& data);

  std::vector<UpgradedParameterInfo> infos;

  STEELHOLD_RECORD(UpgradedParametersList, infos)
};

/// The parameters of one upgrade step, and its price.
struct UpgradeSettings {
  UpgradeType upgradeType = UpgradeType::None;
  UpgradedParametersList upgradedParametersInfos;
  std::vector<CurrencyValue> price;

  STEELHOLD_RECORD(UpgradeSettings, upgradeType, upgradedParametersInfos, price)
};

/// The stored upgrade state of one unit kind.
struct SavedCharacterParametersInfo {
  void Validate(Validator& validator) const;

  int upgradeLevelNumber = 0;
  std::optional<std::vector<CharacterParameterInfo>> characterParametersInfos;

  STEELHOLD_RECORD(SavedCharacterParametersInfo, upgradeLevelNumber, characterParametersInfos)
};

}  // namespace game
