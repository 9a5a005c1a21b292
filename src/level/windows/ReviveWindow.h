#pragma once

#include "shell/currency/RewardTicketUser.h"
#include "shell/windows/BaseWindow.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

class CustomButton;

/// Offers to go on with a level whose base has fallen: for an advert or a ticket, or where the configuration
/// says so for Gold. It reports the player's one choice and closes; the level manager acts on it.
class ReviveWindow : public BaseWindow, public IRewardOfferSender {
 public:
  static constexpr std::string_view WAVES_COMPLETED_KEY = "cardsrevivewindow_waves";
  static constexpr std::string_view REVIVE_FOR_KEY = "REVIVE FOR {0}";

  /// It has been paid for.
  static inline GlobalEvent<> OnRevive;
  static inline GlobalEvent<> OnReviveRejected;

  bool IsNeedSendRewardOffer() const override { return !IsHidden(); }
  bool IsNeedShowTicketsValueBar() const override { return !IsHidden(); }
  std::string RewardOfferName() const override { return "ad_rewarded_revive"; }
  void FailToSendRewardOffer() override {}

 protected:
  void Validate(Validator& validator) const override;
  void WhenStarted() override;

 private:
  void OfferRevive();
  void ShowWavesHeld();
  void Choose(const Event<>& choice);

  void ReviveAdButton_OnClick();
  void ReviveForGoldButton_OnClick();
  void CloseButton_OnClick() { Choose(OnReviveRejected); }

  Ref<CustomButton> reviveAdButton;
  Ref<CustomButton> reviveForGoldButton;
  Ref<CustomButton> closeButton;
  Ref<Label> reviveForGoldText;
  Ref<Label> wavesCompletedText;
  float delayToShowNoThanks = -1;  // real seconds
  Ref<SceneObject> touchBlocker;

  int revivePrice = 0;

  STEELHOLD_FIELDS(ReviveWindow, BaseWindow, reviveAdButton, reviveForGoldButton, closeButton,
                   reviveForGoldText, wavesCompletedText, delayToShowNoThanks, touchBlocker)
};

}  // namespace game
