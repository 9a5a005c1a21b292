/*
 * Drops volleys of mines by distance walked, and a last set on death. Landing arms it, EachFrame
 * adds up the distance until the random stretch is used up, and ThrowVolley schedules the throws.
 * Each mine comes from the pool and flies a curve before it is armed.
 */
#include "level/enemies/EnemySapperComponent.h"

#include "battlefield/traps/Mine.h"
#include "combat/weapons/Arc.h"

namespace game {

STEELHOLD_REGISTER(EnemySapperComponent)

void EnemySapperComponent::Validate(Validator& validator) const {
  validator.Require(minePrefab && minesSpawnPlace, "a sapper needs a minePrefab and a minesSpawnPlace");
  validator.Require(mineSpeed > 0 && distanceToThrowMines.minValue > 0,
                    "a sapper needs a mineSpeed and a distanceToThrowMines");
}

void EnemySapperComponent::Initialize(Enemy& enemy) {
  EnemyComponent::Initialize(enemy);
  canDropMines = false;
  StartNextStretch();
}

void EnemySapperComponent::OnParachuteLand() {
  canDropMines = true;
  // Starts the measure at the landing spot, so the way down doesn't count as walking.
  previousPosition = Object().Position();
}

void EnemySapperComponent::EachFrame() {
  if (!canDropMines) return;
  const Vec3 position = Object().Position();
  passedDistance += Distance(std::exchange(previousPosition, position), position);
  if (passedDistance < currentDistanceToThrowMines) return;
  ThrowVolley();
  StartNextStretch();
}

void EnemySapperComponent::Kill() {
  for (const Vec3& offset : deathMinesOffsets) ThrowMine(Object().ToWorldPoint(offset));
  canDropMines = false;
}

void EnemySapperComponent::StartNextStretch() {
  passedDistance = 0;
  currentDistanceToThrowMines = distanceToThrowMines.RandomValue();
}

void EnemySapperComponent::ThrowVolley() {
  for (int i = 0; i < minesCount; i++) {
    const float behind = throwBackwardOffset * static_cast<float>(i + 1);
    After(delayBetweenThrows * static_cast<float>(i), this, [this, behind] {
      // The position is read when the throw happens, not when the volley starts. With 3 mines, an
      // offset of 2 and a delay of 0.5, they go 2, 4 and 6 m behind it at 0, 0.5 and 1 s.
      ThrowMine(Object().Position() - Object().Forward() * behind);
    }).OnRealTime();
  }
}

void EnemySapperComponent::ThrowMine(Vec3 destination) {
  const Vec3 start = minesSpawnPlace->Position();
  Mine& mine = Pool::Take(*minePrefab, {start, NO_ROTATION});
  mine.SetCanExplode(false);
  // The time comes from the straight distance: 6 m at a speed of 3 takes 2 s, however high the
  // curve.
  FollowPath(mine.Object(), HopPath(start, destination, yControlPointOffset),
             Distance(start, destination) / mineSpeed, PathType::CubicBezier)
      .SetEase(Ease::Linear)
      .OnComplete(mine, [&mine] { mine.SetCanExplode(true); });
}

}  // namespace game
