#pragma once

#include "services/dialog/ServiceDialog.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace services {

/// What stands in for a rewarded advert: a playing tip and a countdown, over a game that stands still. It
/// answers yes when the countdown ends, and no when it is skipped.
class AdvertCard : public ServiceDialog {
 public:
  static void Show(std::function<void(bool)> answer) { Open("services/AdvertCard", std::move(answer)); }

 protected:
  void WhenCreated() override;
  void AfterFrame() override;
  void WhenDestroyed() override;
  void Validate(engine::Validator& validator) const override;

 private:
  void HoldGameStill();
  void ShowCountdown();

  float seconds = 3;
  /// The sprite of each tip, by the key of its text.
  engine::OrderedMap<std::string, engine::Ref<engine::Sprite>> tips;
  engine::Ref<engine::Label> tipLabel;
  engine::Ref<engine::Image> tipImage;
  std::string countdownKey;
  engine::Ref<engine::Label> countdownLabel;
  engine::Ref<engine::Image> countdownBar;

  float elapsed = 0;
  float scaleToRestore = 0;

  STEELHOLD_FIELDS(AdvertCard, ServiceDialog, seconds, tips, tipLabel, tipImage, countdownKey, countdownLabel,
                   countdownBar)
};

}  // namespace services
