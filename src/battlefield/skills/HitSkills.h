#pragma once

// The skills that act on whom the character's shots damage. They hear of a hit before it lands. The damage
// that they deal themselves sets off no skill.

#include "combat/effects/EffectGenerateInfo.h"
#include "combat/skills/BaseSkillSettings.h"

namespace game {

/// Each hit slows its victim until `duration` seconds after the latest one.
class SlowingBulletSkillSettings : public BaseSkillSettings {
 public:
  std::unique_ptr<Skill> CreateSkill(BaseCharacter& character) const override;
  std::string GetDescriptionTextByPatten(const std::string& pattern) const override { return pattern; }

  /// The share of its speed that the victim keeps, for each stack.
  float moveSpeedMultiplayer = 1;
  float duration = 0;
  bool canStack = false;
  int maxStacksAmount = 1;
  EffectGenerateInfo effectGenerateInfo;

  STEELHOLD_FIELDS(SlowingBulletSkillSettings, BaseSkillSettings, moveSpeedMultiplayer, duration, canStack,
                   maxStacksAmount, effectGenerateInfo)
};

/// Each hit starts a poison of its own.
class PoisonBulletSkillSettings : public BaseSkillSettings {
 public:
  std::unique_ptr<Skill> CreateSkill(BaseCharacter& character) const override;
  std::string GetDescriptionTextByPatten(const std::string& pattern) const override;

  /// The share of the hit's damage that each tick deals.
  float poisonDamagePercent = 0;
  float delayBetweenPoison = 0;
  int poisonsCount = 0;
  EffectGenerateInfo poisonEffectGenerationInfo;

  STEELHOLD_FIELDS(PoisonBulletSkillSettings, BaseSkillSettings, poisonDamagePercent, delayBetweenPoison,
                   poisonsCount, poisonEffectGenerationInfo)
};

/// A hit may kill outright. A boss takes a multiple of the damage instead.
class OneShotBulletSkillSettings : public BaseSkillSettings {
 public:
  std::unique_ptr<Skill> CreateSkill(BaseCharacter& character) const override;
  std::string GetDescriptionTextByPatten(const std::string& pattern) const override;

  float oneShotChance = 0;
  float bossDamageMultiplayer = 8;
  EffectGenerateInfo effectGenerateInfo;

  STEELHOLD_FIELDS(OneShotBulletSkillSettings, BaseSkillSettings, oneShotChance, bossDamageMultiplayer,
                   effectGenerateInfo)
};

/// A killing hit freezes everyone near its victim.
class FreezingBulletSkillSettings : public BaseSkillSettings {
 public:
  std::unique_ptr<Skill> CreateSkill(BaseCharacter& character) const override;
  std::string GetDescriptionTextByPatten(const std::string& pattern) const override;

  float freezeRadius = 0;
  float duration = 0;
  LayerMask freezeLayerMask;
  EffectGenerateInfo freezeAreaEffectGenerationInfo;
  EffectGenerateInfo freezeUnitEffectGenerationInfo;

  STEELHOLD_FIELDS(FreezingBulletSkillSettings, BaseSkillSettings, freezeRadius, duration, freezeLayerMask,
                   freezeAreaEffectGenerationInfo, freezeUnitEffectGenerationInfo)
};

/// One hit in `eachBulletCounts` also damages everyone near its victim, the victim included.
class ExplodeBulletSkillSettings : public BaseSkillSettings {
 public:
  std::unique_ptr<Skill> CreateSkill(BaseCharacter& character) const override;
  std::string GetDescriptionTextByPatten(const std::string& pattern) const override;

  float explodeRadius = 0;
  float explodeDamageFactor = 0;
  LayerMask explodeLayerMask;
  int eachBulletCounts = 1;
  EffectGenerateInfo hitEffectGenerationInfo;

  STEELHOLD_FIELDS(ExplodeBulletSkillSettings, BaseSkillSettings, explodeRadius, explodeDamageFactor,
                   explodeLayerMask, eachBulletCounts, hitEffectGenerationInfo)
};

}  // namespace game
