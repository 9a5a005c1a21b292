#pragma once

#include "foundation/Prelude.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

STEELHOLD_ENUM(GameSoundType, None, ButtonPress);

struct SoundInfo {
  GameSoundType soundType = GameSoundType::None;
  Ref<AudioClip> audioClip;
  bool isSecondChenal = false;
  /// Real seconds from the request to the start.
  float delay = 0;
  bool isLoop = false;
  float volume = 1;
  bool isRandomVolume = false;
  /// The amplitudes are the full width of the variation.
  float volumeRandomAmplitude = 0;
  float pitch = 1;
  bool isRandomPitch = false;
  float pitchRandomAmplitude = 0;

  STEELHOLD_RECORD(SoundInfo, soundType, audioClip, isSecondChenal, delay, isLoop, volume, isRandomVolume,
                   volumeRandomAmplitude, pitch, isRandomPitch, pitchRandomAmplitude)
};

/// The simplest sound player, for a scene that needs no more than two channels and a button sound. The game's
/// own sounds go through `SoundManager`. Of several entries for one kind the last is played, and of none
/// nothing.
class SoundManger : public Component {
 public:
  /// The one that was created last, if it is still there.
  static Ref<SoundManger> Instance() { return *instance; }

  /// When the delay is over it restarts the channel of the latest request, which may be a later one.
  void Play(GameSoundType gameSoundType);
  /// The button's source keeps its own clip.
  void PlayButton();
  void Stop(bool isSecondChenal);

  bool IsSoundOn() const { return isSoundOn; }
  void SetSoundOn(bool isOn) { isSoundOn = isOn; }

 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override { *instance = this; }

 private:
  static inline Global<Ref<SoundManger>> instance;

  /// Null while sound is off.
  const SoundInfo* EntryToPlay(GameSoundType gameSoundType) const;

  std::vector<SoundInfo> soundList;
  Ref<AudioSource> audioSource1;
  Ref<AudioSource> audioSource2;
  Ref<AudioSource> audioSourceButton;
  bool isSoundOn = true;

  Ref<AudioSource> audioSourceTemp;

  STEELHOLD_FIELDS(SoundManger, Component, soundList, audioSource1, audioSource2, audioSourceButton,
                   isSoundOn)
};

}  // namespace game
