#pragma once

#include <vector>

#include "combat/effects/EffectGenerateInfo.h"
#include "foundation/math/MinMax.h"
#include "foundation/timers/Timer.h"

namespace game {

/// A charge that a unit's touch, its own timer or its owner sets off. The layer of its trigger says whose
/// touch counts, and `explosionLayerMask` who is hurt. Its damage is nobody's, so no tower gets the credit.
class Mine : public Component {
 public:
  /// By then it is back in the pool.
  Event<Mine&> OnExploded;

  /// After `explodeDelay`, which starts over if it is already running.
  void Explode();
  /// Whether a touch sets it off. Its timer and `Explode` do not ask.
  bool CanExplode() const { return canExplode; }
  void SetCanExplode(bool isArmed) { canExplode = isArmed; }

 protected:
  void Validate(Validator& validator) const override;
  void WhenEnabled() override;
  void WhenDisabled() override;
  void WhenTriggerEntered(Collider& other) override;

 private:
  void SetOffOnce();
  void Detonate();

  float explodeDelay = 0;
  EffectGenerateInfo preExplodeEffect;
  EffectGenerateInfo explodeEffect;
  bool shouldDeSpawnOnEnd = true;
  Ref<Collider> collider;
  float damage = 0;
  float explosionForce = 0;
  float explosionRadius = 0;
  LayerMask explosionLayerMask;
  /// The share of the damage, by distance over radius.
  Curve damageCurve{std::vector<Curve::Key>{{.value = 1}}};
  bool shouldShakeCamera = false;
  float shakeTime = 0.1f;
  float shakeAmplitude = 1.5f;
  /// Whether it goes off by itself, `destroyDelay` seconds after it was laid.
  bool shouldDestroyAfterTime = false;
  MinMaxValue destroyDelay{8, 10};

  bool canExplode = true;
  Tween explodeDelayTween;
  ForwardTimer forwardTimer;

  STEELHOLD_FIELDS(Mine, Component, explodeDelay, preExplodeEffect, explodeEffect, shouldDeSpawnOnEnd,
                   collider, damage, explosionForce, explosionRadius, explosionLayerMask, damageCurve,
                   shouldShakeCamera, shakeTime, shakeAmplitude, shouldDestroyAfterTime, destroyDelay)
};

/// Lays mines at fixed points, and tells when the last of them has gone off.
class MineField : public Component {
 public:
  Event<> OnAllMinesExploded;

  void CreateMines();
  /// In the world.
  std::vector<Vec3> GetPositionsForMines() const;

 protected:
  void Validate(Validator& validator) const override;

 private:
  void Mine_OnExploded(Mine& mine);

  /// In the field's own space.
  std::vector<Vec3> positionForMines;
  Ref<Mine> minePrefab;

  std::vector<Ref<Mine>> existedMines;

  STEELHOLD_FIELDS(MineField, Component, positionForMines, minePrefab)
};

}  // namespace game
