#pragma once

// The configured definition of a shop package: its price, its timers and its reward tables.

#include "foundation/math/MinMax.h"
#include "menu/data/PackageType.h"
#include "shell/currency/CurrencyValue.h"

namespace game {

/// How a unit, tower or skill that a reward leaves open is chosen.
STEELHOLD_ENUM(RewardDropType, None, Random, LessCount, MoreCount, Opened, Closed);

struct RewardInfo {
  /// One grant of this reward.
  struct Draw {
    PackageRewardType kind;
    int count;
    /// The tower of a `TowerUpgrade`, the currency of a `Currency`, and else the unit.
    std::variant<CharacterType, TowerUnitType, CurrencyType> type;
  };

  /// Draws a new amount at every call.
  Draw GetRewardInfo() const;
  void Validate(Validator& validator) const;

  PackageRewardType packageRewardType = PackageRewardType::None;
  CurrencyType currencyType = CurrencyType::None;
  // Only an explicit `None` leaves these two open.
  CharacterType characterType = CharacterType::Soldier;
  TowerUnitType towerUnitType = TowerUnitType::MachineGun;
  int characterLevel = 1;
  RewardDropType rewardDropType = RewardDropType::Random;
  MinMaxInt minMaxCount;
  bool isMultipleReward = false;
  /// How many extra copies of the entry one opening gets.
  MinMaxInt multipleRewardRange;

  STEELHOLD_RECORD(RewardInfo, packageRewardType, currencyType, characterType, towerUnitType, characterLevel,
                   rewardDropType, minMaxCount, isMultipleReward, multipleRewardRange)
};

struct PackageRewardInfo {
  RewardInfo rewardInfo;
  /// Of being granted in one opening, 0..1.
  float chance = 0;

  STEELHOLD_RECORD(PackageRewardInfo, rewardInfo, chance)
};

/// A reward table. Content writes just the list.
struct RewardInfoList {
  static DataNode ExpandData(const DataNode& data);

  std::vector<PackageRewardInfo> rewardInfos;

  STEELHOLD_RECORD(RewardInfoList, rewardInfos)
};

struct RewardInfoListByOpens {
  /// The number of an opening, from 1.
  int opensCount = 0;
  RewardInfoList rewardInfoList;

  STEELHOLD_RECORD(RewardInfoListByOpens, opensCount, rewardInfoList)
};

/// A kind of reward that is forced into an opening at intervals.
struct HiddenRewardInfo {
  PackageRewardType packageRewardType = PackageRewardType::None;
  int openingsForHiddenReward = 0;
  /// Whether a natural drop of that kind starts the interval anew.
  bool resetHiddenCounterAfterGettingReward = false;

  STEELHOLD_RECORD(HiddenRewardInfo, packageRewardType, openingsForHiddenReward,
                   resetHiddenCounterAfterGettingReward)
};

/// Content writes just the list.
struct HiddenRewardInfoList {
  static DataNode ExpandData(const DataNode& data);

  std::vector<HiddenRewardInfo> hiddenRewardInfos;

  STEELHOLD_RECORD(HiddenRewardInfoList, hiddenRewardInfos)
};

struct PackLabelInfo {
  std::string multiplayerText;
  std::string contentText;

  STEELHOLD_RECORD(PackLabelInfo, multiplayerText, contentText)
};

struct PackageObjectInfo {
  /// The kinds that have a chance in any of its tables, each once, in the order they are met.
  std::vector<PackageRewardType> AvailableRewards() const;
  static std::vector<PackageRewardType> RewardsFromList(const RewardInfoList& table);
  void Validate(Validator& validator) const;

  PackLabelInfo packLabelInfo;
  /// The numbers, from 1, of the openings that cost nothing.
  std::vector<int> freeOpenings;
  CurrencyValue priceValue;
  bool isVisibleInShop = true;

  /// A special offer rests after an opening by advert, for these hours, minutes and seconds.
  bool isSpecial = false;
  Vec3 delayTimeBetweenOffer;
  bool isFreeAfterTime = false;
  int delayForFreePackage = 0;  // seconds
  bool isLimitedAdsAvailable = false;
  int limitedAdsCount = 0;
  int limitedAdsRefreshingDelay = 0;  // seconds

  /// Tables for one exact opening.
  std::vector<RewardInfoListByOpens> packageRewardInfoOnConcreteOpening;
  /// Tables that hold from an opening on, in ascending order.
  std::vector<RewardInfoListByOpens> packageRewardInfoByOpensCount;
  // The units that rewards which leave theirs open choose from.
  std::vector<CharacterType> availableCardsTypes;
  std::vector<CharacterType> availableUpgradeCardsTypes;
  HiddenRewardInfoList hiddenRewardList;

  bool hasGuaranteedReward = false;
  RewardInfoList guaranteedRewardList;
  /// The guaranteed table is due every this many openings.
  int openingsCountForReward = 0;
  bool isNeedResetCounterAfterGettingReward = false;

  STEELHOLD_RECORD(PackageObjectInfo, packLabelInfo, freeOpenings, priceValue, isVisibleInShop, isSpecial,
                   delayTimeBetweenOffer, isFreeAfterTime, delayForFreePackage, isLimitedAdsAvailable,
                   limitedAdsCount, limitedAdsRefreshingDelay, packageRewardInfoOnConcreteOpening,
                   packageRewardInfoByOpensCount, availableCardsTypes, availableUpgradeCardsTypes,
                   hiddenRewardList, hasGuaranteedReward, guaranteedRewardList, openingsCountForReward,
                   isNeedResetCounterAfterGettingReward)
};

/// The progress of one package, stored under its type's name.
struct PackageSavedInfo {
  void Validate(Validator& validator) const;

  int openingsCount = 0;
  /// The opening at which the guaranteed table applies; -1 when there is none.
  int openingsCountForGuaranteedReward = 0;
  /// For each hidden reward, the opening at which it is forced.
  std::optional<std::vector<int>> openingsCountForHiddenReward;

  STEELHOLD_RECORD(PackageSavedInfo, openingsCount, openingsCountForGuaranteedReward,
                   openingsCountForHiddenReward)
};

}  // namespace game
