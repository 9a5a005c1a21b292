#pragma once

#include "shell/currency/RewardTicketUser.h"

namespace engine {
class Button;
}

namespace game {

class BaseAnimation;
class LocalTrigger;

/// The offer, beside the main base, to heal it for an advert or a ticket. It shows while the base allows it
/// and the squad's leader stands in its zone. A claim closes it until the base allows it again.
class HealBaseRewardPopup : public Component, public IRewardOfferSender {
 public:
  Event<> OnRewardGot;

  void SetCanShow(bool isAllowed) { canShow = isAllowed; }
  void TryShow();
  void TryHide(Callback<> callback = {});
  /// Withdraws the offer.
  void Hide();

  bool IsNeedSendRewardOffer() const override { return isShowed; }
  bool IsNeedShowTicketsValueBar() const override { return isShowed; }
  std::string RewardOfferName() const override { return "ad_rewarded_heal_base"; }
  void FailToSendRewardOffer() override { wasShown = false; }

 protected:
  void Validate(Validator& validator) const override;
  void WhenStarted() override;
  void EachFrame() override;

 private:
  void NoteLeader(const Collider& other, bool isInside);
  void Claim();

  Ref<Button> claimButton;
  Ref<BaseAnimation> showAnimation;
  Ref<LocalTrigger> localTrigger;

  bool isShowed = false;
  bool playerInTrigger = false;
  /// This offer has been reported.
  bool wasShown = false;
  bool canShow = false;

  STEELHOLD_FIELDS(HealBaseRewardPopup, Component, claimButton, showAnimation, localTrigger)
};

}  // namespace game
