#include "menu/data/PackageObjectInfo.h"

#include "shell/data/Checks.h"

namespace game {
namespace {

constexpr int MAX_EXTRA_COPIES = 100;

void CollectKinds(const RewardInfoList& table, std::vector<PackageRewardType>& kinds) {
  for (const PackageRewardInfo& entry : table.rewardInfos) {
    const PackageRewardType kind = entry.rewardInfo.packageRewardType;
    if (entry.chance > 0 && std::ranges::count(kinds, kind) == 0) kinds.push_back(kind);
  }
}

/// Whether every opening finds a table. The first openings may have tables of their own until the tables
/// by count of openings begin; a guarantee that is due at every opening stands in for all of them.
bool CoversEveryOpening(const PackageObjectInfo& package) {
  if (package.hasGuaranteedReward && package.openingsCountForReward == 1) return true;
  const auto& fromOn = package.packageRewardInfoByOpensCount;
  if (fromOn.empty()) return false;
  // At most as many openings as there are exact tables are walked before one is found without.
  for (int opening = 1; opening < fromOn.front().opensCount; opening++) {
    if (std::ranges::count(package.packageRewardInfoOnConcreteOpening, opening,
                           &RewardInfoListByOpens::opensCount) == 0)
      return false;
  }
  return true;
}

}  // namespace

RewardInfo::Draw RewardInfo::GetRewardInfo() const {
  Draw draw{packageRewardType, minMaxCount.RandomValue(), characterType};
  if (packageRewardType == PackageRewardType::TowerUpgrade) draw.type = towerUnitType;
  if (packageRewardType == PackageRewardType::Currency) draw.type = currencyType;
  return draw;
}

void RewardInfo::Validate(Validator& validator) const {
  validator.Require(packageRewardType != PackageRewardType::Currency || IsRealKind(currencyType),
                    "a currency reward needs its currency");
  RequireAtLeast(validator, 1, characterLevel, "characterLevel");
  RequireAtLeast(validator, 0, minMaxCount.minValue, "the least amount");
  RequireAtLeast(validator, 0, minMaxCount.maxValue, "the greatest amount");
  validator.Require(std::max(multipleRewardRange.minValue, multipleRewardRange.maxValue) <= MAX_EXTRA_COPIES,
                    "a reward is repeated too often");
}

DataNode RewardInfoList::ExpandData(const DataNode& data) { return ExpandSoleField(data, "rewardInfos"); }

DataNode HiddenRewardInfoList::ExpandData(const DataNode& data) {
  return ExpandSoleField(data, "hiddenRewardInfos");
}

std::vector<PackageRewardType> PackageObjectInfo::AvailableRewards() const {
  std::vector<PackageRewardType> kinds;
  for (const auto& table : packageRewardInfoOnConcreteOpening) CollectKinds(table.rewardInfoList, kinds);
  for (const auto& table : packageRewardInfoByOpensCount) CollectKinds(table.rewardInfoList, kinds);
  if (hasGuaranteedReward) CollectKinds(guaranteedRewardList, kinds);
  return kinds;
}

std::vector<PackageRewardType> PackageObjectInfo::RewardsFromList(const RewardInfoList& table) {
  std::vector<PackageRewardType> kinds;
  CollectKinds(table, kinds);
  return kinds;
}

void PackageObjectInfo::Validate(Validator& validator) const {
  RequireAtLeast(validator, 0, priceValue.currencyValue, "the price");
  validator.Require(!isVisibleInShop || IsRealKind(priceValue.currencyType),
                    "a package in the shop needs a price");
  validator.Require(!isLimitedAdsAvailable || limitedAdsRefreshingDelay > 0, "limited adverts need a period");
  for (const int value :
       {delayForFreePackage, limitedAdsCount, limitedAdsRefreshingDelay, openingsCountForReward}) {
    RequireAtLeast(validator, 0, value, "a delay or a count");
  }
  // Such an opening could not be sold, and the shop would complain at every visit.
  validator.Require(CoversEveryOpening(*this), "some opening has no reward table");
}

void PackageSavedInfo::Validate(Validator& validator) const {
  RequireAtLeast(validator, 0, openingsCount, "openingsCount");
}

}  // namespace game
