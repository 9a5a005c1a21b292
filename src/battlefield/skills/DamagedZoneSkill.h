#pragma once

// The tower skill that burns its whole sector, and the embers that show it.

#include "combat/effects/EffectHandler.h"
#include "combat/skills/BaseSkillSettings.h"

namespace game {

/// The embers over a tower's damage zone. They fill whatever sector they are given at an even density.
class DamagedZoneEffect : public Component {
 public:
  static constexpr float REFERENCE_RADIUS = 3;
  static constexpr float REFERENCE_ARC = 50;

  void Initialize();
  void TryPlayEffect();
  void TryStopEffect();
  /// The arc is in degrees, and lies evenly about the parent's forward axis.
  void ChangeParticlesSize(float arc, float radius);

 protected:
  void Validate(Validator& validator) const override;

 private:
  Ref<EffectHandler> effectHandler;

  std::vector<float> startParticlesEmissions;

  STEELHOLD_FIELDS(DamagedZoneEffect, Component, effectHandler)
};

/// Every enemy that a tower sees takes steady damage. It needs a tower with a sector, an `AngledPlayer`.
class DamagedZoneSkillSettings : public BaseSkillSettings {
 public:
  std::unique_ptr<Skill> CreateSkill(BaseCharacter& character) const override;
  std::string GetDescriptionTextByPatten(const std::string& pattern) const override { return pattern; }

  float damageAmount = 0;
  float damageInterval = 0;
  Ref<DamagedZoneEffect> damagedZoneEffect;
  /// Otherwise the zone shows only while enemies are in it.
  bool isEffectPlayingAlways = false;

 protected:
  void Validate(Validator& validator) const override;

  STEELHOLD_FIELDS(DamagedZoneSkillSettings, BaseSkillSettings, damageAmount, damageInterval,
                   damagedZoneEffect, isEffectPlayingAlways)
};

}  // namespace game
