#pragma once

#include "combat/units/BasePlayer.h"

namespace engine {
class AudioClip;
}

namespace game {

class AttackArea;

/// A tower's gun. It sees only what is inside a sector around the way that it faces when it is initialised.
class AngledPlayer : public BasePlayer {
 public:
  void Initialize() override;
  void ChangeAngle(float newDeactivateAngle, bool isImmediate);
  void ChangeRadiusScale(float newRadiusScale);

  /// The half-angle of the sector.
  float DeactivateGunAngle() const { return deactivateGunAngle; }
  /// Its reach, as a multiple of what it was built with.
  float RadiusScale() const { return radiusScale; }

 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;

  bool IsInSector(Vec3 direction) const;

 private:
  float deactivateGunAngle = 90;
  Ref<AttackArea> attackArea;
  /// For a weapon whose shots make no sound of their own.
  Ref<AudioClip> shotSound;

  float radiusScale = 1;
  Vec3 forwardDirection = FORWARD;

  STEELHOLD_FIELDS(AngledPlayer, BasePlayer, deactivateGunAngle, attackArea, shotSound)
};

}  // namespace game
