/*
 * Checks the menu's configuration records, each through its own `Validate`, which reports to the
 * validator it is given. The rules keep amounts and times from being negative, and ask for at
 * least 1 where nothing would make no sense.
 */
#include "menu/data/MenuConfig.h"

#include "shell/data/Checks.h"
#include "shell/data/RanksCommonData.h"

namespace game {

void PlaceUnlockSettings::Validate(Validator& validator) const {
  // A currency is asked for only when the place is not unlocked by rank. The price and the rank
  // below are checked in both cases.
  validator.Require(isUnlockByRank || IsRealKind(currencyType), "a place for sale needs a currency");
  RequireAtLeast(validator, 0, price, "the price");
  // Ranks go on past the table, but one that takes more points than anyone gathers would lock a place
  // for good, and take the figure that stands on it out of the squad.
  validator.Require(RanksCommonData::PointsToReach(neededRank, PLAUSIBLE_LIMIT) <= PLAUSIBLE_LIMIT,
                    "no player reaches that rank");
}

void UpgradePopUpCurrencyButtonInfo::Validate(Validator& validator) const {
  // Zero is allowed in all three fields, so a button may be set up to pay nothing or to rest for
  // no time.
  RequireAtLeast(validator, 0, reuseAmount, "reuseAmount");
  RequireAtLeast(validator, 0, secondsToReuseAmountUpdate, "the rest");
  RequireAtLeast(validator, 0, currencyAddAmount, "the reward");
}

void BuyCurrencyViaIapSetting::Validate(Validator& validator) const {
  RequireAtLeast(validator, 1, amount, "the amount");
  // The amount must be at least 1, but a multiplier of 0 is accepted.
  RequireAtLeast(validator, 0, firstBuyTicketsMultiply, "the first purchase's multiplier");
}

void DailyRewardInfo::Validate(Validator& validator) const {
  validator.Require(IsRealKind(giveCurrencyType), "a daily offer needs a currency to give");
  RequireAtLeast(validator, 1, amount, "the amount");
  RequireAtLeast(validator, 0, price, "the price");
}

DataNode DailyRewardInfoList::ExpandData(const DataNode& data) {
  return ExpandSoleField(data, "dailyRewardInfos");
}

void DailyRewardInfoList::Validate(Validator& validator) const {
  validator.Require(!dailyRewardInfos.empty(), "a daily slot needs an offer");
}

void DailyRewardPanelInfo::Validate(Validator& validator) const {
  // With free rewards listed, the refresh time must be at least 1. With none, 0 will do.
  RequireAtLeast(validator, giveFreeRewardInfos.empty() ? 0 : 1, timeToRefresh, "timeToRefresh");
}

void StarterPackRewardInfo::Validate(Validator& validator) const {
  // Each reward may be 0, so a pack can leave some of them out.
  for (const int count : {moneyCount, goldCount, rewardTicketsCount, upgradeCardsCount})
    RequireAtLeast(validator, 0, count, "a reward");
}

}  // namespace game
