#pragma once

#include "menu/data/PackageObjectInfo.h"

namespace game {

/// The rules of opening one kind of package: which table applies, what is rolled from it, and how the stored
/// counters and clocks move. It grants nothing and caches nothing. An opening that has no table is logged as
/// an error and holds nothing, so ask `CanOpen` before taking a payment.
class PackageObject {
 public:
  struct Table {
    RewardInfoList rewards;
    bool isGuaranteedReward = false;
  };

  struct Opening {
    std::vector<RewardInfo> rewards;
    bool isGuaranteedReward = false;
    bool isHiddenReward = false;
  };

  /// After each opening has been stored.
  Event<PackageObject&> OnOpened;

  PackageObject(game::PackageType packageType, PackageObjectInfo packageInfo);

  game::PackageType PackageType() const { return packageType; }
  const PackageObjectInfo& Info() const { return packageInfo; }
  /// Under which its progress is stored.
  std::string Key() const;
  PackageSavedInfo CurrentPackageSavedInfo() const;

  /// Whether each of that many next openings has a table. Logs the first that has none.
  bool CanOpen(int count) const;
  /// What the next opening draws from. Repeated entries are drawn anew at every call.
  Table GetCurrentPackageRewardInfoList() const;
  Opening OpenPackage(bool isByLimitedAds);
  /// Up to and including the next guaranteed one; negative without a guarantee.
  int OpensCountForGuaranteedReward() const;

  bool IsNextOpeningFree() const;
  /// The first look at this clock starts it.
  DateTime LastFreeOpeningTime() const;
  int PassSecondsCountForFreeOpening() const;
  /// When waiting makes an opening free.
  DateTime NextFreeOpeningTime() const;
  /// When a special package can be opened again.
  DateTime SpecialRestEnd() const;

  /// The openings for an advert that are left. Once their period is over, asking starts the next.
  int LimitedAdsOpensCount();
  DateTime DateTimeForUpdateLimitedAdsCount() const;

 private:
  const RewardInfoList* FindTable(const PackageSavedInfo& saved) const;
  bool ForceDueHiddenRewards(const PackageSavedInfo& saved, RewardInfoList& table) const;
  void Force(PackageRewardType kind, RewardInfoList& table) const;
  void CountOpening(PackageSavedInfo& saved, const std::vector<RewardInfo>& granted) const;
  bool HoldsGuaranteedUnit(const std::vector<RewardInfo>& granted) const;

  game::PackageType packageType;
  PackageObjectInfo packageInfo;
};

}  // namespace game
