#pragma once

#include "menu/data/PackageObjectInfo.h"

namespace game {

class BaseSkillSettings;
class PackageObject;

/// All of one thing that came out of a package.
struct PackageReward {
  using Subject = std::variant<CurrencyType, CharacterType, TowerUnitType, Ref<BaseSkillSettings>>;

  /// Pays what makes it that many times as large. A unit or a skill cannot be multiplied.
  void PayBoost(int multiplier) const;

  PackageRewardType kind = PackageRewardType::None;
  Subject subject;
  /// 0 for a unit.
  int amount = 0;
};

/// Opens packages, grants what they hold to the player, and keeps the sums for the opening window. A reward
/// for which nothing can be chosen is dropped.
class PackageRewards {
 public:
  void Open(PackageObject& package, bool isByLimitedAds);
  /// Currencies, upgrade cards, tower cards, skills, and last the units.
  std::vector<PackageReward> InShowingOrder() const;

 private:
  void ApplyRewardInfo(const RewardInfo& reward, const PackageObjectInfo& package, std::string_view place);
  void GrantCurrency(CurrencyType currency, int amount, std::string_view place);
  void GrantUpgradeCards(CharacterType unit, int amount, std::string_view place);
  void GrantTowerCards(TowerUnitType tower, int amount, std::string_view place);
  void GrantSkill(RewardDropType dropType, std::string_view place);
  void GrantUnit(CharacterType unit, int level, std::string_view place);

  OrderedMap<CurrencyType, int> addedCurrencyValues;
  OrderedMap<CharacterType, int> characterUpgradeCards;
  OrderedMap<TowerUnitType, int> towerUpgradeCards;
  std::vector<Ref<BaseSkillSettings>> towerSkills;
  std::vector<CharacterType> openedUnits;
};

}  // namespace game
