/*
 * Plays sounds on two levels: each source keeps its own clock, and the mixer lets a device channel
 * follow it where there is one. `Play` marks the source as started and hands it to the mixer,
 * whose update in every sound phase moves it on. `Stop` only resets the source, and the mixer
 * notices on its next update. Game code therefore sees the same positions with or without a
 * device.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/SoundDevice.h"
#include "engine/core/Global.h"
#include "engine/core/Time.h"
#include "engine/scene/Application.h"

namespace engine {

/// Advances every playing source, and has the device follow them if there is one.
class Mixer : public Tracked {
 public:
  void OpenDevice() {
    device = SoundDevice::Open();
    if (device)
      Application::OnPaused.Subscribe(this, [this](bool isPaused) { device->SetSuspended(isPaused); });
  }

  void Restart(AudioSource& source) {
    // The old entry is emptied but not erased, since it may still hold a channel, which the next
    // `Update` stops. The new entry starts without one.
    for (Playing& earlier : playing) {
      if (earlier.source == Ref(source)) earlier.source = nullptr;
    }
    playing.push_back({source});
  }

  void Update() {
    for (Playing& sound : playing) Advance(sound);
    std::erase_if(playing, [](const Playing& sound) { return !sound.source; });
  }

 private:
  struct Playing {
    Ref<AudioSource> source;
    std::optional<SoundDevice::Channel> channel;
  };

  void Advance(Playing& sound) {
    // The sound was cut short or its source is gone, so the channel is silenced at once. A sound
    // that ends by itself is released below, and may ring out.
    if (!sound.source || !sound.source->isStarted) {
      if (sound.channel) device->Stop(*sound.channel);
      sound = {};
      return;
    }
    // The device comes before the clock: a sound that does not loop may only start at position 0,
    // which the first step leaves behind.
    if (device) MakeHeard(sound);
    sound.source->Advance(Time::RealDelta());
    if (sound.source->isStarted) return;
    if (sound.channel) device->Release(*sound.channel);
    sound = {};
  }

  void MakeHeard(Playing& sound) {
    const AudioSource& source = *sound.source;
    const SoundDevice::Settings settings{.volume = source.isMuted ? 0 : source.volume,
                                         .pitch = source.pitch,
                                         .isLooping = source.isLooping,
                                         .isPaused = source.isPaused || source.pitch <= 0};
    if (sound.channel) {
      device->Update(*sound.channel, settings);
    } else if (source.isLooping || source.position == 0) {
      // A loop may join late; a single sound is heard from its start or not at all.
      sound.channel = device->Start(*source.clip, source.position, settings);
    }
  }

  std::unique_ptr<SoundDevice> device;
  std::vector<Playing> playing;
};

namespace {

Global<Mixer> mixer;

const FrameTask OPEN_DEVICE(Phase::Opening, [] {
  if (Application::Current().Options().isInteractive) mixer->OpenDevice();
});
const FrameTask UPDATE_SOUNDS(Phase::Sound, [] { mixer->Update(); });

}  // namespace

STEELHOLD_REGISTER(AudioSource)

void AudioSource::Play() {
  Stop();
  if (!clip || !IsEnabled() || !Object().IsActive()) return;
  isStarted = true;
  mixer->Restart(*this);
}

void AudioSource::Stop() {
  isStarted = isPaused = false;
  position = 0;
}

void AudioSource::SetClip(Ref<AudioClip> newClip) {
  // Setting the same clip again leaves it playing.
  if (std::exchange(clip, newClip) != newClip) Stop();
}

void AudioSource::WhenEnabled() {
  if (playsWhenEnabled) Play();
}

void AudioSource::WhenDisabled() { Stop(); }

void AudioSource::Advance(float seconds) {
  if (isPaused || pitch <= 0) return;
  const float length = clip->Length(), reached = position + seconds * pitch;
  if (isLooping) {
    position = Repeat(reached, length);
  } else if (reached < length || position == 0) {
    // The first step stops at the end instead of passing it. A clip of 0.01 seconds in a frame of
    // 0.016 thus shows 0.01 for one frame, and stops in the next.
    position = std::min(reached, length);
  } else {
    Stop();
  }
}

}  // namespace engine
