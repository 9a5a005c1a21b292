/*
 * Deals one explosion by finding the colliders in a sphere and giving each bullet taker its share
 * of damage, then a push.
 */
#include "combat/weapons/Blast.h"

#include "combat/interfaces/IAffectedByBullet.h"
#include "engine/physics/Physics.h"

namespace game {

void Blast::Deal(float damage, const Curve& damageCurve, BaseUnit* owner, bool isCritical) const {
  std::array<Collider*, EXPLODE_HIT_COLLIDERS_COUNT> hitAfterExplodeColliders;
  for (Collider* hit : Physics::OverlapSphere(centre, radius, mask, hitAfterExplodeColliders)) {
    auto* target = hit->GetComponent<IAffectedByBullet>();
    if (!target) continue;
    // With a radius of 4, an object 3 away reads the curve at 0.75. Distance runs to the object's
    // position, not to the collider's nearest point, so the ratio can pass 1.
    const float share = damageCurve.Evaluate(Distance(centre, hit->Object().Position()) / radius);
    target->BulletCollided(owner, share * damage, isCritical);
    target->Explode(force, centre, radius);
  }
}

}  // namespace game
