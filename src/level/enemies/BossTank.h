#pragma once

#include "level/enemies/Enemy.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace game {

class Bullet;

/// The tank boss. It walks its path like any enemy, but fires no ordinary shots: while anything is in reach
/// it runs a loop of artillery attacks, drawn by weight. Each shell is seen leaving the barrel and then falls
/// on a marked point, so the squad can step aside. Losing sight of everything cancels the shells not yet
/// fired.
class BossTank : public Enemy {
 public:
  static constexpr int BOSS_ATTACKS_COUNT = 3;
  static constexpr AnimatorKey DEATH_KEY{"Death"};
  static constexpr AnimatorKey TURRET_ATTACK_KEY{"TurretAttack"};

  /// A line towards the target, a row across it, a scatter around the tank, and the turret shot or the bomb.
  STEELHOLD_NESTED_ENUM(BossAttackType, VerticalAttack, HorizontalAttack, RectangleAttack, SpecialAttack);

  struct BossAttackWeight {
    BossAttackType bossAttackType = BossAttackType::VerticalAttack;
    float weight = 0;

    STEELHOLD_RECORD(BossAttackWeight, bossAttackType, weight)
  };

  struct MaterialToSwap {
    int index = 0;
    Ref<Material> material;

    STEELHOLD_RECORD(MaterialToSwap, index, material)
  };

  void Initialize() override;
  void Activate(BaseUnit& characterToAttack) override;
  void Deactivate(BaseUnit& characterToAttack) override;
  void Kill() override;

  virtual void ActivateBossAttack();
  virtual void DeactivateBossAttack();

 protected:
  void Validate(Validator& validator) const override;
  void EachPhysicsStep() override;
  void Engage(BaseUnit& /*target*/) override {}
  void ModelStartHiding() override;

 private:
  Routine AttackForever();
  Routine ChooseAttack();
  BossAttackType DrawAttackType() const;
  Routine VerticalAttack();
  Routine PointAttack(std::vector<Vec3> points);
  Routine SpecialAttack();
  std::vector<Vec3> RowAcrossTarget();
  std::vector<Vec3> ScatterAround() const;
  std::vector<Vec3> MeleePoints() const;

  void FireShell(Vec3 point);
  void FireForward();
  void LaunchSkywards(const Bullet& source, const SceneObject& muzzle);
  void DropOn(Vec3 point, const Bullet& source, float damage);
  void TurnTurret(SceneObject& part, Vec3 direction) const;
  void SetWreckSolid(bool isSolid);
  void Scorch();

  // Seconds: to the first attack, between attacks, and between the shells of one.
  float firstAttackDelay = 0;
  float attacksDelay = 0;
  float fireDelay = 0;
  /// Of these, the fourth is the special attack, and counts only if the tank has one.
  std::vector<BossAttackWeight> attackWeights;

  Ref<SceneObject> turret;
  float turretRotationSpeed = 0;
  Ref<EffectHandler> shootEffect;
  Ref<EffectHandler> targetEffect;
  Ref<Bullet> bullet;
  Ref<SceneObject> bulletPosition;
  /// The speed and the life of the shell that leaves the barrel.
  float bulletForce = 0;
  float bulletDestroyDelay = 0;
  /// When, and how high above its point, the falling shell appears.
  float bulletSpawnDelay = 0;
  float bulletSpawnHeight = 0;

  /// Offsets from the tank along the world's axes, shelled when the target is within the range.
  std::vector<Vec3> meleeAttackPoints;
  float meleeAttackRange = 0;
  int verticalAttacksCount = 0;
  /// An even count gives one shell less.
  int horizontalAttacksCount = 0;
  int rectangleAttacksCount = 0;
  /// Metres between the shells of a line or a row.
  float attacksOffset = 0;
  MinMaxVector3 randomAttackBorders;

  bool canUseForwardAttack = false;
  bool canUseBombAttack = false;
  Ref<SceneObject> specialTurret;
  float specialAttackDelay = 1;
  Ref<EffectHandler> specialAttackEffect;
  /// The vertical part of the forward shot's direction.
  float fireYRotation = -0.5f;
  Ref<Bullet> bombPrefab;
  Ref<SceneObject> bombStartPosition;
  float specialDamage = 0;

  std::vector<Ref<engine::Collider>> deathColliders;
  Ref<Renderer> meshRenderer;
  std::vector<MaterialToSwap> materialsToSwap;
  float materialSwapDelay = 0;

  RoutineHandle attackLoop;
  Vec3 nextShootRotation = ZERO;
  bool canRotateSmallTurret = false;

  STEELHOLD_FIELDS(BossTank, Enemy, firstAttackDelay, attacksDelay, fireDelay, attackWeights, turret,
                   turretRotationSpeed, shootEffect, targetEffect, bullet, bulletPosition, bulletForce,
                   bulletDestroyDelay, bulletSpawnDelay, bulletSpawnHeight, meleeAttackPoints,
                   meleeAttackRange, verticalAttacksCount, horizontalAttacksCount, rectangleAttacksCount,
                   attacksOffset, randomAttackBorders, canUseForwardAttack, canUseBombAttack, specialTurret,
                   specialAttackDelay, specialAttackEffect, fireYRotation, bombPrefab, bombStartPosition,
                   specialDamage, deathColliders, meshRenderer, materialsToSwap, materialSwapDelay)
};

}  // namespace game
