/*
 * Turns one bolt into a chain of hits. BulletFired opens a BulletInfo for the chain, Follow waits
 * for the bullet's hit, and Jump, after a delay, fires a new bullet at the unit FindNextUnit picks
 * and follows that one too. The shared BulletInfo carries the jumps left and the units touched
 * from link to link.
 */
#include "combat/weapons/TeslaBulletController.h"

#include "combat/units/BaseCharacter.h"
#include "combat/weapons/Bullet.h"
#include "engine/physics/Physics.h"

namespace game {

STEELHOLD_REGISTER(TeslaBulletController)

void TeslaBulletController::Initialize(BaseCharacter& character) {
  BulletController::Initialize(character);
  liveChainsCount = chainsCount;
}

void TeslaBulletController::BulletFired(Bullet& bullet) {
  BulletController::BulletFired(bullet);
  // The chain copies the count now, so a later SetChainsCount changes only bolts fired after it.
  Follow(bullet, std::make_shared<BulletInfo>(BulletInfo{liveChainsCount, percentOfDamageInChain}));
}

void TeslaBulletController::Follow(Bullet& bullet, const std::shared_ptr<BulletInfo>& info) {
  // Hit or miss, the bullet's next flight is no part of this chain.
  bullet.OnDestroy.Subscribe(this, [this](Bullet& spent) {
    spent.OnHit.Unsubscribe(this);
    spent.OnDestroy.Unsubscribe(this);
  });
  bullet.OnHit.Subscribe(this, [this, info](Bullet& hitting, IAffectedByBullet* target, Collider& collider) {
    hitting.OnHit.Unsubscribe(this);
    if (!target) return;
    info->affectedUnits.push_back(IdentityOf(*target));
    // With 2 jumps and a factor of 0.5, a bolt of 100 damage hits for 100, 50 and 25; the third
    // hit finds no jumps left.
    if (info->lostCount <= 0) return;

    const auto* character = dynamic_cast<const BaseCharacter*>(target);
    const Link link{character ? character->GetCenterUnitPosition() : hitting.Object().Position(),
                    hitting.Damage(), hitting.BulletRange(), collider};
    After(delayToFire, this, [this, link, info] { Jump(link, info); }).OnRealTime();
  });
}

void TeslaBulletController::Jump(const Link& from, const std::shared_ptr<BulletInfo>& info) {
  info->lostCount--;
  const BaseCharacter* next = FindNextUnit(from.origin, *info);
  if (!next || !connectedCharacter) return;
  Bullet* bullet = FireBullet(from.origin, next->GetCenterUnitPosition() - from.origin, *connectedCharacter,
                              from.damage * info->percentOfDamage, false, from.range, scatterAngle);
  if (!bullet) return;
  // The new bullet starts at the target just hit and could otherwise strike it again.
  if (from.collider) bullet->AddObjectForIgnore(*from.collider);
  Follow(*bullet, info);
}

BaseCharacter* TeslaBulletController::FindNextUnit(Vec3 origin, const BulletInfo& info) const {
  const auto& affected = info.affectedUnits;
  BaseCharacter* nearest = nullptr;
  std::array<Collider*, MAX_CANDIDATES> buffer;
  // At most MAX_CANDIDATES colliders come back, and those of units already touched count towards
  // that limit.
  for (Collider* hit :
       Physics::OverlapSphere(origin, checkNextUnitRadius, checkMask, buffer, Triggers::Skip)) {
    auto* unit = hit->GetComponent<BaseCharacter>();
    if (!unit || std::find(affected.begin(), affected.end(), unit->Identity()) != affected.end()) continue;
    if (!nearest || SqrLength(unit->Position() - origin) < SqrLength(nearest->Position() - origin))
      nearest = unit;
  }
  return nearest;
}

}  // namespace game
