#pragma once

// What an `AudioPlayer` plays.

#include "engine/audio/AudioClip.h"
#include "foundation/animation/AnimationInfo.h"

namespace game {

STEELHOLD_ENUM(InGameAudioType, Sound, Background);

/// The rise of a sound's volume, and its fade-out.
struct AudioAnimationInfos {
  AnimationInfo enableAudioAnimationInfo;
  AnimationInfo disableAudioAnimationInfo;

  STEELHOLD_RECORD(AudioAnimationInfos, enableAudioAnimationInfo, disableAudioAnimationInfo)
};

struct AudioInfo {
  /// Seconds of game time that must pass between two starts under one id.
  float delayBetweenSameSounds = 0;
  /// Real seconds from the request to the start.
  float delayToPlaySound = 0;
  float pitch = 1;
  /// The volume rises from one to the other.
  float minVolume = 0;
  float maxVolume = 0;
  bool isRandomPitch = false;
  MinMaxValue randomPitchValue;
  bool loop = false;
  /// Whether `audioAnimationInfo` stands in for the player's.
  bool isRewriteSoundAnimationInfo = false;
  AudioAnimationInfos audioAnimationInfo;

  STEELHOLD_RECORD(AudioInfo, delayBetweenSameSounds, delayToPlaySound, pitch, minVolume, maxVolume,
                   isRandomPitch, randomPitchValue, loop, isRewriteSoundAnimationInfo, audioAnimationInfo)
};

struct AudioUnit {
  InGameAudioType inGameAudioType = InGameAudioType::Sound;
  Ref<AudioClip> clip;
  /// They start together with this one, under the same id.
  std::vector<AudioUnit> additionalClipsToPlay;
  AudioInfo audioInfo;

  STEELHOLD_RECORD(AudioUnit, inGameAudioType, clip, additionalClipsToPlay, audioInfo)
};

/// Loads clips by paths that may be wrapped in "Assets/Resources/" and ".mp3" or ".wav".
class AudioLoader {
 public:
  static std::string PrepareObjectPath(std::string path) {
    for (const char* wrapping : {"Assets/Resources/", ".mp3", ".wav"})
      path = ReplaceAll(std::move(path), wrapping, "");
    return path;
  }
  /// Null when there is none.
  template <class T = AudioClip>
  static T* LoadObject(std::string path) {
    return Content::LoadAsset<T>(PrepareObjectPath(std::move(path)));
  }
};

}  // namespace game
