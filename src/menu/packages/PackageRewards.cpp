/*
 * Turns the rolled rewards of a package into real grants and remembers them for display. `Open`
 * has the package roll and store its opening, then passes each reward to `ApplyRewardInfo`, which
 * settles the kind, count and recipient and calls the matching grant method. Each of those pays
 * the player and records the same values, so that `InShowingOrder` lists what was really given.
 * Nothing here clears the records, so several openings through one object add up.
 */
#include "menu/packages/PackageRewards.h"

#include "battlefield/upgrades/TowersInfoManager.h"
#include "combat/skills/BaseSkillSettings.h"
#include "foundation/text/StringExtensions.h"
#include "menu/packages/PackageObject.h"
#include "menu/packages/RewardDroppingCalculator.h"
#include "shell/analytics/AnalyticKeys.h"
#include "shell/cards/TowerStorages.h"
#include "shell/cards/UnitCardsStorage.h"
#include "shell/currency/CurrencyManager.h"
#include "shell/services/ZorbelController.h"

namespace game {
namespace {

using Calculator = RewardDroppingCalculator;
using Kind = PackageRewardType;

// A missing key starts at 0, so draws of 50 and 70 of one currency become a single reward of 120.
// The sum stops at the limit of `int` instead of overflowing.
template <class Key>
void AddTo(OrderedMap<Key, int>& sums, Key key, int amount) {
  sums[key] = SaturatingAdd(sums[key], amount);
}

// A named unit wins; `None` leaves the choice to the calculator, among the cards this package
// allows. The choice is made once per reward and handed on, so the unit granted and the unit shown
// are the same.
CharacterType NewUnitOf(const RewardInfo& reward, const PackageObjectInfo& package) {
  if (reward.characterType != CharacterType::None) return reward.characterType;
  return Calculator::GetUnitCardType(reward.rewardDropType, package.availableCardsTypes);
}

// Works like `NewUnitOf`, but chooses from the package's separate list for upgrade cards.
CharacterType UpgradedUnitOf(const RewardInfo& reward, const PackageObjectInfo& package) {
  if (reward.characterType != CharacterType::None) return reward.characterType;
  return Calculator::GetUnitUpgradeCardType(reward.rewardDropType, package.availableUpgradeCardsTypes);
}

// The choice is among the towers available at this moment, not from a list in the package.
TowerUnitType TowerOf(const RewardInfo& reward) {
  if (reward.towerUnitType != TowerUnitType::None) return reward.towerUnitType;
  return Calculator::GetTowerUnitType(reward.rewardDropType,
                                      TowersInfoManager::AllAvailableTowersNonCached());
}

}  // namespace

void PackageReward::PayBoost(int multiplier) const {
  // Pays only the difference, as the amount itself was granted at the opening: 100 with multiplier
  // 3 pays 200 more. It is the same formula as in `PackageRewardUiItem::ExtraAmount`, and the two
  // must agree for the card to show what is paid. Working in `double` keeps the product from
  // overflowing `int`.
  const int extra = ToInt(amount * (multiplier - 1.0));
  if (kind == Kind::Currency) {
    CurrencyManager::AddCurrency(std::get<CurrencyType>(subject), extra, AddingType::PrefsAndUi,
                                 AnalyticPlacesKeys::PACKAGE_BOOST);
  } else if (kind == Kind::CharacterUpgrade) {
    UnitCardsStorage::AddUpgradeCards(std::get<CharacterType>(subject), extra,
                                      AnalyticPlacesKeys::PACKAGE_BOOST);
  } else if (kind == Kind::TowerUpgrade) {
    TowerCardsStorage::AddCardsCount(std::get<TowerUnitType>(subject), extra,
                                     AnalyticPlacesKeys::PACKAGE_BOOST);
  }
}

void PackageRewards::Open(PackageObject& package, bool isByLimitedAds) {
  // The counters have already been stored when this returns, before anything is granted.
  const PackageObject::Opening opening = package.OpenPackage(isByLimitedAds);
  const std::string name = StringExtensions::ToSnakeCase(package.PackageType());
  ZorbelController::TrackEvent(AnalyticKeys::PACKAGE_GET, 0, 0, name);
  // Kept in a local string because the grants receive it as a `std::string_view`, which doesn't
  // own its text.
  const std::string place = std::string(AnalyticPlacesKeys::PACKAGE_OPENED_POSTFIX) + name;
  for (const RewardInfo& reward : opening.rewards) ApplyRewardInfo(reward, package.Info(), place);
}

void PackageRewards::ApplyRewardInfo(const RewardInfo& reward, const PackageObjectInfo& package,
                                     std::string_view place) {
  // Drawn once, so that kind and count belong together. Skills and units ignore the count: each
  // such reward grants one.
  const RewardInfo::Draw draw = reward.GetRewardInfo();
  switch (draw.kind) {
    case Kind::Currency:
      return GrantCurrency(reward.currencyType, draw.count, place);
    case Kind::CharacterUpgrade:
      return GrantUpgradeCards(UpgradedUnitOf(reward, package), draw.count, place);
    case Kind::TowerUpgrade:
      return GrantTowerCards(TowerOf(reward), draw.count, place);
    case Kind::TowerSkill:
      return GrantSkill(reward.rewardDropType, place);
    case Kind::Character:
      return GrantUnit(NewUnitOf(reward, package), reward.characterLevel, place);
    case Kind::None:
      return;
  }
}

void PackageRewards::GrantCurrency(CurrencyType currency, int amount, std::string_view place) {
  CurrencyManager::AddCurrency(currency, amount, AddingType::PrefsAndUi, place);
  AddTo(addedCurrencyValues, currency, amount);
}

void PackageRewards::GrantUpgradeCards(CharacterType unit, int amount, std::string_view place) {
  // Leaves before both the payment and the record, so a unit without card data is neither granted
  // nor shown.
  if (!CommonObjectsData::GetUnitCardData(unit)) return;
  UnitCardsStorage::AddUpgradeCards(unit, amount, place);
  AddTo(characterUpgradeCards, unit, amount);
}

void PackageRewards::GrantTowerCards(TowerUnitType tower, int amount, std::string_view place) {
  if (tower == TowerUnitType::None) return;
  TowerCardsStorage::AddCardsCount(tower, amount, place);
  AddTo(towerUpgradeCards, tower, amount);
}

void PackageRewards::GrantSkill(RewardDropType dropType, std::string_view place) {
  const TowersSkillsInfo* skill = Calculator::GetSkillKey(dropType, TowersSkills::TowersSkillsInfos());
  // No skill could be chosen for this drop type, so the reward is dropped.
  if (!skill) return;
  TowerSkillsStorage::AddSkill(skill->key, 1, place);
  // Skills are listed, not summed: the same skill drawn twice appears as two rewards of 1.
  towerSkills.push_back(skill->abilitySettings);
}

void PackageRewards::GrantUnit(CharacterType unit, int level, std::string_view place) {
  if (!CommonObjectsData::GetUnitCardData(unit)) return;
  // Comes before the card is added, so the count it sends doesn't include the new unit.
  ZorbelController::TrackItem(StringExtensions::ToSnakeCase(unit), UnitCardsStorage::UnitsCountByType(unit),
                              UsualSourceType::Free, OrderedMap<std::string, std::string>());
  UnitCardsStorage::AddUnitCard(unit, level, place);
  openedUnits.push_back(unit);
}

// The kind of each entry must match the type held in its subject, because `PayBoost` and the cards
// read the subject by kind. Units drawn twice stay two entries.
std::vector<PackageReward> PackageRewards::InShowingOrder() const {
  std::vector<PackageReward> all;
  for (const auto& [currency, amount] : addedCurrencyValues)
    all.push_back({Kind::Currency, currency, amount});
  for (const auto& [unit, cards] : characterUpgradeCards)
    all.push_back({Kind::CharacterUpgrade, unit, cards});
  for (const auto& [tower, cards] : towerUpgradeCards) all.push_back({Kind::TowerUpgrade, tower, cards});
  for (const Ref<BaseSkillSettings>& skill : towerSkills) all.push_back({Kind::TowerSkill, skill, 1});
  for (const CharacterType unit : openedUnits) all.push_back({Kind::Character, unit, 0});
  return all;
}

}  // namespace game
