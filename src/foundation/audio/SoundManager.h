#pragma once

#include "foundation/audio/AudioSourceWrapper.h"
#include "foundation/core/Singleton.h"

namespace game {

/// Plays sounds by key, and applies the player's sound and music switches. Its template,
/// managers/SoundManager, is the game's sound table, whose keys are the clips' names:
///
///     SoundManager::Instance().Play("rewards/coin");
///
/// At a limit, overall or of a key, the newest sound makes room. Stopping only queues a sound: once a frame
/// the queued and finished ones call back and are destroyed. A sound may be paused or muted for named
/// reasons, and plays again when none is left. Calls on a sound that is gone do nothing.
class SoundManager : public Singleton<SoundManager> {
 public:
  using Sound = Ref<AudioSourceWrapper>;
  using SoundCallback = Callback<AudioSourceWrapper&>;

  // ---- Switches. They read as off while the manager is blocked; setting one stores it.

  bool IsSoundEnabled() const { return isSoundEnabled && !isBlocked; }
  bool IsMusicEnabled() const { return isMusicEnabled && !isBlocked; }
  void SetSoundEnabled(bool isEnabled);
  void SetMusicEnabled(bool isEnabled);
  void ToggleSoundAvailability(bool isEnabled) { SetSoundEnabled(isEnabled); }
  /// Mutes what is playing and what starts, until it is unblocked.
  void SetBlocked(bool blocked, std::string_view reason = "");

  // ---- The table. A `limiter` above 0 sets how many sounds of the key play at once.

  void AddSound(const std::string& key, Ref<AudioClip> clip, bool replaceIfExists = false, int limiter = -1);
  void AddSound(const std::string& key, Ref<SoundConfig> config, bool replaceIfExists = false,
                int limiter = -1);
  bool ContainsSound(const std::string& key) const { return soundConfigs.Contains(key); }

  // ---- Playing. An unknown key or a missing clip throws, unless `silenceNoSoundExceptions` is set.

  Sound Play(const std::string& key, SoundCallback finishPlayCallback = {});
  Sound Play(const std::string& key, Vec3 position, SoundCallback finishPlayCallback = {});
  /// Under the clip's name, so as the table says if it lists it.
  Sound Play(AudioClip& clip) { return AddSoundAndPlay(clip.Path(), clip); }
  /// For a sound that content may leave out.
  static void PlayIfSet(const Ref<AudioClip>& clip) {
    if (clip) Instance().Play(*clip);
  }
  /// A key that is known keeps its first clip.
  Sound AddSoundAndPlay(const std::string& key, Ref<AudioClip> soundClip,
                        SoundCallback finishPlayCallback = {});
  /// Fades in on real time. It calls back twice: at full volume, and when the sound ends.
  Sound PlaySoundWithFade(const std::string& key, float targetVolume, float duration,
                          SoundCallback finishPlayCallback = {});

  // ---- One sound

  void Pause(Sound sound, std::string_view reason = "");
  void Unpause(Sound sound, std::string_view reason = "");
  void Mute(Sound sound, std::string_view reason = "");
  void Unmute(Sound sound, std::string_view reason = "");
  void SetMuted(Sound sound, bool isMuted, std::string_view reason = "");
  /// False for a sound that is not playing here.
  bool Stop(Sound sound);
  void StopSoundWithFade(Sound sound, float duration, Callback<> callbackSoundFinishFadeOut = {});

  // ---- Every sound

  /// In the order they started.
  const std::vector<Sound>& ActiveSounds() const { return activeSounds; }
  void PauseAll(std::string_view reason = "");
  void UnpauseAll(std::string_view reason = "");
  void MuteAll(std::string_view reason = "") { SetMutedAll(true, reason); }
  void UnmuteAll(std::string_view reason = "") { SetMutedAll(false, reason); }
  void SetMutedAll(bool isMuted, std::string_view reason = "");
  void StopAll();

 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;
  void EachFrame() override;

 private:
  bool IsSwitchOn(SoundType type) const {
    return type == SoundType::Music ? IsMusicEnabled() : IsSoundEnabled();
  }
  void ApplySwitch(SoundType type);
  void CheckActiveSounds(const std::string& key);
  Sound InstantiateSound(const std::string& key, Vec3 position, SoundCallback finishPlayCallback);
  static Tween FadeVolume(Sound sound, float from, float to, float duration);

  bool silenceNoSoundExceptions = false;
  OrderedMap<std::string, Ref<SoundConfig>> soundConfigs;
  Ref<AudioSourceWrapper> audioSourceWrapperPrefab;
  int maxSoundsCount = 10;
  OrderedMap<std::string, int> soundsLimiter;

  std::vector<Sound> activeSounds;
  std::vector<Sound> soundsToRemove;
  OrderedMap<std::string, std::vector<Sound>> activeSoundsByKey;
  bool isSoundEnabled = true;
  bool isMusicEnabled = true;
  bool isBlocked = false;

  STEELHOLD_FIELDS(SoundManager, Singleton, silenceNoSoundExceptions, soundConfigs, audioSourceWrapperPrefab,
                   maxSoundsCount, soundsLimiter)
};

}  // namespace game
