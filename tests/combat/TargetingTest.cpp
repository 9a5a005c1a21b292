/*
 * Checks how units find, choose, keep and hit their targets. Most tests build a squad, spawn
 * targets around it and let frames run, so that sight, turning and firing work by themselves; the
 * choice is then read from Enemy and the effect from the target's health. The pooled bullet is
 * fired by hand instead, and the prediction test calls the calculator directly without any
 * simulation. Targets need a few frames after spawning before they are noticed.
 */
#include "combat/CombatTest.h"
#include "combat/targeting/EnemyActivator.h"
#include "combat/targeting/PlayerActivator.h"
#include "combat/weapons/Bullet.h"
#include "combat/weapons/BulletController.h"

namespace game {
namespace {

using TargetingTest = CombatTest;

TEST_F(TargetingTest, EveryKindHitsInEveryDirectionAndWeather) {
  const std::pair<WeatherType, Vec3> trials[] = {{WeatherType::Default, {0, 0, 4.5f}},
                                                 {WeatherType::Winter, {-3.5f, 0, 0}},
                                                 {WeatherType::Desert, {2, 0, -2}}};
  for (const auto& [weather, position] : trials) {
    const PlayerController::Members kinds = Squad().GetCharactersByWeather(weather);
    ASSERT_EQ(kinds.size(), 10);
    for (const auto& kind : kinds) {
      // Each kind fights alone in a squad built anew, so a hit can only be its own. The target is
      // destroyed at the end of the round to keep it away from the next kind.
      Equip({kind->CharacterType()});
      BuildSquad(weather);
      BasePlayer& target = SpawnTarget(position);
      bool hasHit = false;
      // Lives for one round, just like hasHit, which the callback holds by reference.
      const Tracked listener;
      Member(0).OnCausedDamage.Subscribe(listener, [&] { hasHit = true; });
      EXPECT_TRUE(RunUntil([&] { return hasHit; }, 3))
          << NameOf(kind->CharacterType()) << " " << NameOf(weather);
      target.Object().Destroy();
    }
  }
}

TEST_F(TargetingTest, FiresAtItsRateForItsDamageAndOnlyOnceItHasTurned) {
  FollowerPlayer& soldier = BuildSquadOf(CharacterType::Soldier);
  soldier.SetDamage(7);
  soldier.SetFireRate(2);
  // The 1000 points of health let the target outlive the whole volley: ten shots of 7 take only
  // 70.
  BasePlayer& behind = SpawnTarget({0, 0, -6}, 1000);
  int shots = 0;
  soldier.OnShoot.Subscribe(behind, [&] {
    shots++;
    // Checked at every shot, so a single bullet fired before the soldier has turned round fails
    // the test.
    EXPECT_LT(Angle(soldier.CheckBulletDirectionTransform().Forward(), -FORWARD), 13);
  });

  RunSeconds(5);
  // Firing stops first, and then bullets in flight get 2 seconds to land, so that every counted
  // shot has done its damage. At 2 shots a second, 5 seconds give about 10 shots and leave 930.
  Squad().SetCanShot(false);
  RunSeconds(2);
  EXPECT_NEAR(shots, 10, 1);
  EXPECT_EQ(behind.CurrentHealth(), 1000 - 7 * shots);
}

TEST_F(TargetingTest, APooledBulletFliesTheSameTheSecondTime) {
  FollowerPlayer& sniper = BuildSquadOf(CharacterType::Sniper);
  Ref<Bullet> bullet;
  dynamic_cast<BulletController&>(*sniper.BulletController())
      .OnBulletFired.Subscribe(sniper, [&](Bullet& fired) { bullet = fired; });
  // Reads the speed after four frames of flight, then waits 2 seconds so that the bullet is back
  // in the pool before the next shot.
  const auto velocityOfAShot = [&] {
    sniper.Fire(nullptr, FORWARD);
    RunFrames(4);
    const Vec3 velocity = bullet->GetComponent<RigidBody>()->Velocity();
    RunSeconds(2);
    return velocity;
  };

  const Vec3 first = velocityOfAShot();
  const Ref<Bullet> firstBullet = bullet;
  EXPECT_GT(first.z, 10);
  EXPECT_THAT(velocityOfAShot(), IsNear(first));
  // Without this, equal speeds would prove nothing, since the second shot could have used a new
  // bullet.
  EXPECT_EQ(bullet, firstBullet);
}

TEST_F(TargetingTest, ChoosesTheNearestEnemyThatIsInViewAndCanFight) {
  FollowerPlayer& soldier = BuildSquadOf(CharacterType::Soldier);
  // The wall stands between the soldier and the nearest target, 2.6 away. The next, about 3.2
  // away, cannot shoot. That leaves those at 6 and about 7.3, which must be chosen in this order.
  Spawn("{extends: range/Wall, at: [0, 0, -1.5]}");
  SpawnTarget({0, 0, -2.6f});
  SpawnTarget({3, 0, 1}).DisableShoot();
  BasePlayer& near = SpawnTarget({0, 0, 6});
  BasePlayer& far = SpawnTarget({-7, 0, 2});
  RunFrames(3);
  EXPECT_EQ(soldier.Enemy(), &near);

  near.KillInstant();
  RunFrames(3);
  EXPECT_EQ(soldier.Enemy(), &far);

  // Switching the object off, without a death, must also remove it as a target.
  far.Object().SetActive(false);
  RunFrames(3);
  EXPECT_FALSE(soldier.IsInFight());
}

TEST_F(TargetingTest, OnlyTheSniperStaysOnHisTargetWhenANearerOneAppears) {
  Equip({CharacterType::Soldier, CharacterType::Sniper});
  BuildSquad();
  BasePlayer& first = SpawnTarget({0, 0, 8});
  // The first target is alone for three frames, so the Sniper has already taken it when one at
  // about 3.6 units appears.
  RunFrames(3);
  BasePlayer& nearer = SpawnTarget({2, 0, 3});
  RunFrames(3);
  EXPECT_EQ(Member(0).Enemy(), &nearer);
  EXPECT_EQ(Member(1).Enemy(), &first);
}

TEST_F(TargetingTest, AFiringSectorHidesWhatLiesOutsideIt) {
  FollowerPlayer& soldier = BuildSquadOf(CharacterType::Soldier);
  // The angle counts to each side of forward: 40 degrees to the left is inside, 50 to the right is
  // outside, although that target is nearer.
  soldier.PlayerActivator().SetDeactivateAngle(45);
  SpawnTarget(soldier.Position() + AngleAxis(50, UP) * FORWARD * 3.0f);
  BasePlayer& inside = SpawnTarget(soldier.Position() + AngleAxis(-40, UP) * FORWARD * 7.0f);
  RunFrames(3);
  EXPECT_EQ(soldier.Enemy(), &inside);
  EXPECT_EQ(soldier.VisibleEnemies().size(), 1);
}

TEST_F(TargetingTest, ASoldierOnHisParachuteNeitherFiresNorBleedsAndFightsOnLanding) {
  FollowerPlayer& soldier = BuildSquadOf(CharacterType::Soldier);
  BasePlayer& target = SpawnTarget({0, 0, 5});
  RunFrames(3);
  soldier.Respawn(false);
  soldier.Hit(nullptr, 10, false);
  // The soldier is still in the air at the end of this wait. Full health on both sides shows that
  // he lost nothing to the hit and landed none himself.
  RunSeconds(2.8f);
  EXPECT_EQ(soldier.CurrentHealthFactor(), 1);
  EXPECT_EQ(target.CurrentHealthFactor(), 1);
  EXPECT_TRUE(RunUntil([&] { return target.CurrentHealthFactor() < 1; }, 2));
}

TEST_F(TargetingTest, AnEnemyEngagesOnlyWhatNoWallHides) {
  FollowerPlayer& soldier = BuildSquadOf(CharacterType::Soldier);
  // Keeps the soldier from hitting the enemy, since a hit would also interrupt the healing that
  // serves as the signal here.
  Squad().SetCanShot(false);
  SceneObject& wall = Spawn("{extends: range/Wall, at: [0, 0, 3]}");
  // A unit that is told to engage stops healing.
  auto& enemy = Spawn<BaseUnit>(R"(
at: [0, 0, 6]
components: {BaseUnit: {healthSettings: {healthPoints: 100, healDelay: 0.1, healingTime: 100}}}
children:
  Sight:
    layer: EnemySight
    at: [0, 0.5, 0]
    components: {SphereCollider: {isTrigger: true, radius: 8}, EnemyActivator: {raycastLayerMask: [Wall]}})");
  auto& sight = *enemy.GetComponentInChildren<EnemyActivator>();
  enemy.Initialize();
  // Leaves 99 points to heal at a slow rate, so healing cannot end by itself during the test.
  enemy.SetCurrentHealth(1);
  sight.Initialize(enemy);

  RunSeconds(0.5f);
  // The soldier is listed in spite of the wall. Being listed depends on reach, while the wall only
  // holds back the order to engage.
  EXPECT_THAT(sight.VisibleEnemies(), testing::ElementsAre(Ref<BaseUnit>(soldier)));
  EXPECT_TRUE(enemy.IsHealing());
  wall.Destroy();
  RunSeconds(0.5f);
  EXPECT_FALSE(enemy.IsHealing());
  soldier.KillInstant();
  RunFrames(2);
  EXPECT_TRUE(sight.VisibleEnemies().empty());
}

TEST_F(TargetingTest, LeadsAMovingTargetWhereTheShotCanMeetIt) {
  struct Case {
    const char* name;
    Vec3 position, direction;
    float speed;
    Vec3 expected;
  };
  // The bullet flies at 10 and only ground distance counts. Crossing at 5 from 10 away gives 100 +
  // 25t² = 100t², so t is 1.155 and the lead 5.774. Approaching from 15 gives 15 - 5t = 10t, so
  // they meet at 10 after one second. At speed 11 there is no solution, and the present position
  // is returned.
  const Case cases[] = {{"crossing", {0, 1, 10}, RIGHT, 5, {5.774f, 1, 10}},
                        {"crossing, due east", {10, 1, 0}, FORWARD, 5, {10, 1, 5.774f}},
                        {"approaching", {0, 1, 15}, -FORWARD, 5, {0, 1, 10}},
                        {"at rest", {0, 1, 10}, RIGHT, 0, {0, 1, 10}},
                        {"too fast", {0, 1, 10}, RIGHT, 11, {0, 1, 10}},
                        {"overhead", {0, 1, 0}, RIGHT, 5, {0, 1, 0}}};
  for (const Case& c : cases) {
    EXPECT_THAT(PredictPositionCalculator::GetPredictedUnitPosition(ZERO, c.position, c.direction, c.speed,
                                                                    FireTowardsInfo(10)),
                IsNear(c.expected))
        << c.name;
  }
}

}  // namespace
}  // namespace game
