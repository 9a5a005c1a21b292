/*
 * Applies fire damage: Scorch hits its targets at once and starts a PoisonFlame on those that are
 * units, which then ticks on its own timer. A finished flame only marks itself, and EachFrame
 * removes it. The flames sit in a list because each timer holds its flame's address, and list
 * nodes do not move.
 */
#include "combat/weapons/PoisonFlame.h"

#include "combat/components/UnitEffectsController.h"
#include "combat/units/BaseCharacter.h"
#include "engine/physics/Collider.h"

namespace game {

STEELHOLD_REGISTER(Burns)

PoisonFlame::PoisonFlame(BaseUnit& affectedUnit, Ref<BaseCharacter> owner, int count, float damage,
                         float durationBetweenPoisons)
    : affectedUnit(affectedUnit),
      owner(owner),
      count(count),
      damage(damage),
      durationBetweenPoisons(durationBetweenPoisons) {
  timer.Start(durationBetweenPoisons, {this, &PoisonFlame::Tick});
}

void PoisonFlame::Tick() {
  if (affectedUnit) affectedUnit->BulletCollided(owner.Get(), damage, false);
  // A count of 3 gives ticks after one, two and three intervals; a count of 0 still gives one, as
  // the check follows the damage.
  if (--count > 0 && affectedUnit) return timer.Start(durationBetweenPoisons, {this, &PoisonFlame::Tick});
  // Erasing the flame here would destroy the timer whose callback is running.
  isCompleted = true;
  if (affectedUnit)
    affectedUnit->UnitEffectsController().RemoveEffect(UnitEffectType::Fire, true, owner.Identity());
}

void Burns::Scorch(std::span<Collider* const> colliders, const Pass& pass) {
  for (const Collider* collider : colliders) {
    auto* target = collider->GetComponent<IAffectedByBullet>();
    if (!target) continue;
    bool isCritical = false;
    const float damage = pass.owner ? pass.owner->GetDamage(isCritical) : pass.orphanedDamage;
    target->BulletCollided(pass.owner.Get(), damage, isCritical);

    auto* unit = dynamic_cast<BaseUnit*>(target);
    if (!unit) continue;
    // The burn keeps this one figure for all its ticks, even if the owner's damage changes later.
    const float burnDamage = pass.owner ? pass.owner->Damage() : pass.orphanedDamage;
    poisonFlames.emplace_back(*unit, pass.owner, pass.poisonsCount, burnDamage, pass.timeBetweenPoisonFlame);
    unit->UnitEffectsController().TryCreateEffect(UnitEffectType::Fire, pass.effect, true,
                                                  pass.owner.Identity(), true);
  }
}

void Burns::EachFrame() {
  poisonFlames.remove_if([](const PoisonFlame& flame) { return flame.IsCompleted(); });
}

}  // namespace game
