#pragma once

#include "engine/audio/Haptics.h"
#include "foundation/core/Singleton.h"

namespace game {

/// Plays haptic pulses, drops those that follow too soon in game time, and keeps the player's vibration
/// switch. Every scene has one, in shell/Managers; until the first exists nothing plays.
class HapticsManager : public Singleton<HapticsManager> {
 public:
  static bool IsHapticEnable() { return state->isHapticEnabledCached; }
  /// Stops any running pulse, and stores the switch.
  static void SetHapticEnable(bool isEnabled);

  static void Haptic(HapticKind hapticType);
  /// Asks for a pulse every `delay` seconds of game time, until it is stopped by the same id.
  static void HapticLoop(HapticKind hapticType, float delay, TweenId id);
  static void StopHapticLoop(TweenId id);

 protected:
  void WhenCreated() override;
  void EachFrame() override;

 private:
  struct State {
    /// Seconds since the last pulse.
    float currentDelay;
    bool isHapticEnabledCached;
  };
  static inline Global<State> state;

  float minDelayBetweenTaptic = 0;

  STEELHOLD_FIELDS(HapticsManager, Singleton, minDelayBetweenTaptic)
};

}  // namespace game
