#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Event.h"

namespace engine {

STEELHOLD_ENUM(HapticKind, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact,
               RigidImpact, SoftImpact, None);

struct HapticPulse {
  /// 0..1.
  float strength = 0;
  float seconds = 0;
};

/// Short vibrations. The host forwards them to a device that has them; otherwise they are dropped.
class Haptics {
 public:
  /// Each pulse replaces the one that is running, so a pulse of no strength stops the device.
  static inline GlobalEvent<HapticPulse> OnPulse;

  static void Play(HapticKind kind);
  static void StopAll();
  /// On at first. While off, `Play` does nothing.
  static void SetEnabled(bool enabled);
};

}  // namespace engine
