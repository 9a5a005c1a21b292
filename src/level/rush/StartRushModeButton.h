#pragma once

#include "foundation/buttons/CustomButton.h"
#include "foundation/timers/Timer.h"
#include "shell/currency/RewardTicketUser.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

/// A countdown in minutes and seconds, with a fill. It shows when it is started and hides at its end.
class UiTimer : public Component {
 public:
  void StartTimer(float time, Callback<> callback = {}, Callback<float> timeChangedCallback = {});
  void Show();
  /// Also stops it.
  void Hide();

 protected:
  void Validate(Validator& validator) const override;

 private:
  void OnNewTime(float newTime);

  Ref<Label> timeText;
  std::vector<Ref<BaseAnimation>> animations;
  Ref<Image> timerFill;

  BackwardTimer backwardTimer;
  int previousSeconds = -1;
  float startTime = 0;

  STEELHOLD_FIELDS(UiTimer, Component, timeText, animations, timerFill)
};

/// Trades an advert or a ticket for rush mode, and counts that down. The game window shows and hides it.
class StartRushModeButton : public CustomButton, public IRewardOfferSender {
 public:
  void SetTime(float time);
  /// Nothing happens unless the reward is earned.
  void Pressed(Callback<> onSuccess, float rewriteRushModeTime);
  /// Also reports the offer.
  void Unlock() override;

  bool IsNeedSendRewardOffer() const override { return !IsLocked() && IsShow(); }
  bool IsNeedShowTicketsValueBar() const override { return IsNeedSendRewardOffer(); }
  std::string RewardOfferName() const override { return "ad_rewarded_start_rush_mode"; }
  void FailToSendRewardOffer() override {}

 protected:
  void Validate(Validator& validator) const override;

 private:
  void OnRewardShowed(bool isSuccess);

  Ref<Label> rushTime;
  Ref<UiTimer> timer;

  Callback<> onShowRewardedSuccess;
  float rushModeTime = -1;

  STEELHOLD_FIELDS(StartRushModeButton, CustomButton, rushTime, timer)
};

}  // namespace game
