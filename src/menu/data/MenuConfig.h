#pragma once

// The records of the remote configuration that set the menu's prices and offers.

#include "shell/data/GameTypes.h"

namespace game {

/// How one place of the squad field opens: by rank, or else by purchase.
struct PlaceUnlockSettings {
  void Validate(Validator& validator) const;

  bool isUnlockByRank = true;
  CurrencyType currencyType = CurrencyType::None;
  int price = 0;
  /// Of the places for sale, the one with the lowest is offered.
  int unlockOrder = 0;
  int neededRank = 0;

  STEELHOLD_RECORD(PlaceUnlockSettings, isUnlockByRank, currencyType, price, unlockOrder, neededRank)
};

struct UpgradePopUpCurrencyButtonInfo {
  void Validate(Validator& validator) const;

  /// Rewards between two rests.
  int reuseAmount = 1;
  /// The length of a rest.
  float secondsToReuseAmountUpdate = 0;
  int currencyAddAmount = 0;

  STEELHOLD_RECORD(UpgradePopUpCurrencyButtonInfo, reuseAmount, secondsToReuseAmountUpdate, currencyAddAmount)
};

/// The two rewarded buttons of the card pop-up.
struct UpgradePopUpButtonsInfo {
  bool isNeedShowPoUpButtons = false;
  UpgradePopUpCurrencyButtonInfo moneyButtonInfo;
  UpgradePopUpCurrencyButtonInfo cardsButtonInfo;

  STEELHOLD_RECORD(UpgradePopUpButtonsInfo, isNeedShowPoUpButtons, moneyButtonInfo, cardsButtonInfo)
};

/// One currency pack of the shop.
struct BuyCurrencyViaIapSetting {
  void Validate(Validator& validator) const;

  int amount = 0;
  float firstBuyTicketsMultiply = 2;
  bool isDoubleOnFirstClick = true;

  STEELHOLD_RECORD(BuyCurrencyViaIapSetting, amount, firstBuyTicketsMultiply, isDoubleOnFirstClick)
};

/// One daily offer. It is free unless it has both a price and a currency to pay it in.
struct DailyRewardInfo {
  void Validate(Validator& validator) const;

  CurrencyType giveCurrencyType = CurrencyType::None;
  int amount = 0;
  CurrencyType priceCurrencyType = CurrencyType::None;
  int price = 0;

  STEELHOLD_RECORD(DailyRewardInfo, giveCurrencyType, amount, priceCurrencyType, price)
};

/// The offers that one slot draws from. Content writes just the list.
struct DailyRewardInfoList {
  static DataNode ExpandData(const DataNode& data);
  void Validate(Validator& validator) const;

  std::vector<DailyRewardInfo> dailyRewardInfos;

  STEELHOLD_RECORD(DailyRewardInfoList, dailyRewardInfos)
};

struct DailyRewardPanelInfo {
  void Validate(Validator& validator) const;

  /// Seconds between two draws.
  float timeToRefresh = 0;
  /// By slot.
  std::vector<DailyRewardInfoList> giveFreeRewardInfos;

  STEELHOLD_RECORD(DailyRewardPanelInfo, timeToRefresh, giveFreeRewardInfos)
};

struct StarterPackRewardInfo {
  void Validate(Validator& validator) const;

  /// The first level at which the pack is offered.
  int levelForOpen = 0;
  int moneyCount = 0;
  int goldCount = 0;
  int rewardTicketsCount = 0;
  /// Whose upgrade cards it holds.
  CharacterType characterType = CharacterType::None;
  int upgradeCardsCount = 0;

  STEELHOLD_RECORD(StarterPackRewardInfo, levelForOpen, moneyCount, goldCount, rewardTicketsCount,
                   characterType, upgradeCardsCount)
};

}  // namespace game
