/*
 * Plays sounds on a pool of reusable voices. PlayAudio takes a voice from the front of the pool,
 * lists it under the caller's id and starts it, perhaps after a delay. The voice watches its own
 * clip and, once that has ended, Stop clears it and hands it back to the player. StopAudio drops
 * the id from the list first and lets its voices fade; each returns to the pool when its fade
 * completes.
 */
#include "foundation/audio/AudioPlayer.h"

#include "engine/audio/AudioSource.h"
#include "foundation/storage/CustomPlayerPrefs.h"

namespace game {
namespace {

// A starting size, not a limit: PlayAudio adds a voice when the pool is empty.
constexpr int AUDIO_SOURCE_POOL_COUNT = 20;
// Seconds after the start during which a source that reports no playing is not yet taken for
// ended. A clip of 0.1 seconds therefore holds its voice for a little over 0.2.
constexpr float DELAY_BEFORE_CHECK_PLAY_STATE = 0.2f;

Tween FadeVolume(Component& owner, AudioSource& source, float to, const AnimationInfo& info) {
  const auto write = [&source](float volume) { source.SetVolume(volume); };
  return info.Setup(TweenBetween(owner, source.Volume(), to, info.duration, write), TweenId(owner));
}

}  // namespace

STEELHOLD_REGISTER(AudioSourceController)

void AudioSourceController::Stop() {
  // Clearing the id first makes a second call return at once, so a voice cannot enter the pool
  // twice.
  const std::optional<TweenId> id = std::exchange(plaingId, std::nullopt);
  if (!id) return;
  // A fade that went on would reach the next sound of this voice.
  Tweens::Kill(this);
  currentTime.reset();
  audioSource->Stop();
  audioSource->SetClip(nullptr);
  // Has to be last, since from here on the voice may be handed out again.
  AudioPlayer::Instance()->StopPlayingAudioSourceController(*this, *id);
}

void AudioSourceController::WhenCreated() { audioSource = GetComponent<AudioSource>(); }

void AudioSourceController::EachFrame() {
  // Empty while a delayed start is waiting, which keeps a silent voice from being returned before
  // it has played.
  if (!currentTime) return;
  *currentTime += Time::Delta();
  if (*currentTime > DELAY_BEFORE_CHECK_PLAY_STATE && !audioSource->IsPlaying()) Stop();
}

void AudioSourceController::Prepare(const AudioUnit& unit, const AudioAnimationInfos& defaultFades,
                                    TweenId id) {
  // The settings are copied, so a delayed Play does not depend on the unit still being there.
  audioInfo = unit.audioInfo;
  fades = audioInfo.isRewriteSoundAnimationInfo ? audioInfo.audioAnimationInfo : defaultFades;
  plaingId = id;
  const MinMaxValue pitches = audioInfo.randomPitchValue;
  audioSource->SetClip(unit.clip);
  audioSource->SetVolume(audioInfo.minVolume);
  audioSource->SetLooping(audioInfo.loop);
  audioSource->SetPitch(audioInfo.isRandomPitch ? pitches.ValueBetween(CosmeticRandom().Value())
                                                : audioInfo.pitch);
}

void AudioSourceController::Play() {
  audioSource->Play();
  currentTime = 0;
  // Prepare left the volume at minVolume. With 0.2 and 0.8 it climbs from one to the other over
  // the duration; with a duration of 0 it jumps to 0.8.
  if (fades.enableAudioAnimationInfo.duration > 0) {
    FadeVolume(*this, *audioSource, audioInfo.maxVolume, fades.enableAudioAnimationInfo);
  } else {
    audioSource->SetVolume(audioInfo.maxVolume);
  }
}

void AudioSourceController::FadeOut(const AnimationInfo& info) {
  // Ends a rise in volume that would work against the fade, and also a delayed start, which
  // carries this voice as its id.
  Tweens::Kill(this);
  FadeVolume(*this, *audioSource, 0, info).OnComplete(this, &AudioSourceController::Stop);
}

STEELHOLD_REGISTER(AudioPlayer)

bool AudioPlayer::IsMusicEnabled() { return CommonPlayerPrefs::IsMusicEnabled(); }

bool AudioPlayer::IsSoundEnabled() { return CommonPlayerPrefs::IsSoundEnabled(); }

void AudioPlayer::SetMusicEnabled(bool isEnabled) {
  // Stored before the event, so that a listener who asks IsMusicEnabled() gets the new state.
  CommonPlayerPrefs::SetMusicEnabled(isEnabled);
  OnMusicEnableStateChange.Raise(isEnabled);
}

void AudioPlayer::SetSoundEnabled(bool isEnabled) {
  CommonPlayerPrefs::SetSoundEnabled(isEnabled);
  OnSoundEnableStateChange.Raise(isEnabled);
}

void AudioPlayer::PlayAudio(const AudioUnit& audioUnit, TweenId id, bool force, bool isOnlyOneSoundLikeThis) {
  if (!audioUnit.clip) return;
  // The lock is asked even for a forced sound, because asking also restarts the id's count once
  // the wait is over.
  if (IsLockedByDelay(audioUnit, id) && !force) return;
  if (isOnlyOneSoundLikeThis && playingObjects.Contains(id)) return;

  if (audioPool.empty()) GrowPool();
  AudioSourceController& controller = *audioPool.front();
  audioPool.pop_front();
  // Listed before it plays, so that StopAudio also reaches a sound still waiting for its delay.
  playingObjects[id].emplace_back(controller);
  controller.Prepare(audioUnit, defaultAudioAnimationInfo, id);
  if (const float delay = audioUnit.audioInfo.delayToPlaySound; delay > 0) {
    After(delay, &controller, &AudioSourceController::Play).OnRealTime().SetId(controller);
  } else {
    controller.Play();
  }
  // Forced, because this start has just set the id's count to 0 and would lock out a companion
  // with a wait of its own.
  for (const AudioUnit& companion : audioUnit.additionalClipsToPlay) PlayAudio(companion, id, true);
}

void AudioPlayer::StopAudio(TweenId id, const AnimationInfo* animationInfo) {
  // Works on a copy and removes the id first: the voices report back as they finish, and a new
  // sound under the same id gets a fresh list.
  const Controllers controllers = playingObjects.ValueOr(id);
  playingObjects.Remove(id);
  for (const Ref<AudioSourceController>& controller : controllers) {
    controller->FadeOut(animationInfo ? *animationInfo
                                      : controllers.front()->fades.disableAudioAnimationInfo);
  }
}

void AudioPlayer::WhenCreated() {
  if (Instance()) {
    Object().Destroy();
    return;
  }
  *instance = this;
  for (int i = 0; i < AUDIO_SOURCE_POOL_COUNT; i++) GrowPool();
  // Writes back the stored value in order to announce the starting state to listeners.
  SetMusicEnabled(IsMusicEnabled());
  SetSoundEnabled(IsSoundEnabled());
  Object().KeepAcrossScenes();
}

void AudioPlayer::EachFrame() {
  for (auto& [id, seconds] : currentIdToDelay) seconds += Time::Delta();
}

// Not a plain query: an answer of false restarts the count. With a wait of 1 second, a start at 0
// refuses a request at 0.6 and lets one at 1.2 through, which counts from 0 again.
bool AudioPlayer::IsLockedByDelay(const AudioUnit& audioUnit, TweenId id) {
  const float* sinceLastStart = currentIdToDelay.Find(id);
  if (sinceLastStart && *sinceLastStart < audioUnit.audioInfo.delayBetweenSameSounds) return true;
  currentIdToDelay[id] = 0;
  return false;
}

void AudioPlayer::GrowPool() {
  SceneObject& voice = SceneObject::Create("AudioSource", &Object());
  voice.AddComponent<AudioSource>();
  audioPool.emplace_back(voice.AddComponent<AudioSourceController>());
}

void AudioPlayer::StopPlayingAudioSourceController(AudioSourceController& controller, TweenId id) {
  audioPool.emplace_back(controller);
  // After StopAudio the id is missing or belongs to newer sounds, and then nothing is removed. An
  // empty list must go, since PlayAudio takes a listed id as playing.
  if (Controllers* playing = playingObjects.Find(id)) {
    std::erase(*playing, Ref(controller));
    if (playing->empty()) playingObjects.Remove(id);
  }
}

}  // namespace game
