#pragma once

#include <deque>

#include "foundation/audio/AudioUnit.h"

namespace engine {
class AudioSource;
}

namespace game {

/// One pooled voice of the `AudioPlayer`, which owns it. It goes back to the pool when its clip has ended.
class AudioSourceController : public Component {
 public:
  const AudioSource& Source() const { return *audioSource; }
  /// Ends the sound and returns to the pool. A second call does nothing.
  void Stop();

 protected:
  void WhenCreated() override;
  void EachFrame() override;

 private:
  friend class AudioPlayer;

  void Prepare(const AudioUnit& unit, const AudioAnimationInfos& defaultFades, TweenId id);
  void Play();
  void FadeOut(const AnimationInfo& info);

  Ref<AudioSource> audioSource;
  AudioInfo audioInfo;
  AudioAnimationInfos fades;
  /// Set from leaving the pool to going back.
  std::optional<TweenId> plaingId;
  /// Since it began to play; empty before that.
  std::optional<float> currentTime;

  STEELHOLD_FIELDS(AudioSourceController, Component)
};

/// Plays audio units under ids that the caller chooses, and fades out all of an id together. It keeps the
/// player's two switches and announces changes, but mutes nothing. The game's own sounds go through
/// `SoundManager`. The first player survives scene loads, and a later one destroys its own object.
class AudioPlayer : public Component {
 public:
  using Controllers = std::vector<Ref<AudioSourceController>>;

  static inline GlobalEvent<bool> OnMusicEnableStateChange;
  static inline GlobalEvent<bool> OnSoundEnableStateChange;

  /// Absent until a scene has held one.
  static Ref<AudioPlayer> Instance() { return *instance; }
  static bool IsMusicEnabled();
  static bool IsSoundEnabled();
  static void SetMusicEnabled(bool isEnabled);
  static void SetSoundEnabled(bool isEnabled);

  /// Ignored when it comes too soon after the id's last start, unless forced; and with
  /// `isOnlyOneSoundLikeThis`, while the id is playing.
  void PlayAudio(const AudioUnit& audioUnit, TweenId id, bool force = false,
                 bool isOnlyOneSoundLikeThis = false);
  /// Without settings, it fades as the id's first unit does.
  void StopAudio(TweenId id, const AnimationInfo* animationInfo = nullptr);
  /// Sounds that are fading out are no longer here.
  const OrderedMap<TweenId, Controllers>& PlayingObjects() const { return playingObjects; }

 protected:
  void WhenCreated() override;
  void EachFrame() override;

 private:
  friend class AudioSourceController;

  static inline Global<Ref<AudioPlayer>> instance;

  bool IsLockedByDelay(const AudioUnit& audioUnit, TweenId id);
  void GrowPool();
  void StopPlayingAudioSourceController(AudioSourceController& controller, TweenId id);

  AudioAnimationInfos defaultAudioAnimationInfo;

  std::deque<Ref<AudioSourceController>> audioPool;
  /// Seconds since each id last started.
  OrderedMap<TweenId, float> currentIdToDelay;
  OrderedMap<TweenId, Controllers> playingObjects;

  STEELHOLD_FIELDS(AudioPlayer, Component, defaultAudioAnimationInfo)
};

}  // namespace game
