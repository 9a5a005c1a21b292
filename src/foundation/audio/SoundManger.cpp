/*
 * Plays a listed entry on one of two channels, or the button entry on a source of its own. A
 * request finds the entry, sets volume and pitch at once, and starts the source after the entry's
 * delay in real time. Clip and looping are also set on the channel at the request, before the
 * delay runs.
 */
#include "foundation/audio/SoundManger.h"

#include "engine/audio/AudioSource.h"

namespace game {
namespace {

// The amplitude is split evenly around the value: 1 with an amplitude of 0.5 draws from 0.75 to
// 1.25.
float Varied(float value, bool isRandom, float amplitude) {
  return isRandom ? CosmeticRandom().Range(value - amplitude / 2, value + amplitude / 2) : value;
}

void Tune(AudioSource& source, const SoundInfo& info) {
  source.SetVolume(Varied(info.volume, info.isRandomVolume, info.volumeRandomAmplitude));
  source.SetPitch(Varied(info.pitch, info.isRandomPitch, info.pitchRandomAmplitude));
}

}  // namespace

STEELHOLD_REGISTER(SoundManger)

void SoundManger::Play(GameSoundType gameSoundType) {
  const SoundInfo* info = EntryToPlay(gameSoundType);
  if (!info) return;
  audioSourceTemp = info->isSecondChenal ? audioSource2 : audioSource1;
  audioSourceTemp->SetLooping(info->isLoop);
  audioSourceTemp->SetClip(info->audioClip);
  Tune(*audioSourceTemp, *info);
  After(info->delay, this, [this] { audioSourceTemp->Play(); }).OnRealTime();
}

void SoundManger::PlayButton() {
  const SoundInfo* info = EntryToPlay(GameSoundType::ButtonPress);
  if (!info) return;
  Tune(*audioSourceButton, *info);
  After(info->delay, this, [this] { audioSourceButton->Play(); }).OnRealTime();
}

void SoundManger::Stop(bool isSecondChenal) { (isSecondChenal ? audioSource2 : audioSource1)->Stop(); }

void SoundManger::Validate(Validator& validator) const {
  validator.Require(audioSource1 && audioSource2 && audioSourceButton, "it needs all three audio sources");
}

const SoundInfo* SoundManger::EntryToPlay(GameSoundType gameSoundType) const {
  // Searching backwards finds the last match. The result points into soundList, so it holds only
  // while that list is unchanged.
  const auto last =
      std::ranges::find(soundList.rbegin(), soundList.rend(), gameSoundType, &SoundInfo::soundType);
  return isSoundOn && last != soundList.rend() ? &*last : nullptr;
}

}  // namespace game
