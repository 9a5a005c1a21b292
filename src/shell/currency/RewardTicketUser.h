#pragma once

#include "shell/currency/CurrencyItemsController.h"

namespace game {

/// A component that offers a rewarded advert.
class IRewardOfferSender {
 public:
  /// An offer that stands in the level counts as seen inside these margins, which are shares of the screen.
  static constexpr float MAX_X_OFFSET_FOR_TRACK_REWARD = 0.1f;
  static constexpr float MAX_Y_OFFSET_FOR_TRACK_REWARD = 0.15f;
  static constexpr Vec2 SEEN_MARGINS{MAX_X_OFFSET_FOR_TRACK_REWARD, MAX_Y_OFFSET_FOR_TRACK_REWARD};

  /// Whether the offer is still on screen, and so worth reporting late.
  virtual bool IsNeedSendRewardOffer() const = 0;
  virtual bool IsNeedShowTicketsValueBar() const = 0;
  /// The advert's placement.
  virtual std::string RewardOfferName() const = 0;
  /// Its queued offer was dropped without being reported.
  virtual void FailToSendRewardOffer() = 0;

  virtual ~IRewardOfferSender() = default;
};

/// Stands between every rewarded offer and the advert: a player who has a ticket spends that instead. Such
/// a player is not really offered an advert, so offers are reported only once the tickets have run out. It
/// also shows the ticket counter while an offer wants it. Senders that are destroyed are skipped.
class RewardTicketUser : public Singleton<RewardTicketUser> {
 public:
  /// True when an advert is shown: the callback then runs as it closes, perhaps after the asker has gone.
  /// False when a ticket was spent, and the callback has already run with true.
  bool TryShowRewardForTicket(std::string_view placement, Callback<bool> onRewardComplete);
  /// The same for an asker that has nothing to do when the advert is skipped or fails.
  void Earn(std::string_view placement, Callback<> onEarned);

  /// False when the player has tickets, and nothing was reported.
  bool TryTrackRewardOffer(std::string_view placement) const;
  /// The same, but also registers the sender, and queues an offer that could not be reported.
  bool TryTrackRewardOffer(IRewardOfferSender& sender);
  /// Lets the sender have a say in whether the ticket counter shows.
  void TryAdd(IRewardOfferSender& sender);

  void ShowRewardTicketBar();
  bool IsNeedForceShowTicketBar() const { return isNeedForceShowTicketBar; }
  void SetNeedForceShowTicketBar(bool isForced) { isNeedForceShowTicketBar = isForced; }
  CurrencyBarOrderType RewardTicketBarOrder() const { return rewardTicketBarOrder; }
  void SetRewardTicketBarOrder(CurrencyBarOrderType order) { rewardTicketBarOrder = order; }

 protected:
  void WhenCreated() override;
  void EachFrame() override;

 private:
  void NoteCurrency(CurrencyType type, int amount);
  void ReportDelayedOffers();
  bool IsTicketBarWanted() const;

  std::vector<Ref<IRewardOfferSender>> allRewardSenders;
  std::vector<Ref<IRewardOfferSender>> delayedTrackRewardOffers;
  int currentRewardTicketsAmount = 0;
  bool lastShowState = false;
  bool isNeedForceShowTicketBar = false;
  CurrencyBarOrderType rewardTicketBarOrder = CurrencyBarOrderType::Last;

  STEELHOLD_FIELDS(RewardTicketUser, Singleton)
};

}  // namespace game
