#pragma once

#include "shell/currency/RewardTicketUser.h"

namespace game {

/// Base of something in the level that the squad can have for an advert or a ticket. Each time that it comes
/// on offer it is reported once, when it is well on screen and the player has no ticket. A subclass's hooks
/// call these.
class FieldOffer : public Component, public IRewardOfferSender {
 public:
  bool IsNeedSendRewardOffer() const override { return wasOnScreen && IsOnOffer(); }
  bool IsNeedShowTicketsValueBar() const override { return IsOnOffer() && IsOnScreen(); }
  void FailToSendRewardOffer() override {}

 protected:
  void WhenStarted() override;
  void EachFrame() override;

  /// Whether it is there to be paid for.
  virtual bool IsOnOffer() const = 0;
  /// Lets it be reported again.
  void RenewOffer() { wasOnScreen = false; }
  /// The callback gets whether it was paid: at once for a ticket, later for an advert.
  void AskForReward(Callback<bool> onAnswer);

  /// False while the squad is wiped out or in a vehicle, and once the level is decided.
  static bool CanSquadTakeOffers();

 private:
  bool IsOnScreen() const;

  bool wasOnScreen = false;
  bool isRewardLockedByTickets = false;

  STEELHOLD_FIELDS(FieldOffer, Component)
};

}  // namespace game
