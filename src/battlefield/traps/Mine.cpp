/*
 * Sets off charges and keeps track of fields of them. A touch or the timer goes through
 * `SetOffOnce`, which turns the collider off so that only the first of them counts, while an owner
 * calls `Explode` directly. After the delay `Detonate` deals the blast and raises `OnExploded`
 * last. A `MineField` takes its mines from the pool and crosses each off its list on that event,
 * until none is left.
 */
#include "battlefield/traps/Mine.h"

#include "combat/camera/CameraController.h"
#include "combat/units/BaseUnit.h"
#include "combat/weapons/Blast.h"
#include "engine/physics/Collider.h"
#include "foundation/haptics/HapticsManager.h"

namespace game {

STEELHOLD_REGISTER(Mine)
STEELHOLD_REGISTER(MineField)

void Mine::Validate(Validator& validator) const {
  validator.Require(collider && collider->IsTrigger(), "a mine needs a trigger as its collider");
  validator.Require(explosionRadius > 0, "explosionRadius must be above 0");
}

void Mine::WhenEnabled() {
  // `SetOffOnce` switched it off, and a mine that comes back from the pool has to be armed again.
  collider->SetEnabled(true);
  if (shouldDestroyAfterTime)
    forwardTimer.Start(destroyDelay.RandomValue(), {this, [this] { SetOffOnce(); }});
}

void Mine::WhenDisabled() {
  // A mine that is put away with its timer or delay still running must not go off later.
  forwardTimer.Stop();
  explodeDelayTween.Kill();
}

void Mine::WhenTriggerEntered(Collider& other) {
  if (canExplode && other.GetComponent<BaseUnit>()) SetOffOnce();
}

void Mine::SetOffOnce() {
  if (!collider->IsActiveAndEnabled()) return;
  collider->SetEnabled(false);
  Explode();
}

void Mine::Explode() {
  if (explodeDelay <= 0) return Detonate();
  preExplodeEffect.CreateAndPlayEffect(Object().Position());
  explodeDelayTween.Kill();
  explodeDelayTween = After(explodeDelay, this, &Mine::Detonate);
}

void Mine::Detonate() {
  const Blast blast{Object().Position(), explosionRadius, explosionForce, explosionLayerMask};
  HapticsManager::Haptic(HapticKind::LightImpact);
  blast.Deal(damage, damageCurve);
  explodeEffect.CreateAndPlayEffect(blast.centre);
  if (shouldShakeCamera) CameraController::TryShake(shakeTime, shakeAmplitude);
  if (shouldDeSpawnOnEnd) Pool::Return(*this);
  OnExploded.Raise(*this);
}

void MineField::Validate(Validator& validator) const {
  validator.Require(minePrefab && !positionForMines.empty(), "a mine field needs a mine and places for it");
}

std::vector<Vec3> MineField::GetPositionsForMines() const {
  std::vector<Vec3> positions = positionForMines;
  for (Vec3& position : positions) position = Object().ToWorldPoint(position);
  return positions;
}

void MineField::CreateMines() {
  for (const Vec3& position : GetPositionsForMines()) {
    Mine& mine = Pool::Take(*minePrefab, {position, NO_ROTATION, &Object()});
    mine.OnExploded.Subscribe(this, &MineField::Mine_OnExploded);
    existedMines.emplace_back(mine);
  }
}

void MineField::Mine_OnExploded(Mine& mine) {
  // The mine can come out of the pool again, and a subscription left on it would report that later
  // explosion here too.
  mine.OnExploded.Unsubscribe(this);
  std::erase(existedMines, Ref(mine));
  if (existedMines.empty()) OnAllMinesExploded.Raise();
}

}  // namespace game
