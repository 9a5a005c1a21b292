/*
 * Polls for a rewarded advert while the icon is enabled, and swaps between the icon and a spinner
 * when the answer changes. Polling stops once an advert is ready, and starts again on enabling or
 * when a rewarded advert closes.
 */
#include "shell/services/AdsImage.h"

#include "engine/ui/Ui.h"
#include "shell/services/ZorbelController.h"

namespace game {

STEELHOLD_REGISTER(AdsImage)

void AdsImage::Validate(Validator& validator) const {
  validator.Require(adsImage && noAdsGroup && loadImageRectTransform && timerText,
                    "it needs its icon, and a group with a spinner and a label");
}

void AdsImage::WhenCreated() {
  ZorbelController::OnRewardClose.Subscribe(this, [this] {
    deltaTimeAmount = 0;
    if (IsActiveAndEnabled()) Check();
  });
}

void AdsImage::WhenEnabled() {
  // Disabling stops the spinner but leaves `isAdsAvailable` as it was. Resetting it to true makes
  // `Check` see a change when no advert is ready, and so start the spinner again.
  ShowAvailability(true);
  Check();
}

void AdsImage::WhenDisabled() {
  nextCheck.Kill();
  spinner.Stop();
}

void AdsImage::Check() {
  // An advert closing can lead here while a check is still pending. Without this, two chains of
  // checks would run side by side.
  nextCheck.Kill();
  const bool isAvailable = ZorbelController::IsRewardedAvailable(adsPlaceName);
  if (isAvailable != isAdsAvailable) ShowAvailability(isAvailable);
  if (!isAvailable) nextCheck = After(checkDelay, this, &AdsImage::Check);
}

void AdsImage::ShowAvailability(bool isAvailable) {
  isAdsAvailable = isAvailable;
  adsImage->SetEnabled(isAvailable);
  noAdsGroup->SetActive(!isAvailable);
  spinner.Stop();
  if (!isAvailable) spinner = StartRoutine(Spin());
}

Routine AdsImage::Spin() {
  while (true) {
    SceneObject& wheel = *loadImageRectTransform;
    wheel.SetLocalRotation(wheel.LocalRotation() * AngleAxis(rotationSpeed * Time::Delta(), FORWARD));
    deltaTimeAmount += Time::Delta();
    // After 2.4 seconds the label shows 7, from 6.6 rounded. Past 9 seconds it is blank, while the
    // wheel keeps turning.
    timerText->SetText(
        deltaTimeAmount <= SECONDS_COUNT ? std::to_string(RoundToInt(SECONDS_COUNT - deltaTimeAmount)) : "");
    co_await NextFrame();
  }
}

}  // namespace game
