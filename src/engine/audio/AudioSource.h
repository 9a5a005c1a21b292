#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays one clip at a time, in real time and the same from anywhere in the world. It behaves alike with
/// and without a sound device: the position advances, and returns to 0 at the end. Disabling it stops it.
class AudioSource : public Component {
 public:
  /// From the beginning. Without a clip, or while disabled, nothing happens.
  void Play();
  void Stop();
  /// Holds the position until `Resume`, `Play` or `Stop`.
  void Pause() { isPaused = true; }
  void Resume() { isPaused = false; }
  /// False while paused.
  bool IsPlaying() const { return isStarted && !isPaused; }
  /// Seconds into the clip. However short the clip, it is above 0 for at least one frame.
  float PlayPosition() const { return position; }

  const Ref<AudioClip>& Clip() const { return clip; }
  /// A different clip stops what is playing.
  void SetClip(Ref<AudioClip> newClip);
  bool IsLooping() const { return isLooping; }
  void SetLooping(bool looping) { isLooping = looping; }
  float Volume() const { return volume; }
  /// Kept within 0..1.
  void SetVolume(float newVolume) { volume = Clamp01(newVolume); }
  /// The playing speed. At 0 or below, the sound stands still.
  float Pitch() const { return pitch; }
  void SetPitch(float newPitch) { pitch = newPitch; }
  /// A muted source plays on unheard.
  bool IsMuted() const { return isMuted; }
  void SetMuted(bool muted) { isMuted = muted; }

 protected:
  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  friend class Mixer;

  void Advance(float seconds);

  Ref<AudioClip> clip;
  bool isLooping = false;
  bool isMuted = false;
  bool playsWhenEnabled = false;
  float volume = 1;
  float pitch = 1;

  float position = 0;
  bool isStarted = false;
  bool isPaused = false;

  STEELHOLD_FIELDS(AudioSource, Component, clip, isLooping, isMuted, playsWhenEnabled, volume, pitch)
};

}  // namespace engine
