/*
 * Wraps one audio source and tracks when it has ended and why it is paused or muted. Pauses and
 * mutes are held by named reasons, and the sound comes back only when the last reason is gone.
 */
#include "foundation/audio/AudioSourceWrapper.h"

#include "engine/audio/AudioSource.h"

namespace game {

STEELHOLD_REGISTER(SoundConfig)
STEELHOLD_REGISTER(AudioSourceWrapper)

bool AudioSourceWrapper::IsDone() const {
  // A position of 0 means either not begun or ended; didStart, which CustomUpdate sets once the
  // position has moved, tells them apart.
  return !source->IsLooping() && didStart && source->PlayPosition() <= 0;
}

void AudioSourceWrapper::Validate(Validator& validator) const {
  validator.Require(source, "source is not set");
}

void AudioSourceWrapper::Initialize(const SoundConfig& config, Callback<AudioSourceWrapper&> finishCallback) {
  typeOfSound = config.soundType;
  source->SetClip(config.clip);
  source->SetLooping(config.loop);
  source->SetVolume(config.volume);
  // A pitch of 1 with a spread of 0.1 gives 0.9 to 1.1.
  source->SetPitch(config.pitch + CosmeticRandom().Range(-config.pitchSpread, config.pitchSpread));
  finishPlayCallback = std::move(finishCallback);
}

void AudioSourceWrapper::CustomUpdate() { didStart = didStart || source->PlayPosition() > 0; }

void AudioSourceWrapper::Pause(std::string_view reason) {
  // An empty reason pauses without being recorded, so it holds nothing against a later Unpause.
  if (!reason.empty()) pausedReasons.emplace_back(reason);
  source->Pause();
}

void AudioSourceWrapper::Unpause(std::string_view reason) {
  std::erase(pausedReasons, reason);
  if (pausedReasons.empty()) source->Resume();
}

void AudioSourceWrapper::Mute(std::string_view reason) {
  if (!reason.empty()) mutedReasons.emplace_back(reason);
  source->SetMuted(true);
}

void AudioSourceWrapper::Unmute(std::string_view reason, bool isSwitchOn) {
  std::erase(mutedReasons, reason);
  // With no reasons left, the sound still stays silent if its switch is off.
  if (mutedReasons.empty()) source->SetMuted(!isSwitchOn);
}

}  // namespace game
