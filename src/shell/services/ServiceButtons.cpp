/*
 * Connects buttons to actions outside the game. The base class finds the button and routes its
 * clicks to the virtual `Click`, which for consent and support is a single forwarded call. The
 * social button works in two steps: `Click` notes a first visit and opens the page, and the next
 * pause notification pays the reward and stores that the network was followed. The coins
 * themselves are added by the callbacks of the flight animation.
 */
#include "shell/services/ServiceButtons.h"

#include "engine/camera/Camera.h"
#include "engine/host/Platform.h"
#include "engine/ui/Button.h"
#include "foundation/animation/BaseAnimation.h"
#include "services/ServiceSettings.h"
#include "shell/flow/ProgressManager.h"
#include "shell/save/CheckedPrefs.h"
#include "shell/services/ZorbelController.h"
#include "shell/windows/ValueCollectedAnimation.h"
#include "shell/windows/WindowManager.h"

namespace game {

STEELHOLD_REGISTER(ServiceButton)
STEELHOLD_REGISTER(GDPRSettingsButton)
STEELHOLD_REGISTER(SupportButton)
STEELHOLD_REGISTER(SocialNetworkButton)

void ServiceButton::WhenLoaded() {
  if (!button) button = GetComponent<Button>();
}

void ServiceButton::Validate(Validator& validator) const { validator.Require(button, "it needs a button"); }

void ServiceButton::WhenCreated() { button->OnClick.Subscribe(this, &ServiceButton::Click); }

void GDPRSettingsButton::Click() { ZorbelController::RevokeGdprConsent(); }

void SupportButton::Click() { ZorbelController::OpenSupportPage(); }

void SocialNetworkButton::Validate(Validator& validator) const {
  ServiceButton::Validate(validator);
  validator.Require(!socialNetworkName.empty() && showHideMoneyAnimation && moneyTransform,
                    "it needs a network's name and a coin badge");
}

void SocialNetworkButton::WhenCreated() {
  // The base call subscribes to the button. Without it, clicks would never reach `Click`.
  ServiceButton::WhenCreated();
  if (IsFollowedInNetwork()) {
    showHideMoneyAnimation->Hide(/*isImmediately=*/true);
  } else {
    showHideMoneyAnimation->Show();
  }
}

std::string SocialNetworkButton::Key() const {
  return std::string(IS_FOLLOWED_ON_NETWORK_PREFIX) + socialNetworkName;
}

bool SocialNetworkButton::IsFollowedInNetwork() const { return CheckedPrefs::GetBool(Key()); }

void SocialNetworkButton::Click() {
  // True only for a network not yet followed, so later visits open the page without arming the
  // reward.
  isClicked = !IsFollowedInNetwork();
  const std::string& page = services::ServiceSettings::Current().socialPageUrl;
  Platform::OpenUrl(page.empty() ? url : page);
}

void SocialNetworkButton::WhenPaused(bool) {
  // Reading and clearing the flag in one step lets a click pay once, however many notifications
  // follow. The argument is ignored, so the first notification counts whether it reports a pause
  // or a resume.
  if (!std::exchange(isClicked, false)) return;
  PayReward();
  CustomPlayerPrefs::SetBool(Key(), true);
}

void SocialNetworkButton::PayReward() {
  // The bar slides in to take the coins, and out again a moment after the last has landed.
  WindowManager& windows = WindowManager::Instance();
  // Gives the bar the count from before the reward, so that it can rise as the coins land.
  windows.ChangeCountForValueBar(coinBarIndex, ProgressManager::CoinsCount());
  windows.ShowValueBar(coinBarIndex);
  ValueCollectedAnimation flight{
      .startAnimationPosition = moneyTransform->Position(), .reward = reward, .coinBarIndex = coinBarIndex};
  // Without a main camera the flight stays on the canvas, with the badge's own position as its
  // start.
  if (const Camera* camera = Camera::Main(); camera && !isUiAnimation) {
    flight.isUiAnimation = false;
    flight.zOffset = FAR_DISTANCE_CAMERA;
    // Keeps the badge's place on the screen, but moves the start to a depth of 5 in front of the
    // camera.
    flight.startAnimationPosition =
        camera->ScreenToWorldPoint({Vec2(moneyTransform->Position()), FAR_DISTANCE_CAMERA});
  }
  flight.coinAnimationCallbacks.onEndFly = {
      Owner::Application(),
      [](int share) { ProgressManager::SetCoinsCount(SaturatingAdd(ProgressManager::CoinsCount(), share)); }};
  flight.coinAnimationCallbacks.animationEnded = {
      this, [this] {
        showHideMoneyAnimation->Hide();
        // The index is copied and the window manager owns the timer, so the bar is hidden even if
        // this button has gone by then.
        After(BAR_STAY_SECONDS, &WindowManager::Instance(), [index = coinBarIndex] {
          WindowManager::Instance().HideValueBar(index);
        }).OnRealTime();
      }};
  windows.StartValueCollectedAnimation(std::move(flight));
}

}  // namespace game
