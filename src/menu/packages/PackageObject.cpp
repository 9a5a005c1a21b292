/*
 * Works out what one opening of a package yields and moves the stored counters that steer later
 * openings. `FindTable` picks a table by the number of the coming opening, which is the stored
 * count plus 1. `OpenPackage` copies that table, makes due hidden rewards certain in the copy,
 * rolls it, and then advances the clocks and counters. The record is stored near the end, because
 * several steps before it still read the old count from storage. The configuration in
 * `packageInfo` stays unchanged throughout.
 */
#include "menu/packages/PackageObject.h"

#include "foundation/core/Extensions.h"
#include "shell/config/AbTestController.h"
#include "shell/flow/ProgressManager.h"
#include "shell/save/CheckedPrefs.h"
#include "shell/save/SaveManager.h"

namespace game {
namespace {

constexpr int NO_GUARANTEE = -1;

PackageRewardType KindOf(const PackageRewardInfo& entry) { return entry.rewardInfo.packageRewardType; }

bool IsForTowers(const PackageRewardInfo& entry) {
  return KindOf(entry) == PackageRewardType::TowerUpgrade || KindOf(entry) == PackageRewardType::TowerSkill;
}

// How many times an entry goes into the table. A range that draws 2 gives 3 copies, and a negative
// draw still leaves one.
int DrawCopies(const RewardInfo& reward) {
  return reward.isMultipleReward ? 1 + std::max(0, reward.multipleRewardRange.RandomValue()) : 1;
}

// Entries are rolled independently, not weighed against each other, so the result can be empty or
// hold several rewards. A chance of 0.3 is granted when the draw falls below 0.3.
std::vector<RewardInfo> Roll(const RewardInfoList& table) {
  std::vector<RewardInfo> granted;
  for (const PackageRewardInfo& entry : table.rewardInfos) {
    // The draw includes 1, which must not beat a certain entry.
    if (entry.chance > Random().Value() || entry.chance >= 1) granted.push_back(entry.rewardInfo);
  }
  return granted;
}

}  // namespace

PackageObject::PackageObject(game::PackageType packageType, PackageObjectInfo packageInfo)
    : packageType(packageType), packageInfo(std::move(packageInfo)) {}

std::string PackageObject::Key() const { return std::string(NameOf(packageType)); }

// A package without a record counts as unopened. With a guarantee after 10 openings it starts out
// promised for opening 10; without one it gets -1, which no opening number can equal, since they
// start at 1.
PackageSavedInfo PackageObject::CurrentPackageSavedInfo() const {
  PackageSavedInfo unopened;
  unopened.openingsCountForGuaranteedReward =
      packageInfo.hasGuaranteedReward ? packageInfo.openingsCountForReward : NO_GUARANTEE;
  return CheckedPrefs::GetRecord(Key(), unopened);
}

// Walks ahead on a local copy, so nothing is stored. A count of 0 or less is always possible.
bool PackageObject::CanOpen(int count) const {
  PackageSavedInfo saved = CurrentPackageSavedInfo();
  for (int i = 0; i < count; i++, saved.openingsCount++) {
    if (!FindTable(saved)) return false;
  }
  return true;
}

// The guaranteed table goes before one listed for exactly this opening, and that goes before the
// tables by threshold. The pointer leads into `packageInfo`, so it must not outlive this object.
const RewardInfoList* PackageObject::FindTable(const PackageSavedInfo& saved) const {
  const int opening = saved.openingsCount + 1;
  if (packageInfo.hasGuaranteedReward && opening == saved.openingsCountForGuaranteedReward) {
    return &packageInfo.guaranteedRewardList;
  }
  for (const RewardInfoListByOpens& table : packageInfo.packageRewardInfoOnConcreteOpening) {
    if (table.opensCount == opening) return &table.rewardInfoList;
  }

  // The last threshold reached wins, and the loop stops at the first one beyond, so the list has
  // to be in ascending order. With thresholds 1, 5 and 20, opening 7 uses the table for 5.
  const RewardInfoList* reached = nullptr;
  for (const RewardInfoListByOpens& table : packageInfo.packageRewardInfoByOpensCount) {
    if (table.opensCount > opening) break;
    reached = &table.rewardInfoList;
  }
  if (!reached) {
    LogError("Didn't find package reward info for {} package. Numbers of openings: {}", Key(),
             saved.openingsCount);
  }
  return reached;
}

PackageObject::Table PackageObject::GetCurrentPackageRewardInfoList() const {
  const RewardInfoList* source = FindTable(CurrentPackageSavedInfo());
  if (!source) return {};

  Table table;
  // Compares addresses, not contents, which works because `FindTable` returns a pointer to the
  // member itself.
  table.isGuaranteedReward = source == &packageInfo.guaranteedRewardList;
  const bool hasTowers =
      ProgressManager::CurrentLevelNumber() >= AbTestController::TowerUpgradeAvailableLevel();
  std::vector<PackageRewardInfo>& entries = table.rewards.rewardInfos;
  for (const PackageRewardInfo& entry : source->rewardInfos) {
    // Copies of one entry are later rolled separately. As they are copies, `Force` can change a
    // chance without touching the configuration.
    if (hasTowers || !IsForTowers(entry)) entries.insert(entries.end(), DrawCopies(entry.rewardInfo), entry);
  }
  return table;
}

PackageObject::Opening PackageObject::OpenPackage(bool isByLimitedAds) {
  PackageSavedInfo saved = CurrentPackageSavedInfo();
  // `ForceDueHiddenRewards` and `CountOpening` index the counters with `at`, which throws past the
  // end, so there must be one for each configured hidden reward. Surplus stored counters are kept.
  auto& hiddenCounters = saved.openingsCountForHiddenReward;
  if (!hiddenCounters) hiddenCounters.emplace();
  hiddenCounters->resize(
      std::max(hiddenCounters->size(), packageInfo.hiddenRewardList.hiddenRewardInfos.size()));

  Table table = GetCurrentPackageRewardInfoList();
  // Has to come before the roll, because forcing works by setting a chance to 1.
  const bool isHiddenReward = ForceDueHiddenRewards(saved, table.rewards);
  Opening opening{Roll(table.rewards), table.isGuaranteedReward, isHiddenReward};

  // Asked before the record is stored, as it looks at the stored count plus 1. An opening that is
  // free by its number restarts the clock too.
  if (packageInfo.isFreeAfterTime && IsNextOpeningFree()) {
    SaveManager::SetFreePackageLastOpenTime(WallClock::Now(), packageType);
  }
  if (isByLimitedAds) {
    // `LimitedAdsOpensCount` may first start a new period, and the advert is then taken from the
    // fresh allowance.
    SaveManager::SetLimitedAdsOpensCountForPackage(packageType, std::max(0, LimitedAdsOpensCount() - 1));
  }
  // Needs the rolled rewards, since getting one early can restart its counter. Storing comes
  // before the event, so that listeners find the new count.
  CountOpening(saved, opening.rewards);
  CustomPlayerPrefs::SetObjectValue(Key(), saved);
  OnOpened.Raise(*this);
  return opening;
}

bool PackageObject::ForceDueHiddenRewards(const PackageSavedInfo& saved, RewardInfoList& table) const {
  const std::vector<HiddenRewardInfo>& hidden = packageInfo.hiddenRewardList.hiddenRewardInfos;
  bool isAnyDue = false;
  for (std::size_t i = 0; i < hidden.size(); i++) {
    if (saved.openingsCountForHiddenReward->at(i) != saved.openingsCount + 1) continue;
    isAnyDue = true;
    Force(hidden[i].packageRewardType, table);
  }
  return isAnyDue;
}

// Raises the first entry of the kind and leaves further ones at their own chance. If the table has
// none, a random entry is borrowed from the first table by threshold that has the kind.
void PackageObject::Force(PackageRewardType kind, RewardInfoList& table) const {
  if (const auto listed = std::ranges::find(table.rewardInfos, kind, KindOf);
      listed != table.rewardInfos.end()) {
    listed->chance = 1;
    return;
  }
  for (const RewardInfoListByOpens& other : packageInfo.packageRewardInfoByOpensCount) {
    std::vector<PackageRewardInfo> ofKind = other.rewardInfoList.rewardInfos;
    std::erase_if(ofKind, [kind](const PackageRewardInfo& entry) { return KindOf(entry) != kind; });
    if (ofKind.empty()) continue;
    table.rewardInfos.push_back({Extensions::RandomValue(ofKind).rewardInfo, 1});
    return;
  }
}

void PackageObject::CountOpening(PackageSavedInfo& saved, const std::vector<RewardInfo>& granted) const {
  const int opening = ++saved.openingsCount;

  if (packageInfo.hasGuaranteedReward) {
    // The next guarantee is counted from this opening, not from the missed date. With one every 10
    // openings, an early unit at opening 4 moves it to 14.
    const bool cameEarly = packageInfo.isNeedResetCounterAfterGettingReward && HoldsGuaranteedUnit(granted);
    if (opening == saved.openingsCountForGuaranteedReward || cameEarly) {
      saved.openingsCountForGuaranteedReward = opening + packageInfo.openingsCountForReward;
    }
  }

  const std::vector<HiddenRewardInfo>& hidden = packageInfo.hiddenRewardList.hiddenRewardInfos;
  for (std::size_t i = 0; i < hidden.size(); i++) {
    int& due = saved.openingsCountForHiddenReward->at(i);
    const bool cameEarly =
        hidden[i].resetHiddenCounterAfterGettingReward &&
        std::ranges::count(granted, hidden[i].packageRewardType, &RewardInfo::packageRewardType) > 0;
    if (opening == due || cameEarly) due = SaturatingAdd(opening, hidden[i].openingsForHiddenReward);
  }
}

// A promised `None` is kept by any character, a named one only by that same character. Without a
// character in the guaranteed list the answer is false, and the counter then moves only when it
// falls due.
bool PackageObject::HoldsGuaranteedUnit(const std::vector<RewardInfo>& granted) const {
  for (const PackageRewardInfo& entry : packageInfo.guaranteedRewardList.rewardInfos) {
    if (KindOf(entry) != PackageRewardType::Character) continue;
    const CharacterType promised = entry.rewardInfo.characterType;
    const auto keepsPromise = [promised](const RewardInfo& reward) {
      return reward.packageRewardType == PackageRewardType::Character &&
             (promised == CharacterType::None || promised == reward.characterType);
    };
    if (std::ranges::any_of(granted, keepsPromise)) return true;
  }
  return false;
}

// Promised for opening 10 with 7 done, this gives 3.
int PackageObject::OpensCountForGuaranteedReward() const {
  const PackageSavedInfo saved = CurrentPackageSavedInfo();
  return SaturatingAdd(saved.openingsCountForGuaranteedReward, -saved.openingsCount);
}

// The comparison is strict: with a delay of 3600, 3600 seconds are not enough and 3601 are. That
// is why `NextFreeOpeningTime` adds a second. Openings listed by number are free whatever the
// clock says.
bool PackageObject::IsNextOpeningFree() const {
  if (packageInfo.isFreeAfterTime && PassSecondsCountForFreeOpening() > packageInfo.delayForFreePackage) {
    return true;
  }
  return std::ranges::count(packageInfo.freeOpenings, CurrentPackageSavedInfo().openingsCount + 1) > 0;
}

DateTime PackageObject::LastFreeOpeningTime() const {
  return SaveManager::GetFreePackageLastOpenTime(packageType);
}

int PackageObject::PassSecondsCountForFreeOpening() const {
  const DateTime last = LastFreeOpeningTime();
  return ToInt((WallClock::Now() - last).TotalSeconds());
}

DateTime PackageObject::NextFreeOpeningTime() const {
  return LastFreeOpeningTime() + TimeSpan::FromSeconds(packageInfo.delayForFreePackage + 1);
}

// The vector holds hours, minutes and seconds: (1, 30, 15) makes 5415 seconds.
DateTime PackageObject::SpecialRestEnd() const {
  const Vec3 rest = packageInfo.delayTimeBetweenOffer;
  const int seconds = RoundToInt(rest.x * 3600 + rest.y * 60 + rest.z);
  return SaveManager::SpecialPackDateTimerStart() + TimeSpan::FromSeconds(seconds);
}

// The new period starts now, not at the end of the old one, and the allowance is replaced. With 3
// adverts a period, two missed periods still leave 3.
int PackageObject::LimitedAdsOpensCount() {
  if (const DateTime now = WallClock::Now(); now >= DateTimeForUpdateLimitedAdsCount()) {
    SaveManager::SetLimitedAdsDateTime(packageType, now);
    SaveManager::SetLimitedAdsOpensCountForPackage(packageType, packageInfo.limitedAdsCount);
  }
  return SaveManager::GetLimitedAdsOpensCountForPackage(packageType);
}

DateTime PackageObject::DateTimeForUpdateLimitedAdsCount() const {
  return SaveManager::GetLimitedAdsDateTime(packageType) +
         TimeSpan::FromSeconds(packageInfo.limitedAdsRefreshingDelay);
}

}  // namespace game
