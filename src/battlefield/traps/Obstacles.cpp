/*
 * Runs obstacles that units walk into: a swamp that alters enemies' speed and fire rate, a wire
 * that hurts those inside, a zone that drops bombs and a trip wire that sets off mines. In the
 * first two, a unit joins the list through `Admit` and leaves through `Release`, which calls
 * `LetGo`, whether it walked out, fell or the obstacle stopped. Those two wear down with the units
 * inside, while the others count explosions. `StartWork` resets the state and opens the zone, and
 * `StopWork` closes it.
 */
#include "battlefield/traps/Obstacles.h"

#include "battlefield/traps/Mine.h"
#include "combat/weapons/Bullet.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Label.h"
#include "foundation/animation/BaseAnimation.h"
#include "foundation/core/Extensions.h"
#include "foundation/scene/Relays.h"
#include "level/bars/BaseUiHealthBar.h"
#include "level/enemies/Enemy.h"

namespace game {
namespace {

BaseUnit* LivingUnitOf(const Collider& collider) {
  auto* unit = collider.GetComponent<BaseUnit>();
  return unit && unit->IsAlive() ? unit : nullptr;
}

}  // namespace

STEELHOLD_REGISTER(BaseObstacle)
STEELHOLD_REGISTER(WearingObstacle)
STEELHOLD_REGISTER(SwampObstacle)
STEELHOLD_REGISTER(WireObstacle)
STEELHOLD_REGISTER(BombTriggerObstacle)
STEELHOLD_REGISTER(GrenadeStretchingObstacle)

void BaseObstacle::Vanish() {
  Pool::Return(*this);
  Killed();
}

BaseUnit* WearingObstacle::Admit(const Collider& collider) {
  BaseUnit* unit = LivingUnitOf(collider);
  // Null also for a unit that is already inside, so that a repeated entry does not apply the
  // effect twice.
  if (!unit || std::ranges::find(enteredUnits, Ref(unit)) != enteredUnits.end()) return nullptr;
  enteredUnits.emplace_back(unit);
  return unit;
}

// The argument has to be a copy: `ReleaseAll` passes the list's last element, which the erase
// would otherwise pull from under it. A unit that is not on the list gets no `LetGo`, so a second
// exit changes nothing.
void WearingObstacle::Release(Ref<BaseUnit> unit) {
  if (std::erase(enteredUnits, unit) > 0) LetGo(unit.Get());
}

void WearingObstacle::ReleaseFallen() {
  // Backwards, because `Release` shortens the list during the loop.
  for (std::size_t i = enteredUnits.size(); i-- > 0;) {
    const Ref<BaseUnit> unit = enteredUnits[i];
    if (!unit || !unit->IsAlive() || !unit->Object().IsActive()) Release(unit);
  }
}

void WearingObstacle::ReleaseAll() {
  while (!enteredUnits.empty()) Release(enteredUnits.back());
}

// ---- Swamp

void SwampObstacle::Validate(Validator& validator) const {
  validator.Require(unitHealthBar && enterZone, "a swamp needs a health bar and a zone");
  validator.Require(health > 0 && fireRateCoefficient > 0, "health and fireRateCoefficient must be above 0");
}

void SwampObstacle::WhenCreated() {
  enterZone->OnEnter.Subscribe(this, &SwampObstacle::EnterZone_OnEnter);
  enterZone->OnExit.Subscribe(this, [this](Collider& other) { Release(other.GetComponent<BaseUnit>()); });
  unitHealthBar->Initialize(*this);
}

void SwampObstacle::StartWork() {
  currentHealthPoint = health;
  enterZone->Object().SetActive(true);
}

void SwampObstacle::StopWork() {
  ReleaseAll();
  enterZone->Object().SetActive(false);
}

void SwampObstacle::EnterZone_OnEnter(Collider& other) {
  // `Admit` comes first, so a living unit that is no enemy still joins the list and wears the
  // swamp down, but keeps its speed and fire rate.
  auto* enemy = dynamic_cast<Enemy*>(Admit(other));
  if (!enemy) return;
  // Keeps the difference, not the old value, so that changes made by others in the meantime
  // survive when `LetGo` takes it off again. A fire rate of 2 with a coefficient of 0.5 stores -1:
  // it drops to 1 here and gains 1 on leaving.
  const CharacterDecreasedValues added{enemy->FireRate() * (fireRateCoefficient - 1),
                                       enemy->SpeedCoefficient() * (speedValueCoefficient - 1)};
  previousValuesByCharacter[enemy] = added;
  enemy->SetFireRate(enemy->FireRate() + added.fireRate);
  enemy->IncreaseSpeed(added.speedCoefficient);
  enemy->SetRunAnimatorMultiplier(speedValueCoefficient);
}

void SwampObstacle::LetGo(BaseUnit* unit) {
  auto* enemy = dynamic_cast<Enemy*>(unit);
  if (!enemy) return;
  const CharacterDecreasedValues added = previousValuesByCharacter[enemy];
  previousValuesByCharacter.Remove(enemy);
  enemy->SetFireRate(enemy->FireRate() - added.fireRate);
  enemy->IncreaseSpeed(-added.speedCoefficient);
  enemy->SetRunAnimatorMultiplier(1);
}

void SwampObstacle::EachFrame() {
  if (!IsAlive()) return;
  ReleaseFallen();
  // Each unit inside adds its share: at 10 a second, three units cost 0.6 in a frame of 0.02
  // seconds, and an empty swamp loses nothing.
  currentHealthPoint -= damageBySecond * Time::Delta() * static_cast<float>(enteredUnits.size());
  if (!IsAlive()) Vanish();
}

// ---- Wire

void WireObstacle::Validate(Validator& validator) const {
  validator.Require(wireHealthBar && enterCollider && stingersAnimation,
                    "a wire needs a health bar, a zone and spikes");
  validator.Require(maxHealthPointsCount > 0, "maxHealthPointsCount must be above 0");
}

void WireObstacle::WhenCreated() {
  enterCollider->OnEnter.Subscribe(this, &WireObstacle::EnterCollider_OnEnter);
  enterCollider->OnExit.Subscribe(this, [this](Collider& other) { Release(other.GetComponent<BaseUnit>()); });
}

void WireObstacle::WhenEnabled() { wireHealthBar->Initialize(*this); }

void WireObstacle::StartWork() {
  currentHealthPoint = maxHealthPointsCount;
  currentDelay = 0;
  enterCollider->Object().SetActive(true);
}

void WireObstacle::StopWork() {
  ReleaseAll();
  enterCollider->Object().SetActive(false);
}

void WireObstacle::EnterCollider_OnEnter(Collider& other) {
  if (Admit(other) && !stingersAnimation->IsShow()) stingersAnimation->Show();
}

void WireObstacle::LetGo(BaseUnit* /*unit*/) {
  // `Release` has already taken the unit off, so an empty list means that the last one left.
  if (enteredUnits.empty()) stingersAnimation->Hide();
}

void WireObstacle::EachFrame() {
  if (!IsAlive()) return;
  // Has to run before the hits, since the loop below uses its references unchecked.
  ReleaseFallen();
  // One clock for the whole wire, which runs even when it is empty: a unit that steps in just
  // before it is due is hit almost at once. It restarts from 0, so the excess over `damageDelay`
  // is dropped.
  currentDelay += Time::Delta();
  if (currentDelay <= damageDelay) return;
  currentDelay = 0;
  for (const auto& unit : enteredUnits) {
    unit->Hit(nullptr, damage, false);
    currentHealthPoint -= selfDamage;
  }
  if (!IsAlive()) Vanish();
}

// ---- Bomb trigger

void BombTriggerObstacle::Validate(Validator& validator) const {
  validator.Require(enterZone && bombBulletPrefab && bombBulletTransform && countText,
                    "a bomb trigger needs a zone, a bomb, a place to drop it from and a label");
  validator.Require(maxVolleysCount > 0, "maxVolleysCount must be above 0");
}

void BombTriggerObstacle::WhenCreated() {
  enterZone->OnEnter.Subscribe(this, &BombTriggerObstacle::EnterZone_OnEnter);
}

void BombTriggerObstacle::StartWork() {
  volleysCount = 0;
  enterZone->Object().SetActive(true);
  countText->Object().SetActive(true);
  UpdateCountText();
}

void BombTriggerObstacle::StopWork() {
  enterZone->Object().SetActive(false);
  countText->Object().SetActive(false);
}

void BombTriggerObstacle::UpdateCountText() {
  // With 3 volleys it reads 3/3, then 2/3 once the first bomb is gone.
  countText->SetText(FillPattern("{0}/{1}", {maxVolleysCount - volleysCount, maxVolleysCount}));
}

void BombTriggerObstacle::EnterZone_OnEnter(Collider& other) {
  const BaseUnit* unit = LivingUnitOf(other);
  if (!unit || !unit->CanShoot()) return;
  // Closed until `Bomb_OnDestroy` opens it again, so one bomb falls at a time.
  enterZone->Object().SetActive(false);
  Bullet& bomb = Pool::Take(
      *bombBulletPrefab, {bombBulletTransform->Position(), bombBulletPrefab->Object().Rotation(), &Object()});
  bomb.OnDestroy.Subscribe(this, &BombTriggerObstacle::Bomb_OnDestroy);
  bomb.Initialize(nullptr, false, false);
  bomb.Fire(-UP, damage, nullptr, 0);
  bomb.SetIsWithOwner(false);
  timeEffect.CreateAndPlayEffect();
}

void BombTriggerObstacle::Bomb_OnDestroy(Bullet& bomb) {
  bomb.OnDestroy.Unsubscribe(this);
  volleysCount++;
  UpdateCountText();
  if (volleysCount < maxVolleysCount) return enterZone->Object().SetActive(true);
  countText->Object().SetActive(false);
  Killed();
}

// ---- Trip wire

void GrenadeStretchingObstacle::Validate(Validator& validator) const {
  validator.Require(triggerCollisionChecker && !explodedMines.empty(), "a trip wire needs a zone and a mine");
}

void GrenadeStretchingObstacle::WhenCreated() {
  triggerCollisionChecker->OnEnter.Subscribe(this,
                                             &GrenadeStretchingObstacle::TriggerCollisionChecker_OnEnter);
}

void GrenadeStretchingObstacle::StartWork() {
  triggerCollisionChecker->Object().SetActive(true);
  // The last explosion switched them off, and an obstacle that is used again needs them back.
  GameObjectExtensions::SetActive(disabledObjectsAfterExplode, true);
}

void GrenadeStretchingObstacle::StopWork() { triggerCollisionChecker->Object().SetActive(false); }

void GrenadeStretchingObstacle::TriggerCollisionChecker_OnEnter(Collider& other) {
  if (!LivingUnitOf(other)) return;
  StopWork();
  // Set in full before the loop, because a mine without a delay explodes inside `Explode`, and
  // `Mine_OnExploded` then counts down while the loop still runs.
  neededExplodeMinesCount = static_cast<int>(explodedMines.size());
  for (const auto& mine : explodedMines) {
    mine->OnExploded.Subscribe(this, &GrenadeStretchingObstacle::Mine_OnExploded);
    mine->Explode();
  }
}

void GrenadeStretchingObstacle::Mine_OnExploded(Mine& mine) {
  mine.OnExploded.Unsubscribe(this);
  if (--neededExplodeMinesCount > 0) return;
  GameObjectExtensions::SetActive(disabledObjectsAfterExplode, false);
  Vanish();
}

}  // namespace game
