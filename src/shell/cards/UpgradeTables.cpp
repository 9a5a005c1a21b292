/*
 * Answers what an upgrade level of a unit card costs and which parameters it sets, from a table by
 * kind and level that comes from AbTestController and is cached. A level need not list every
 * parameter, so a value that is missing at one level is taken from the nearest lower level that
 * has it. The validators guard what these lookups rely on, and check the prices and multipliers of
 * tower levels as well.
 */
#include "shell/cards/UpgradeTables.h"

#include <algorithm>
#include <ranges>

#include "foundation/debug/CustomDebug.h"
#include "shell/config/AbTestController.h"
#include "shell/data/Checks.h"

namespace game {
namespace {

using Levels = OrderedMap<int, CardUpgradeInfo>;

Global<CardsUpgradeTable> cachedTable;

const Levels& LevelsOf(CharacterType kind) {
  // Static, so that the reference returned for a kind without a table outlives the call.
  static const Levels NO_LEVELS;
  const CardsUpgradesDictionary* entry = CardsUpgradeSequence::CardsUpgradesByType().Find(kind);
  return entry ? entry->cardUpgradesByLevel : NO_LEVELS;
}

/// As the highest level up to `level` sets it; null when none does.
const UpgradedParameterInfo* Inherited(const Levels& levels, CharacterParameterType parameter, int level) {
  const UpgradedParameterInfo* nearest = nullptr;
  // Levels may come in any order, as the highest match so far is remembered, and gaps do no harm.
  // If levels 1 and 3 set the parameter, asking for 2 gives the entry of level 1, and asking for 5
  // that of level 3.
  int nearestLevel = 0;
  for (const auto& [number, step] : levels) {
    const UpgradedParameterInfo* info = step.TryGetUpgradeParameterInfo(parameter);
    if (!info || number > level || number <= nearestLevel) continue;
    nearest = info;
    nearestLevel = number;
  }
  return nearest;
}

}  // namespace

const UpgradedParameterInfo* CardUpgradeInfo::TryGetUpgradeParameterInfo(
    CharacterParameterType parameterType) const {
  const auto found = std::ranges::find(upgradedParameterInfos, parameterType,
                                       &UpgradedParameterInfo::characterParameterType);
  return found == upgradedParameterInfos.end() ? nullptr : &*found;
}

void CardUpgradeInfo::Validate(Validator& validator) const {
  RequireAtLeast(validator, 0, upgradeCardsNeeded, "upgradeCardsNeeded");
  RequireAtLeast(validator, 0, price, "the price");
}

void CardsUpgradesDictionary::Validate(Validator& validator) const {
  // GetUnitParameterByLevel walks down to level 1 and takes a missing step for a missing value, so
  // the table needs this one.
  validator.Require(cardUpgradesByLevel.Contains(1), "a card table starts at level 1");
}

const CardsUpgradeTable& CardsUpgradeSequence::CardsUpgradesByType() {
  // An empty table counts as not loaded and is asked for again. A filled one is not reassigned
  // here, which keeps pointers into it valid between calls.
  if (cachedTable->empty()) *cachedTable = AbTestController::CardsUpgradesByType();
  return *cachedTable;
}

CardUpgradeInfoByLevel CardsUpgradeSequence::GetCardInfoUpgrade(CharacterType kind, int level) {
  const Levels& levels = LevelsOf(kind);
  if (const CardUpgradeInfo* info = levels.Find(level)) return {level, *info};
  if (levels.empty()) return {level, {}};
  // A level that is not in the table falls back to the last entry: with levels 1 to 5 in order,
  // asking for 9 returns 5 and its step. Read the level in the result and not the one asked for.
  return {levels.Entries().back().first, levels.Entries().back().second};
}

float CardsUpgradeSequence::GetUnitParameterByLevel(CharacterType kind, CharacterParameterType parameter,
                                                    int level) {
  const Levels& levels = LevelsOf(kind);
  for (int number = level; number >= 1; number--) {
    const CardUpgradeInfo* step = levels.Find(number);
    // A missing step gives -1, while a walk that passes level 1 without a value logs an error and
    // gives 0. With levels 1 to 3 and the parameter set only at 1, level 3 gives the value of
    // level 1 and level 4 gives -1.
    if (!step) return -1;
    if (const UpgradedParameterInfo* info = step->TryGetUpgradeParameterInfo(parameter))
      return info->GetResultValue();
  }
  CustomDebug::LogError(fmt::format("Character parameter {} in unit type of {} never initialized!",
                                    NameOf(parameter), NameOf(kind)));
  return 0;
}

UpgradeSettings CardsUpgradeSequence::GetUpgradeSettingsByLevel(CharacterType kind, int level) {
  UpgradeSettings settings;
  for (const CharacterParameterType parameter : ValuesOf<CharacterParameterType>()) {
    if (parameter == CharacterParameterType::None) continue;
    // A parameter that no level up to this one sets is left out, so the settings hold no entry for
    // it.
    if (const UpgradedParameterInfo* info = Inherited(LevelsOf(kind), parameter, level))
      settings.upgradedParametersInfos.infos.push_back(*info);
  }
  return settings;
}

float CardsUpgradeSequence::GetParameterSubtractionByUpgrade(CharacterType kind,
                                                             CharacterParameterType parameter,
                                                             int currentLevel) {
  // Without this check the -1 for a missing next level would be subtracted as if it were a value.
  // With 100 at level 2 and 120 at level 3, the result at level 2 is 20.
  if (IsReachedMaxLevel(kind, currentLevel)) return 0;
  return GetUnitParameterByLevel(kind, parameter, currentLevel + 1) -
         GetUnitParameterByLevel(kind, parameter, currentLevel);
}

bool CardsUpgradeSequence::IsReachedMaxLevel(CharacterType kind, int currentLevel) {
  // A plain + 1 would overflow at the largest int. A kind without a table counts as being at its
  // maximum.
  return !LevelsOf(kind).Contains(SaturatingAdd(currentLevel, 1));
}

void CardsRaritySprayingModel::Validate(Validator& validator) const {
  RequireAtLeast(validator, 0, refund, "the refund");
}

DataNode UpgradedParameters::ExpandData(const DataNode& data) { return ExpandSoleField(data, "parameters"); }

void UpgradedMultiplier::Validate(Validator& validator) const {
  validator.Require(multiplier > 0, "a tower level needs a multiplier above 0");
  RequireAtLeast(validator, 0, price.currencyValue, "the price");
  RequireAtLeast(validator, 0, cardsCount, "cardsCount");
}

void TowerUpgrades::Validate(Validator& validator) const {
  // Level 1 comes with the tower; every later one is bought, and its button shows what with.
  // Iterators rather than a dropping view, which clang 14 cannot compile with this standard library.
  const auto isPriced = [](const UpgradedMultiplier& level) { return IsRealKind(level.price.currencyType); };
  // The empty list has to be ruled out first, since begin() + 1 would step past its end.
  validator.Require(upgradeMultipliers.empty() ||
                        std::all_of(upgradeMultipliers.begin() + 1, upgradeMultipliers.end(), isPriced),
                    "a tower level after the first needs a price");
}

}  // namespace game
