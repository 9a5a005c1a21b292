#pragma once

#include "foundation/audio/SoundConfig.h"

namespace engine {
class AudioSource;
}

namespace game {

/// One playing sound, on an object of its own that the `SoundManager` destroys when it ends. Callers keep a
/// `Ref` to it as a handle, and control it through the manager.
class AudioSourceWrapper : public Component {
 public:
  SoundType TypeOfSound() const { return typeOfSound; }
  const AudioSource& Source() const { return *source; }
  bool IsValid() const { return static_cast<bool>(source); }
  /// A sound that loops, or that never advanced, is never done.
  bool IsDone() const;

 protected:
  void Validate(Validator& validator) const override;

 private:
  friend class SoundManager;

  void Initialize(const SoundConfig& config, Callback<AudioSourceWrapper&> finishCallback);
  void CustomUpdate();
  void Pause(std::string_view reason);
  void Unpause(std::string_view reason);
  void Mute(std::string_view reason);
  void Unmute(std::string_view reason, bool isSwitchOn);

  Ref<AudioSource> source;

  Callback<AudioSourceWrapper&> finishPlayCallback;
  SoundType typeOfSound = SoundType::Common;
  bool didStart = false;
  std::vector<std::string> mutedReasons;
  std::vector<std::string> pausedReasons;

  STEELHOLD_FIELDS(AudioSourceWrapper, Component, source)
};

}  // namespace game
