#pragma once

#include "foundation/core/Singleton.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class BaseAnimation;

/// The countdown while a squad that was wiped out waits to come back. Author it active: it switches itself
/// off once it is the instance.
class RespawnTimerUiController : public Singleton<RespawnTimerUiController> {
 public:
  /// Ignored once the level has ended.
  void StartRespawnTime(float time);
  void ForceHide();

 protected:
  void Validate(Validator& validator) const override;
  void WhenStarted() override;
  void EachFrame() override;

 private:
  void Show();
  void Hide();
  void UpdateTimerImage();

  Ref<Label> respawnText;
  std::vector<Ref<BaseAnimation>> showHideAnimations;
  Ref<Image> timerImage;

  float currentTime = 0;
  float allTime = 0;

  STEELHOLD_FIELDS(RespawnTimerUiController, Singleton, respawnText, showHideAnimations, timerImage)
};

}  // namespace game
