// Forwards haptic pulses to the first device that can rumble: a phone's vibrator, or a game pad.

#include <SDL.h>

#include <memory>

#include "engine/audio/Haptics.h"
#include "engine/core/Global.h"
#include "engine/scene/Application.h"

namespace engine {
namespace {

// Opens haptic device 0 in an opening-phase task, when a player is present, and plays each
// `Haptics::OnPulse` on it. The subscription follows a successful rumble set-up, so `Play` has a
// device to work on. The destructor closes the device by hand, since the member would otherwise
// outlive the subsystem that it belongs to. Durations go to SDL in milliseconds: 0.25 seconds
// becomes 250.
class Rumbler : public Tracked {
 public:
  Rumbler() : isOpen(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {}
  ~Rumbler() override {
    device.reset();
    if (isOpen) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  }

  void FindDevice() {
    if (isOpen && SDL_NumHaptics() > 0) device.reset(SDL_HapticOpen(0));
    if (device && SDL_HapticRumbleInit(device.get()) == 0) Haptics::OnPulse.Subscribe(this, &Rumbler::Play);
  }

 private:
  void Play(HapticPulse pulse) {
    if (pulse.strength > 0) {
      SDL_HapticRumblePlay(device.get(), pulse.strength, static_cast<Uint32>(pulse.seconds * 1000));
    } else {
      SDL_HapticRumbleStop(device.get());
    }
  }

  bool isOpen;
  std::unique_ptr<SDL_Haptic, void (*)(SDL_Haptic*)> device{nullptr, &SDL_HapticClose};
};

Global<Rumbler> rumbler;

const FrameTask FIND_DEVICE(Phase::Opening, [] {
  if (Application::Current().Options().isInteractive) rumbler->FindDevice();
});

}  // namespace
}  // namespace engine
