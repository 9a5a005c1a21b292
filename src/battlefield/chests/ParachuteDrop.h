#pragma once

#include "foundation/Prelude.h"

namespace game {

class BaseChest;
class Parashute;

/// How a chest comes down from the sky. Whoever drops chests keeps one.
struct ParachuteDrop {
  /// Lifts the chest from where it stands and lets it sway back down. It cannot be opened meanwhile.
  void Play(BaseChest& chest) const;

  /// Without one the chest comes down bare.
  Ref<Parashute> parachutePrefab;
  Vec3 parachuteAdditionalOffset = ZERO;
  /// Metres above the landing point.
  float flyAmplitude = 5;
  float respawnFlyDuration = 3;
  Curve flyCurve = Ease::Linear;
  /// Degrees, and swings in a second.
  float respawnRotationStrength = 30;
  int respawnRotationVibrato = 3;

  STEELHOLD_RECORD(ParachuteDrop, parachutePrefab, parachuteAdditionalOffset, flyAmplitude,
                   respawnFlyDuration, flyCurve, respawnRotationStrength, respawnRotationVibrato)
};

}  // namespace game
