#pragma once

// The skills that raise one of the character's own numbers for a time. A boost is taken back by the very
// amount that it added, whatever has happened to the number meanwhile.

#include "combat/effects/EffectGenerateInfo.h"
#include "combat/skills/BaseSkillSettings.h"

namespace game {

/// More damage until `duration` seconds after the character's latest kill.
class DamageUpAfterUnitDeadSkillSettings : public BaseSkillSettings {
 public:
  std::unique_ptr<Skill> CreateSkill(BaseCharacter& character) const override;
  std::string GetDescriptionTextByPatten(const std::string& pattern) const override;

  float duration = 0;
  float addedDamagePercent = 0;
  /// Kills then count only this many seconds apart, and not before as many have passed.
  bool hasCooldown = false;
  float cooldown = 0;
  /// The aura, and the mark.
  EffectGenerateInfo unitGenerateInfo;
  EffectGenerateInfo skillIconGenerateInfo;

  STEELHOLD_FIELDS(DamageUpAfterUnitDeadSkillSettings, BaseSkillSettings, duration, addedDamagePercent,
                   hasCooldown, cooldown, unitGenerateInfo, skillIconGenerateInfo)
};

/// Faster fire for as long as the character sees enough enemies.
class UpFireRateByUnitsCountSkillSettings : public BaseSkillSettings {
 public:
  std::unique_ptr<Skill> CreateSkill(BaseCharacter& character) const override;
  std::string GetDescriptionTextByPatten(const std::string& pattern) const override;

  int enemiesCountToFireRateUp = 0;
  float addedFireRatePercent = 0;
  /// The aura, and the mark.
  EffectGenerateInfo unitGenerateInfo;
  EffectGenerateInfo skillIconGenerateInfo;

  STEELHOLD_FIELDS(UpFireRateByUnitsCountSkillSettings, BaseSkillSettings, enemiesCountToFireRateUp,
                   addedFireRatePercent, unitGenerateInfo, skillIconGenerateInfo)
};

}  // namespace game
