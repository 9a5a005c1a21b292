/*
 * Lets content play sounds through the SoundManager, from a cue on an object or from a button
 * click. A cue keeps the handle of its last sound so that it can fade out a loop when it is
 * disabled or played again.
 */
#include "foundation/audio/SoundCue.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "foundation/audio/SoundManager.h"

namespace game {
namespace {

DataNode ExpandSound(const DataNode& object) {
  const DataNode& clip = object["sound"];
  // Wraps the value of sound as components, SoundCue, clip, the long form of the same cue.
  return clip.MakeMap({{"components", clip.MakeMap({{"SoundCue", clip.MakeMap({{"clip", clip}})}})}});
}

const ObjectKey SOUND("sound", &ExpandSound);
const Operation PLAY_SOUND("PlaySound", &SoundCue::PlaySound);

}  // namespace

STEELHOLD_REGISTER(SoundCue)

void SoundCue::PlaySound() {
  // Must come before the new sound replaces the handle, or an earlier loop could no longer be
  // ended from here.
  EndLoop();
  sound = SoundManager::Instance().Play(*clip);
}

void SoundCue::Validate(Validator& validator) const { validator.Require(clip, "a SoundCue needs a clip"); }

void SoundCue::WhenEnabled() {
  if (playsWhenEnabled) PlaySound();
}

void SoundCue::WhenDisabled() { EndLoop(); }

void SoundCue::EndLoop() {
  const Ref<AudioSourceWrapper> last = std::exchange(sound, nullptr);
  // A sound that does not loop is left to play to its end.
  if (last && last->Source().IsLooping()) SoundManager::Instance().StopSoundWithFade(last, fadeOutSeconds);
}

STEELHOLD_REGISTER(SoundButton)

void SoundButton::Validate(Validator& validator) const {
  validator.Require(clip && GetComponent<Button>(), "a SoundButton needs a clip, and a Button on its object");
}

void SoundButton::WhenCreated() {
  GetComponent<Button>()->OnClick.Subscribe(this, [this] { SoundManager::Instance().Play(*clip); });
}

}  // namespace game
