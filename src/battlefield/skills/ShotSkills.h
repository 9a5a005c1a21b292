#pragma once

// The skills that add shots or change bullets. Those that change bullets need a weapon that raises
// `BulletController::OnBulletFired`, and do nothing with any other.

#include "combat/effects/EffectGenerateInfo.h"
#include "combat/skills/BaseSkillSettings.h"

namespace game {

/// A bullet may fly on through whatever it hits.
class ThroughBulletSkillSettings : public BaseSkillSettings {
 public:
  std::unique_ptr<Skill> CreateSkill(BaseCharacter& character) const override;
  std::string GetDescriptionTextByPatten(const std::string& pattern) const override { return pattern; }

  float chance = 0;
  Ref<EffectHandler> hitEffect;

  STEELHOLD_FIELDS(ThroughBulletSkillSettings, BaseSkillSettings, chance, hitEffect)
};

/// A shot may be repeated along the same line. A repeat is no new shot to the skills.
class ManyShotsSkillSettings : public BaseSkillSettings {
 public:
  std::unique_ptr<Skill> CreateSkill(BaseCharacter& character) const override;
  std::string GetDescriptionTextByPatten(const std::string& pattern) const override;

  float chance = 0;
  int additionalShotsCount = 0;
  float delayBetweenShots = 0;
  EffectGenerateInfo effectGenerateInfo;

  STEELHOLD_FIELDS(ManyShotsSkillSettings, BaseSkillSettings, chance, additionalShotsCount, delayBetweenShots,
                   effectGenerateInfo)
};

/// A shot may come with one at every other enemy in sight.
class ManyShotsInUnitsSkillSettings : public BaseSkillSettings {
 public:
  std::unique_ptr<Skill> CreateSkill(BaseCharacter& character) const override;
  std::string GetDescriptionTextByPatten(const std::string& pattern) const override;

  float chance = 0;
  EffectGenerateInfo effectGenerateInfo;

  STEELHOLD_FIELDS(ManyShotsInUnitsSkillSettings, BaseSkillSettings, chance, effectGenerateInfo)
};

/// A bullet's damage grows while it flies.
class BulletTimeGainSkillSettings : public BaseSkillSettings {
 public:
  std::unique_ptr<Skill> CreateSkill(BaseCharacter& character) const override;
  std::string GetDescriptionTextByPatten(const std::string& pattern) const override { return pattern; }

  /// The share of damage added, over the share of `bulletGainDuration` flown.
  Curve bulletGainCurve;
  float bulletGainDuration = 1;
  /// Travels with the bullet.
  EffectGenerateInfo bulletEffectGenerationInfo;

 protected:
  void Validate(Validator& validator) const override;

  STEELHOLD_FIELDS(BulletTimeGainSkillSettings, BaseSkillSettings, bulletGainCurve, bulletGainDuration,
                   bulletEffectGenerationInfo)
};

}  // namespace game
