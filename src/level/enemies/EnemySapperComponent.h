#pragma once

#include "foundation/math/MinMax.h"
#include "level/enemies/EnemyComponent.h"

namespace game {

class Mine;

/// Makes its enemy throw mines behind it as it walks, once it has landed, and scatter more when it dies.
/// A mine is harmless while it flies.
class EnemySapperComponent : public EnemyComponent {
 public:
  void Initialize(Enemy& enemy) override;
  void OnParachuteLand() override;
  void Kill() override;

 protected:
  void Validate(Validator& validator) const override;
  void EachFrame() override;

 private:
  void StartNextStretch();
  void ThrowVolley();
  void ThrowMine(Vec3 destination);

  Ref<Mine> minePrefab;
  Ref<SceneObject> minesSpawnPlace;
  /// Metres walked between two volleys.
  MinMaxValue distanceToThrowMines;
  float mineSpeed = 0;
  int minesCount = 1;
  /// Real seconds.
  float delayBetweenThrows = 0;
  /// Metres behind the sapper for the first mine of a volley, and further for each of the others.
  float throwBackwardOffset = 0;
  float yControlPointOffset = 0;
  /// In the sapper's own space.
  std::vector<Vec3> deathMinesOffsets;

  bool canDropMines = false;
  Vec3 previousPosition = ZERO;
  float passedDistance = 0;
  float currentDistanceToThrowMines = 0;

  STEELHOLD_FIELDS(EnemySapperComponent, EnemyComponent, minePrefab, minesSpawnPlace, distanceToThrowMines,
                   mineSpeed, minesCount, delayBetweenThrows, throwBackwardOffset, yControlPointOffset,
                   deathMinesOffsets)
};

}  // namespace game
