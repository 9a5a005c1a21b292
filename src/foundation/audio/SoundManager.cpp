/*
 * Keeps a table of sound settings by key and creates an AudioSourceWrapper for each play. New
 * sounds enter activeSounds and a list for their key, which serve the overall limit and the limit
 * per key. Stopping only queues a sound in soundsToRemove; EachFrame later takes it off the active
 * list, destroys its object and calls its finish callback. Sounds therefore stay active until that
 * frame step, and loops over activeSounds are not disturbed by a stop.
 */
#include "foundation/audio/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "foundation/core/Extensions.h"
#include "foundation/storage/CustomPlayerPrefs.h"

namespace game {
namespace {

bool IsGone(const SoundManager::Sound& sound) { return !sound || !sound->IsValid(); }

}  // namespace

STEELHOLD_REGISTER(SoundManager)

void SoundManager::SetSoundEnabled(bool isEnabled) {
  // The exchange yields the old value, so setting the same state again neither mutes twice nor
  // writes the preference.
  if (std::exchange(isSoundEnabled, isEnabled) == isEnabled) return;
  ApplySwitch(SoundType::Common);
  CommonPlayerPrefs::SetSoundEnabled(isEnabled);
}

void SoundManager::SetMusicEnabled(bool isEnabled) {
  if (std::exchange(isMusicEnabled, isEnabled) == isEnabled) return;
  ApplySwitch(SoundType::Music);
  CommonPlayerPrefs::SetMusicEnabled(isEnabled);
}

void SoundManager::SetBlocked(bool blocked, std::string_view reason) {
  isBlocked = blocked;
  SetMutedAll(blocked, reason);
}

void SoundManager::AddSound(const std::string& key, Ref<AudioClip> clip, bool replaceIfExists, int limiter) {
  // A bare clip gets the default settings: a common sound that does not loop, at volume 1 and
  // pitch 1. The content store takes over the new object, and the table just refers to it.
  SoundConfig& config = Content::Adopt(std::make_unique<SoundConfig>());
  config.clip = clip;
  AddSound(key, Ref(config), replaceIfExists, limiter);
}

void SoundManager::AddSound(const std::string& key, Ref<SoundConfig> config, bool replaceIfExists,
                            int limiter) {
  if (!config) return;
  if (replaceIfExists || !ContainsSound(key)) soundConfigs[key] = config;
  // Applies even when the existing settings were kept. A limiter of 0 leaves an earlier limit in
  // place.
  if (limiter > 0) soundsLimiter[key] = limiter;
}

SoundManager::Sound SoundManager::Play(const std::string& key, SoundCallback finishPlayCallback) {
  return Play(key, Object().Position(), std::move(finishPlayCallback));
}

SoundManager::Sound SoundManager::Play(const std::string& key, Vec3 position,
                                       SoundCallback finishPlayCallback) {
  // Room is made before the new sound exists, so that the new one cannot be picked as the one to
  // stop.
  CheckActiveSounds(key);
  return InstantiateSound(key, position, std::move(finishPlayCallback));
}

SoundManager::Sound SoundManager::AddSoundAndPlay(const std::string& key, Ref<AudioClip> soundClip,
                                                  SoundCallback finishPlayCallback) {
  // For a key that is already known, the given clip is ignored and the table's own plays.
  if (!ContainsSound(key)) AddSound(key, soundClip);
  return Play(key, std::move(finishPlayCallback));
}

SoundManager::Sound SoundManager::PlaySoundWithFade(const std::string& key, float targetVolume,
                                                    float duration, SoundCallback finishPlayCallback) {
  const Sound sound = Play(key, finishPlayCallback);
  if (sound) {
    FadeVolume(sound, 0, targetVolume, duration).OnComplete(sound, [=] { finishPlayCallback(*sound); });
  }
  return sound;
}

void SoundManager::Pause(Sound sound, std::string_view reason) {
  if (sound) sound->Pause(reason);
}

void SoundManager::Unpause(Sound sound, std::string_view reason) {
  if (sound) sound->Unpause(reason);
}

void SoundManager::Mute(Sound sound, std::string_view reason) {
  if (sound) sound->Mute(reason);
}

void SoundManager::Unmute(Sound sound, std::string_view reason) {
  // The switch is passed along so that lifting the last reason does not make a sound heard whose
  // kind is switched off.
  if (sound) sound->Unmute(reason, IsSwitchOn(sound->TypeOfSound()));
}

void SoundManager::SetMuted(Sound sound, bool isMuted, std::string_view reason) {
  if (isMuted) {
    Mute(sound, reason);
  } else {
    Unmute(sound, reason);
  }
}

bool SoundManager::Stop(Sound sound) {
  if (!sound || std::find(activeSounds.begin(), activeSounds.end(), sound) == activeSounds.end())
    return false;
  // The object lives on until the next EachFrame. Stopping a sound twice before then queues it
  // twice, which the removal there tolerates.
  soundsToRemove.push_back(sound);
  return true;
}

void SoundManager::StopSoundWithFade(Sound sound, float duration, Callback<> callbackSoundFinishFadeOut) {
  // No timer is set for an absent sound, so its callback does not run.
  if (!sound) return;
  // A level kills every tween as it starts, and that must not leave the menu's music playing.
  FadeVolume(sound, sound->source->Volume(), 0, duration).OnKill(this, [this, sound] { Stop(sound); });
  // Not the fade's own callback: a clip may end before its fade does, and the caller must still hear.
  After(duration, std::move(callbackSoundFinishFadeOut)).OnRealTime();
}

void SoundManager::PauseAll(std::string_view reason) {
  for (const Sound& sound : activeSounds) Pause(sound, reason);
}

void SoundManager::UnpauseAll(std::string_view reason) {
  for (const Sound& sound : activeSounds) Unpause(sound, reason);
}

void SoundManager::SetMutedAll(bool isMuted, std::string_view reason) {
  for (const Sound& sound : activeSounds) SetMuted(sound, isMuted, reason);
}

void SoundManager::StopAll() { Extensions::AddRange(soundsToRemove, activeSounds); }

void SoundManager::Validate(Validator& validator) const {
  validator.Require(audioSourceWrapperPrefab, "audioSourceWrapperPrefab is not set");
  validator.Require(maxSoundsCount > 0, "maxSoundsCount must be 1 or more");
  for (const auto& [key, limit] : soundsLimiter) {
    validator.Require(ContainsSound(key), "soundsLimiter names the unknown sound " + key);
  }
}

void SoundManager::WhenCreated() {
  isSoundEnabled = CommonPlayerPrefs::IsSoundEnabled();
  isMusicEnabled = CommonPlayerPrefs::IsMusicEnabled();
}

void SoundManager::EachFrame() {
  // Clears out sounds whose object or source has gone, so that the loop below can use each one.
  // Their finish callbacks are not called.
  std::erase_if(activeSounds, IsGone);
  for (const Sound& sound : activeSounds) {
    sound->CustomUpdate();
    // Queued and not erased here, since erasing would upset the running loop.
    if (sound->IsDone()) soundsToRemove.push_back(sound);
  }
  // A callback may queue more.
  for (std::size_t i = 0; i < soundsToRemove.size(); i++) {
    // Copied, because a callback that stops another sound may make the vector move its elements.
    const Sound sound = soundsToRemove[i];
    // A sound that was queued twice is found only the first time, so it finishes once.
    if (!Extensions::RemoveFirst(activeSounds, sound)) continue;
    sound->Object().Destroy();
    // By now the sound has left activeSounds, so a callback that plays the next one does not count
    // it against the limit.
    sound->finishPlayCallback(*sound);
  }
  soundsToRemove.clear();
}

void SoundManager::ApplySwitch(SoundType type) {
  for (const Sound& sound : activeSounds) {
    if (sound && sound->TypeOfSound() == type) SetMuted(sound, !IsSwitchOn(type));
  }
}

void SoundManager::CheckActiveSounds(const std::string& key) {
  // Gives up the newest sound, not the oldest. With a limit of 3 and A, B, C active, playing D
  // queues C; all four are listed until EachFrame leaves A, B, D.
  if (std::ssize(activeSounds) >= maxSoundsCount) Stop(activeSounds.back());

  std::vector<Sound>& ofKey = activeSoundsByKey[key];
  std::erase_if(ofKey, IsGone);
  const int limit = soundsLimiter.ValueOr(key);
  // A limit of 0 means none. With a limit of 2 and two sounds of this key, the newer one is
  // stopped and the coming one takes its place.
  if (limit > 0 && std::ssize(ofKey) >= limit) {
    Stop(ofKey.back());
    // Stop only queues, so the entry is dropped here to keep the count right for another play in
    // the same frame.
    ofKey.pop_back();
  }
}

SoundManager::Sound SoundManager::InstantiateSound(const std::string& key, Vec3 position,
                                                   SoundCallback finishPlayCallback) {
  const Ref<SoundConfig> config = soundConfigs.ValueOr(key);
  // Callers must be ready for a null handle, as PlaySoundWithFade is.
  if (!config && silenceNoSoundExceptions) return nullptr;
  if (!config) throw std::out_of_range("Sound with key " + key + " not found");
  if (!config->clip && !silenceNoSoundExceptions) {
    throw std::runtime_error("SoundConfig with key " + key + " has no sound");
  }

  AudioSourceWrapper& sound =
      Instantiate(*audioSourceWrapperPrefab, {.position = position, .parent = &Object()});
  sound.Initialize(*config, std::move(finishPlayCallback));
  // Set before playing, so that nothing is heard of a kind that is switched off. No reason is
  // recorded, which lets the switch alone bring the sound back later.
  sound.source->SetMuted(!IsSwitchOn(config->soundType));
  sound.source->Play();
  activeSounds.emplace_back(sound);
  activeSoundsByKey[key].emplace_back(sound);
  return sound;
}

Tween SoundManager::FadeVolume(Sound sound, float from, float to, float duration) {
  // Two fades would both write the volume. Killing a fade begun by StopSoundWithFade also queues
  // its sound for removal, whatever fade follows.
  Tweens::Kill(sound);
  sound->source->SetVolume(from);
  return TweenBetween(sound, from, to, duration, [sound](float volume) { sound->source->SetVolume(volume); })
      .OnRealTime();
}

}  // namespace game
