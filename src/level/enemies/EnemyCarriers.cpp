/*
 * Brings enemies onto the field from two carriers and enters them in the running wave. Both
 * carriers take an enemy from the pool through BringIn and give it the rest of their own path
 * through RestOf. The horse releases one enemy at a time on a timer after it has landed, and its
 * whole load in Kill. The plane picks a path point for each group, flies a tween over those
 * points, drops a group at each waypoint, and dies once every group is out and no passenger is
 * left alive.
 */
#include "level/enemies/EnemyCarriers.h"

#include "combat/weapons/Arc.h"
#include "foundation/animation/BaseAnimation.h"
#include "foundation/core/Extensions.h"
#include "level/run/LevelManager.h"
#include "level/run/SaveBaseLevel.h"
#include "level/waves/WaveController.h"

namespace game {
namespace {

using Path = std::vector<Ref<SceneObject>>;

/// Never empty: beyond the end, it is the last point.
Path RestOf(const Path& path, int firstPoint) {
  // With 5 points, a firstPoint of 3 gives points 3 and 4, and 5 or more gives point 4 alone. The
  // path needs at least one point, or the start would fall before its beginning.
  return {path.begin() + std::min<std::ptrdiff_t>(firstPoint, std::ssize(path) - 1), path.end()};
}

/// A living enemy that grows from nothing. Without `isInstance` it comes down by parachute.
Enemy& BringIn(const Enemy& prefab, Vec3 position, const AnimationInfo& growth, bool isInstance) {
  Enemy& enemy = Pool::Take(prefab, {position, NO_ROTATION});
  enemy.Initialize();
  enemy.Respawn(isInstance);
  enemy.Model().SetLocalScale(ZERO);
  // The target size comes from the prefab, since the instance's own scale has just been set to
  // zero.
  growth.Scale(enemy.Model(), prefab.Model().LocalScale());
  return enemy;
}

WaveController& RunningWaves() { return LevelManager::Instance().CurrentLevel().WaveController(); }

bool AreAllSet(const std::vector<Ref<Enemy>>& kinds) {
  // The separate test for an empty list is needed because all_of is true for one, and a random
  // pick needs something to pick from.
  return !kinds.empty() &&
         std::ranges::all_of(kinds, [](const auto& kind) { return static_cast<bool>(kind); });
}

}  // namespace

// ---- The horse

STEELHOLD_REGISTER(EnemyTrojanHorse)

void EnemyTrojanHorse::Validate(Validator& validator) const {
  Enemy::Validate(validator);
  validator.Require(AreAllSet(randomEnemiesToSpawn) && spawnInterval.minValue > 0,
                    "a horse needs randomEnemiesToSpawn and a spawnInterval");
  validator.Require(spawnPlace && leftDoorTargetSpawnPoint && rightDoorTargetSpawnPoint &&
                        leftDoorAnimation && rightDoorAnimation,
                    "a horse needs a spawnPlace, and a landing point and an animation for each door");
  for (const EnemyOnDeath& load : enemiesOnDeath)
    validator.Require(load.enemyPrefab, "a load needs an enemyPrefab");
}

void EnemyTrojanHorse::Initialize() {
  Enemy::Initialize();
  RestartSpawnTimer();
  // Nothing is let out until OnParachuteLand sets canSpawn.
  shouldShoot = canSpawn = false;
}

void EnemyTrojanHorse::OnParachuteLand() {
  Enemy::OnParachuteLand();
  canSpawn = true;
}

void EnemyTrojanHorse::EachFrame() {
  Enemy::EachFrame();
  if (!canSpawn || !isAlive) return;
  spawnTimer += Time::Delta();
  if (spawnTimer < currentSpawnInterval) return;
  // Any time beyond the interval is dropped, so a long frame releases one enemy and not several.
  RestartSpawnTimer();
  ReleaseThroughDoor();
}

void EnemyTrojanHorse::Activate(BaseUnit& characterToAttack) {
  Enemy::Activate(characterToAttack);
  if (IsMainBase(characterToAttack)) KillInstant();
}

void EnemyTrojanHorse::Kill() {
  // The load goes first, so that it has joined the wave by the time the base class handles the
  // horse's death.
  for (const auto& [prefab, offset] : enemiesOnDeath) Release(*prefab, Object().ToWorldPoint(offset));
  Enemy::Kill();
  canSpawn = false;
}

void EnemyTrojanHorse::RestartSpawnTimer() {
  spawnTimer = 0;
  currentSpawnInterval = spawnInterval.RandomValue();
}

void EnemyTrojanHorse::ReleaseThroughDoor() {
  // One draw chooses both the landing point and the door, so the two match.
  const bool isLeft = Random().Range(0, 2) == 1;
  const SceneObject& landing = *(isLeft ? leftDoorTargetSpawnPoint : rightDoorTargetSpawnPoint);
  Release(*Extensions::RandomValue(randomEnemiesToSpawn), landing.Position());
  (isLeft ? leftDoorAnimation : rightDoorAnimation)->Play();
}

void EnemyTrojanHorse::Release(const Enemy& prefab, Vec3 landingPoint) {
  Enemy& enemy = BringIn(prefab, spawnPlace->Position(), scaleUnitsAnimationInfo, true);
  if (moveByPointsInfo) {
    // The released enemy takes over at the point that the horse is heading for, instead of walking
    // the path from its start.
    enemy.SetMovementByPoints(RestOf(moveByPointsInfo->points, moveByPointsInfo->currentPointIndex),
                              NO_CUSTOM_OFFSET);
  }
  RunningWaves().AddUnitToWave(enemy);
  Hop(enemy, landingPoint);
}

void EnemyTrojanHorse::Hop(Enemy& enemy, Vec3 landingPoint) const {
  // Remembered so that landing doesn't switch on the weapon of an enemy that could not shoot
  // before the hop. One that dies in the air is left switched off as well.
  const bool couldShoot = enemy.CanShoot();
  if (couldShoot) enemy.DisableShoot();
  const Tween hop = FollowPath(enemy.Object(), HopPath(enemy.Position(), landingPoint, yControlPointOffset),
                               moveUnitAnimation.duration, PathType::CubicBezier);
  moveUnitAnimation.Setup(hop).OnComplete(enemy, [&enemy, couldShoot] {
    if (couldShoot && enemy.IsAlive()) enemy.EnableShoot();
  });
}

// ---- The plane

STEELHOLD_REGISTER(LandingPlaneUnit)

void LandingPlaneUnit::Validate(Validator& validator) const {
  BaseUnit::Validate(validator);
  validator.Require(planeTransform && planeSpeed > 0, "a plane needs a planeTransform and a planeSpeed");
  validator.Require(!landingGenerationInfo.empty(), "a plane needs a group to drop");
  validator.Require(!healthSettings.canRespawn, "a plane must have canRespawn off");
  for (const LandingGenerationInfo& group : landingGenerationInfo) {
    // A group of 0 units may leave its list empty, as DropGroup then never picks from it. It still
    // adds a waypoint to the flight.
    validator.Require(group.unitsCount == 0 || AreAllSet(group.landingUnits), "a group needs landingUnits");
  }
}

void LandingPlaneUnit::WhenCreated() {
  BaseUnit::WhenCreated();
  planeTransform->SetActive(false);
}

void LandingPlaneUnit::Setup(Path points) {
  pathPoints = std::move(points);
  spawnedUnitsCount = 0;
  isAllSpawned = false;
  // Must come before Fly, which builds its waypoints from these indexes.
  ChooseLandingPoints();
  Fly();
}

void LandingPlaneUnit::ChooseLandingPoints() {
  const int lastPoint = static_cast<int>(pathPoints.size()) - 1;
  landingPointsIndexes.clear();
  for (const LandingGenerationInfo& group : landingGenerationInfo) {
    const int drawn = ToInt(group.minMaxPathFactor.RandomValue() * static_cast<float>(lastPoint));
    // Stops short of the last point so that the group has somewhere to walk. With 10 points a
    // factor of 1 draws 9, which is cut to 8. With a single point the limit would be -1, so the
    // outer max brings it back to 0.
    landingPointsIndexes.push_back(std::max(std::min(drawn, lastPoint - 1), 0));
  }
}

void LandingPlaneUnit::Fly() {
  planeTransform->SetLocalPosition({0, yOffsetForPlane, startMoveLocalZOffset});
  planeTransform->SetLocalRotation(NO_ROTATION);
  planeTransform->SetActive(true);

  std::vector<Vec3> waypoints;
  // Read after the local placement above, because the first leg is measured in world space from
  // where the plane starts.
  Vec3 reached = planeTransform->Position();
  float length = 0;
  for (const int index : landingPointsIndexes) {
    waypoints.push_back(pathPoints[index]->Position() + UP * yOffsetForPlane);
    // The exchange hands back the previous point while moving reached on to the new one, so each
    // leg is counted once. Legs of 30 and 20 at a planeSpeed of 10 make a flight of 5 seconds.
    length += Distance(std::exchange(reached, waypoints.back()), waypoints.back());
  }
  waypoints.push_back(reached + offsetForEndPoint);

  // An earlier flight must not go on moving the same transform or reporting its waypoints.
  flight.Kill();
  flight = FollowPath(*planeTransform, std::move(waypoints), length / planeSpeed, PathType::CatmullRom)
               .SetEase(planeFlyingCurve)
               .LookAhead()
               .OnWaypoint({this, &LandingPlaneUnit::ReachWaypoint})
               .OnComplete(this, [this] { planeTransform->SetActive(false); });
}

void LandingPlaneUnit::ReachWaypoint(int waypoint) {
  const auto groups = std::ssize(landingGenerationInfo);
  // Group numbers lag waypoint numbers by one. With 2 groups, waypoints 1 and 2 drop groups 0 and
  // 1, and waypoint 3 is the exit point, which drops nothing.
  if (waypoint < 1 || waypoint > groups) return;
  DropGroup(waypoint - 1);
  isAllSpawned = waypoint == groups;
  // Needed here as well as on a passenger's death: if the last group is empty and the earlier
  // passengers are already dead, no later death would end the plane.
  DieIfSpent();
}

void LandingPlaneUnit::DropGroup(int group) {
  const LandingGenerationInfo& info = landingGenerationInfo[group];
  const int pointIndex = landingPointsIndexes[group];
  for (int i = 0; i < info.unitsCount; i++) {
    const Enemy& prefab = *Extensions::RandomValue(info.landingUnits);
    const Vec3 position = pathPoints[pointIndex]->Position() + minMaxOffsetForSpawn.RandomValue();
    Enemy& enemy = BringIn(prefab, position, scaleUnitsAnimationInfo, false);
    enemy.SetMovementByPoints(RestOf(pathPoints, pointIndex + 1), NO_CUSTOM_OFFSET);
    RunningWaves().AddPassenger(enemy);
    spawnedUnitsCount++;
    enemy.OnKill.Subscribe(this, [this] {
      spawnedUnitsCount--;
      DieIfSpent();
    });
  }
}

void LandingPlaneUnit::DieIfSpent() {
  // The count alone is not enough, since it can reach 0 between groups, as when 3 passengers of
  // the first group die before the second one lands.
  if (isAllSpawned && spawnedUnitsCount <= 0) KillInstant();
}

}  // namespace game
