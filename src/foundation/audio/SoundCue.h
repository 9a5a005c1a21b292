#pragma once

// Sounds that content asks for. Both go through the `SoundManager`, so its table and the switches apply.

#include "foundation/Prelude.h"

namespace engine {
class AudioClip;
}

namespace game {

class AudioSourceWrapper;

/// Plays a clip whenever its object is switched on, or on the operation `PlaySound`. One that loops, such as
/// music, fades out when the object is switched off or destroyed. The compact key is `sound: <clip>`.
class SoundCue : public Component {
 public:
  void PlaySound();

 protected:
  void Validate(Validator& validator) const override;
  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  void EndLoop();

  Ref<AudioClip> clip;
  bool playsWhenEnabled = true;
  float fadeOutSeconds = 0.4f;

  Ref<AudioSourceWrapper> sound;

  STEELHOLD_FIELDS(SoundCue, Component, clip, playsWhenEnabled, fadeOutSeconds)
};

/// Plays a clip at each click of the button on its object.
class SoundButton : public Component {
 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;

 private:
  Ref<AudioClip> clip;

  STEELHOLD_FIELDS(SoundButton, Component, clip)
};

}  // namespace game
