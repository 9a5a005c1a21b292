#pragma once

#include "engine/audio/AudioClip.h"
#include "foundation/Prelude.h"

namespace game {

/// Which of the player's two switches governs a sound.
STEELHOLD_ENUM(SoundType, Common, Music);

/// How one sound of the `SoundManager` plays.
class SoundConfig : public Asset {
 public:
  Ref<AudioClip> clip;
  SoundType soundType = SoundType::Common;
  bool loop = false;
  float volume = 1;
  float pitch = 1;
  /// Each play differs from `pitch` by up to this, so that a burst does not drone.
  float pitchSpread = 0;

  STEELHOLD_FIELDS(SoundConfig, Asset, clip, soundType, loop, volume, pitch, pitchSpread)
};

}  // namespace game
