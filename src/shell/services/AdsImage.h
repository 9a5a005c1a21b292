#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

/// The icon of a rewarded button. While no advert is ready it gives way to a spinner with a countdown, and
/// keeps asking until one is.
class AdsImage : public Component {
 protected:
  void WhenCreated() override;
  void WhenEnabled() override;
  void WhenDisabled() override;
  void Validate(Validator& validator) const override;

 private:
  static constexpr int SECONDS_COUNT = 9;

  void Check();
  void ShowAvailability(bool isAvailable);
  Routine Spin();

  Ref<Image> adsImage;
  Ref<SceneObject> noAdsGroup;
  Ref<SceneObject> loadImageRectTransform;
  Ref<Label> timerText;
  float rotationSpeed = -200;  // degrees a second
  float checkDelay = 1;        // seconds
  std::string adsPlaceName;

  bool isAdsAvailable = true;
  /// Seconds spent waiting since the last advert closed.
  float deltaTimeAmount = 0;
  RoutineHandle spinner;
  Tween nextCheck;

  STEELHOLD_FIELDS(AdsImage, Component, adsImage, noAdsGroup, loadImageRectTransform, timerText,
                   rotationSpeed, checkDelay, adsPlaceName)
};

}  // namespace game
