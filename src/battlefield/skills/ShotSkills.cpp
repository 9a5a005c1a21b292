/*
 * Runs the skills that add shots to a character's own or change its bullets. Those that add shots
 * listen to the character's `OnShoot` and fire through its bullet controller, either at once or
 * later from `UpdateSkill`. Those that change bullets hook `OnBulletFired` when they are
 * constructed, and work on each bullet as it leaves. The settings are held by reference
 * throughout, so they must outlive the skills.
 */
#include "battlefield/skills/ShotSkills.h"

#include "battlefield/skills/SkillParts.h"
#include "combat/units/Gun.h"
#include "combat/weapons/Bullet.h"
#include "combat/weapons/BulletController.h"

namespace game {
namespace {

// The hook goes to the controller that the character has at this moment. If there is none, or it
// is of another type, the cast gives null and nothing is subscribed.
void HookBullets(const BaseCharacter& character, Callback<Bullet&> hook) {
  if (auto* gun = dynamic_cast<BulletController*>(character.BulletController()))
    gun->OnBulletFired.Subscribe(std::move(hook));
}

// Asks the character for damage again, so an extra shot does not copy the damage or critical
// result of the shot that caused it. The character must have a bullet controller.
void FireExtraShot(BaseCharacter& character, BaseUnit* target, Vec3 direction, float range) {
  bool isCritical = false;
  const float damage = character.GetDamage(isCritical);
  character.BulletController()->Fire(target, direction, damage, character, range, isCritical);
}

// Without a weapon the effect appears at the bullet controller, which must then exist.
void PlayMuzzleEffect(const BaseCharacter& character, const EffectGenerateInfo& effect) {
  if (character.Weapon()) {
    character.Weapon()->PlayFireEffect(effect);
  } else {
    effect.CreateAndPlayEffect(character.BulletController()->Object().Position());
  }
}

class ThroughBulletSkill final : public Skill {
 public:
  ThroughBulletSkill(const ThroughBulletSkillSettings& settings, BaseCharacter& character)
      : Skill(character) {
    // Rolls once for each bullet as it is fired, so a bullet gets both the flight through and the
    // hit effect, or neither.
    HookBullets(character, {this, [&settings](Bullet& bullet) {
                              if (!PassesChance(settings.chance)) return;
                              bullet.SetCanFlyThrough(true);
                              bullet.SetHitEffectPrefab(settings.hitEffect);
                            }});
  }
};

// `OnShoot` only queues the repeats. `UpdateSkill` fires them, each queued entry on its own clock,
// so the repeats of several shots can overlap.
class ManyShotsSkill final : public Skill {
 public:
  ManyShotsSkill(const ManyShotsSkillSettings& settings, BaseCharacter& character)
      : Skill(character), settings(settings) {
    character.OnShoot.Subscribe(this, &ManyShotsSkill::OnShoot);
  }

  void UpdateSkill(float deltaTime) override {
    // While the character is dead or has no controller the clocks stand still, and the queued
    // repeats wait.
    if (!attachedCharacter->IsAlive() || !attachedCharacter->BulletController()) return;
    // Nothing may be added to `repeats` during this walk, as that could invalidate the iterators.
    // It holds because an extra shot does not come back through `OnShoot`.
    for (auto shot = repeats.rbegin(); shot != repeats.rend(); ++shot) {
      // Each entry fires at most once in an update. With a delay of 0.1 and 2 additional shots,
      // they come about 0.1 and 0.2 seconds after the original.
      if ((shot->currentTime += deltaTime) < settings.delayBetweenShots) continue;
      shot->currentTime = 0;
      shot->lostShotsCount--;
      FireExtraShot(*attachedCharacter, shot->targetUnit.Get(), shot->fireRotation, shot->bulletRange);
      PlayMuzzleEffect(*attachedCharacter, settings.effectGenerateInfo);
    }
    // Spent entries go only after the walk, so that it never erases under its own iterators.
    std::erase_if(repeats, [](const ShotUpdateInfo& shot) { return shot.lostShotsCount <= 0; });
  }

 private:
  struct ShotUpdateInfo {
    Ref<BaseUnit> targetUnit;
    // The repeats still to be fired.
    int lostShotsCount;
    // The direction of the original shot. It is not aimed again, even if the target has moved
    // since.
    Vec3 fireRotation;
    float bulletRange;
    float currentTime = 0;
  };

  void OnShoot(BaseUnit* target, Vec3 direction, float bulletRange, bool) {
    if (PassesChance(settings.chance) && settings.additionalShotsCount > 0) {
      repeats.push_back({target, settings.additionalShotsCount, direction, bulletRange});
    }
  }

  const ManyShotsSkillSettings& settings;
  std::vector<ShotUpdateInfo> repeats;
};

// Answers a shot at once with one at each other visible enemy, so it keeps no state between shots.
class ManyShotsInUnitsSkill final : public Skill {
 public:
  ManyShotsInUnitsSkill(const ManyShotsInUnitsSkillSettings& settings, BaseCharacter& character)
      : Skill(character), settings(settings) {
    character.OnShoot.Subscribe(this, &ManyShotsInUnitsSkill::OnShoot);
  }

 private:
  void OnShoot(BaseUnit* target, Vec3, float bulletRange, bool) {
    // One roll decides for the whole volley, not for each enemy.
    if (!PassesChance(settings.chance)) return;
    BaseCharacter& character = *attachedCharacter;
    PlayMuzzleEffect(character, settings.effectGenerateInfo);
    const Vec3 muzzle = character.CheckBulletDirectionTransform().Position();
    for (const auto& enemy : CopyVisibleEnemies(character)) {
      // The original shot is already on its way to this one. When `target` is null, every living
      // visible enemy gets an extra shot.
      if (enemy.Get() == target) continue;
      // From the muzzle to the enemy's centre, at length 1: a muzzle at (0, 1, 0) and a centre at
      // (3, 1, 4) give (0.6, 0, 0.8).
      FireExtraShot(character, enemy.Get(), Normalized(character.GetCenterPositionForUnit(*enemy) - muzzle),
                    bulletRange);
    }
  }

  const ManyShotsInUnitsSkillSettings& settings;
};

// Follows each fired bullet and rewrites its damage on every update, from the damage it had at the
// start and the time it has flown.
class BulletTimeGainSkill final : public Skill {
 public:
  BulletTimeGainSkill(const BulletTimeGainSkillSettings& settings, BaseCharacter& character)
      : Skill(character), settings(settings) {
    HookBullets(character, {this, &BulletTimeGainSkill::Follow});
  }

  void UpdateSkill(float deltaTime) override {
    // Must come before the loop, which uses each bullet without checking that it is still there.
    std::erase_if(flying, [](const BulletGainModel& model) { return !model.bullet; });
    for (BulletGainModel& model : flying) {
      model.progress += deltaTime / settings.bulletGainDuration;
      // Reckoned from the initial damage, so the gains do not compound. With a duration of 2, half
      // a second adds 0.25 to the progress. Where the curve gives 0.4, a bullet of 50 then deals
      // 70.
      model.bullet->SetDamage(model.initialDamage * (1 + settings.bulletGainCurve.Evaluate(model.progress)));
    }
  }

 private:
  struct BulletGainModel {
    SpawnRef<Bullet> bullet;
    float initialDamage;
    float progress = 0;
  };

  void Follow(Bullet& bullet) {
    // A second record for the same bullet would take damage already raised as its initial damage.
    if (std::ranges::any_of(flying, [&](const auto& model) { return model.bullet.Get() == &bullet; })) return;
    flying.push_back({bullet, bullet.Damage()});
    // The effect ends with the flight, even if the skill is gone by then.
    const SpawnRef<EffectHandler> effect =
        settings.bulletEffectGenerationInfo.CreateAndPlayEffectUnder(bullet.Object());
    if (!effect) return;
    // Subscribed in the effect's name and not the skill's, so the end of the skill does not cut it
    // off. `handler` is the key to unsubscribe with, which comes first so that a later `OnDestroy`
    // of the same bullet does not run this again. The effect may be gone by then, hence the check.
    bullet.OnDestroy.Subscribe(*effect, [effect, handler = Ref(effect.Get())](Bullet& spent) {
      spent.OnDestroy.Unsubscribe(handler);
      if (effect) effect->Destroy();
    });
  }

  const BulletTimeGainSkillSettings& settings;
  std::vector<BulletGainModel> flying;
};

}  // namespace

STEELHOLD_REGISTER(ThroughBulletSkillSettings)
STEELHOLD_REGISTER(ManyShotsSkillSettings)
STEELHOLD_REGISTER(ManyShotsInUnitsSkillSettings)
STEELHOLD_REGISTER(BulletTimeGainSkillSettings)

std::unique_ptr<Skill> ThroughBulletSkillSettings::CreateSkill(BaseCharacter& character) const {
  return std::make_unique<ThroughBulletSkill>(*this, character);
}

std::unique_ptr<Skill> ManyShotsSkillSettings::CreateSkill(BaseCharacter& character) const {
  return std::make_unique<ManyShotsSkill>(*this, character);
}

std::string ManyShotsSkillSettings::GetDescriptionTextByPatten(const std::string& pattern) const {
  // The chance is a share, so 0.25 is shown as 25.
  return FillPattern(pattern, {chance * 100});
}

std::unique_ptr<Skill> ManyShotsInUnitsSkillSettings::CreateSkill(BaseCharacter& character) const {
  return std::make_unique<ManyShotsInUnitsSkill>(*this, character);
}

std::string ManyShotsInUnitsSkillSettings::GetDescriptionTextByPatten(const std::string& pattern) const {
  return FillPattern(pattern, {chance * 100});
}

std::unique_ptr<Skill> BulletTimeGainSkillSettings::CreateSkill(BaseCharacter& character) const {
  return std::make_unique<BulletTimeGainSkill>(*this, character);
}

void BulletTimeGainSkillSettings::Validate(Validator& validator) const {
  BaseSkillSettings::Validate(validator);
  // `UpdateSkill` divides by this duration.
  validator.Require(bulletGainDuration > 0, "the gain needs a duration");
}

}  // namespace game
