/*
 * Looks up what an upgrade level of a unit kind gives and costs, and which kinds are to be
 * upgraded next. Progress lives in the save: a level for each kind, and one index into the upgrade
 * order. Levels count from 1 while the lists count from 0. Past the end of a list, levels are
 * derived from its last entry, and the order becomes a shuffle of the kinds.
 */
#include "shell/data/CharacterUpgrades.h"

#include "foundation/core/Extensions.h"
#include "shell/save/SaveManager.h"

namespace game {

STEELHOLD_REGISTER(CharacterUpgrades)

std::optional<UpgradeSettings> CharacterUpgrades::GetNextUpgradeByCharacter(CharacterType kind) const {
  return GetCharacterUpgradeByLevelNumber(kind,
                                          SaveManager::GetCharacterUpgradeInfo(kind).upgradeLevelNumber + 1);
}

std::optional<UpgradeSettings> CharacterUpgrades::GetCharacterUpgradeByLevelNumber(CharacterType kind,
                                                                                   int levelNumber) const {
  const CharacterUpgradesList* list = upgradesSettingsByCharacterType.Find(kind);
  // Nothing can be derived without a last entry, so an empty list gives no upgrade, just like an
  // unknown kind.
  if (levelNumber <= 0 || !list || list->upgrades.empty()) return std::nullopt;
  if (levelNumber <= std::ssize(list->upgrades)) return list->upgrades[levelNumber - 1];

  // A copy, so the scaling does not touch the asset and does not build up over calls. A price of
  // 100 at a factor of 1.05 becomes 105, and 7 becomes 7.35 and rounds back to 7.
  UpgradeSettings beyond = list->upgrades.back();
  for (UpgradedParameterInfo& info : beyond.upgradedParametersInfos.infos)
    info.MultiplyParameter(finalParametersMultiplayer);
  for (CurrencyValue& price : beyond.price) {
    price.currencyValue = RoundToInt(finalUpgradePriceMultiplayer * static_cast<float>(price.currencyValue));
  }
  return beyond;
}

std::vector<CharacterType> CharacterUpgrades::GetUpgradeSequenceByLevelNumber(int levelNumber) const {
  const bool isListed = levelNumber >= 1 && levelNumber <= std::ssize(upgradeSequence);
  return isListed ? upgradeSequence[levelNumber - 1].upgrades : ShuffledKinds();
}

std::vector<CharacterType> CharacterUpgrades::GetCurrentUpgradeList() const {
  std::vector<CharacterType> joined;
  for (const LevelUpgradesSequence& sequence : upgradeSequence)
    Extensions::AddRange(joined, sequence.upgrades);
  // The stored index counts single kinds across all sequences joined together, not levels.
  const int start = SaveManager::UpgradeSequenceStartIndex();
  return start < std::ssize(joined) - 1 ? std::vector(joined.begin() + start, joined.end()) : ShuffledKinds();
}

void CharacterUpgrades::IncrementUpgradeIndex() {
  SaveManager::SetUpgradeSequenceStartIndex(SaveManager::UpgradeSequenceStartIndex() + 1);
}

std::vector<CharacterType> CharacterUpgrades::ShuffledKinds() const {
  return Extensions::MixValues(upgradesSettingsByCharacterType.Keys());
}

}  // namespace game
