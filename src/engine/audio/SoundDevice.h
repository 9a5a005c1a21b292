#pragma once

#include <future>
#include <map>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

/// The loudspeaker, through OpenAL; the mixer owns it. It synthesises every clip on a worker thread as it
/// opens, so no frame waits for one. A sound that it cannot start is simply not heard.
class SoundDevice {
 public:
  /// One of the sounds that can be heard at once.
  using Channel = std::size_t;

  struct Settings {
    float volume = 1, pitch = 1;
    bool isLooping = false, isPaused = false;
  };

  /// The open device and its current context.
  struct Connection;

  /// Null when the machine has no sound.
  static std::unique_ptr<SoundDevice> Open();
  explicit SoundDevice(std::unique_ptr<Connection> connection);
  ~SoundDevice();
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;

  /// Nothing while the clip is still being made, when all channels are busy, or when the same clip has only
  /// just begun: a volley is heard as one shot, not as one many times as loud.
  std::optional<Channel> Start(const AudioClip& clip, float position, const Settings& settings);
  void Update(Channel channel, const Settings& settings);
  void Stop(Channel channel);
  /// Gives the channel up, and lets what is left of its sound ring out.
  void Release(Channel channel);
  void SetSuspended(bool isSuspended);

 private:
  using Samples = std::vector<std::int16_t>;

  struct LoadedClip {
    std::future<Samples> samples;
    unsigned buffer = 0;
    float lastStart = -1;
  };
  struct ChannelState {
    unsigned source = 0;
    float detune = 1;
    bool isTaken = false, isPaused = false;
  };

  void SynthesiseAllClips();
  static bool Upload(LoadedClip& clip);
  std::optional<Channel> FreeChannel() const;

  std::unique_ptr<Connection> connection;
  std::vector<ChannelState> channels;
  std::map<Id, LoadedClip> clips;
  std::jthread synthesiser;
};

}  // namespace engine
