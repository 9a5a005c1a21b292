/*
 * Plays short levels to check how enemies walk, see, fight, die and return from the pool, and how
 * their difficulty factors are worked out. Usually a test starts a level, moves the squad's leader
 * to where an enemy will or will not meet it, then runs until something happens or a time limit
 * passes. The two difficulty tests run no frames and ask EnemyDifficultyCoefficientController
 * directly.
 */
#include "battlefield/pickups/Resource.h"
#include "combat/squad/FollowerPlayer.h"
#include "combat/units/UnitDataBehaviour.h"
#include "combat/weapons/Bullet.h"
#include "engine/animation/Animator.h"
#include "level/LevelTest.h"
#include "level/enemies/BossTank.h"
#include "level/enemies/EnemyDifficultyCoefficientController.h"
#include "shell/flow/ProgressManager.h"

namespace game {
namespace {

using ::testing::ElementsAre;

// Far enough from the enemies' way that they walk on to the base instead of stopping to fight the
// squad.
constexpr Vec3 OUT_OF_THE_WAY{-9, 0, -7};

class EnemyTest : public LevelTest {
 protected:
  /// Where the squad starts, with its guns silent.
  void StartQuietLevel(const std::string& yaml = "") {
    StartLevel(yaml);
    Squad().SetCanReceiveDamage(false);
  }
  static float Health(bool isBoss = false) {
    return EnemyDifficultyCoefficientController::GetEnemyStatsCoefficient(isBoss).healthCoefficient;
  }
};

TEST_F(EnemyTest, EveryKindWalksItsLaneAndStopsToDamageTheBase) {
  const std::vector<std::string> kinds{"Soldier",        "Sniper",   "Shotgun",   "RocketBomber",
                                       "GrenadeThrower", "BossTank", "Firebomber"};
  std::string waves = "waves:\n";
  for (const std::string& kind : kinds) waves += "  - North: [" + kind + "]\n";
  StartLevel(waves);
  MoveLeader(OUT_OF_THE_WAY);
  for (const std::string& kind : kinds) {
    // A full base makes any loss in this round the work of this kind alone.
    Base().RecoverHealth();
    Enemy& enemy = LandFirstEnemy();
    EXPECT_TRUE(RunUntil([&] { return Base().CurrentHealthFactor() < 1; }, 30)) << kind;
    EXPECT_FALSE(enemy.IsMoving()) << kind;
    enemy.KillInstant();
    RunSeconds(2);
  }
}

TEST_F(EnemyTest, IsSeenOnlyInsideTheCamerasBounds) {
  StartQuietLevel("field: [20, 90]\nchildren: {North: {lane: [[0, 70], [0, 3]]}}");
  const Enemy& enemy = LandFirstEnemy();
  RunFrames(5);
  EXPECT_FALSE(enemy.UnitDataBehaviour()->IsVisualEnabled());
  // The lane begins at z 70, out of view from where the squad starts; at z 55 the leader brings it
  // into view.
  MoveLeader({0, 0, 55});
  RunSeconds(1);
  EXPECT_TRUE(enemy.UnitDataBehaviour()->IsVisualEnabled());
}

TEST_F(EnemyTest, IgnoresWhatIsBehindItAndReturnsToItsPatrolAfterAFight) {
  StartQuietLevel();
  MoveLeader({0, 0, 13});
  // There lies at (3, 0, -1) from the guard's (0, 0, 17), which is the (3, 0, 16) it must reach at
  // the end.
  Enemy& guard = Spawn<Enemy>(R"(
    extends: enemies/Soldier
    at: [0, 0, 17]
    components: {Enemy: {patrolDelay: 2, patrolPoints: [Here, There]}}
    children: {Here: {}, There: {at: [3, 0, -1]}})");
  RunSeconds(1.5f);
  EXPECT_FALSE(guard.VisibleEnemies().empty());
  EXPECT_FALSE(guard.IsInFight());

  ASSERT_TRUE(RunUntil([&] { return guard.IsInFight(); }, 2));
  const Vec3 stoppedAt = guard.Position();
  MoveLeader(OUT_OF_THE_WAY);
  RunSeconds(1.5f);
  EXPECT_THAT(guard.Position(), IsNear(stoppedAt, 0.1f));
  EXPECT_TRUE(RunUntil([&] { return Distance(guard.Position(), {3, 0, 16}) < 0.3f; }, 4));
}

TEST_F(EnemyTest, DropsItsPickupsAndComesBackFromThePoolNoStronger) {
  Configure("level_additional_enemy_stats_coefficient",
            R"({1:{"healthCoefficient":2,"damageCoefficient":3}})");
  StartQuietLevel();
  Enemy& first = LandFirstEnemy();
  // Both are worked out from the base settings. Were the coefficients applied again on reuse,
  // health would be four times its base and damage nine.
  const float health = first.HealthSettings().healthPoints * 2, damage = first.BaseBulletDamage() * 3;
  EXPECT_FLOAT_EQ(first.CurrentHealth(), health);
  first.KillInstant();
  RunFrames(2);
  EXPECT_EQ(FindAll<Resource>().size(), first.DroppedResources().size());

  // The wait outlasts DESTROY_DELAY, so the dead enemy is back in the pool when the next wave asks
  // for one; the old reference then names the new enemy.
  RunSeconds(BaseUnit::DESTROY_DELAY + 1);
  Waves().ForceStartWave();
  ASSERT_TRUE(RunUntil([&] { return first.IsAlive(); }));
  EXPECT_FLOAT_EQ(first.CurrentHealth(), health);
  EXPECT_FLOAT_EQ(first.Damage(), damage);
  EXPECT_TRUE(RunUntil([&] { return first.IsInFight(); }));
}

TEST_F(EnemyTest, OnlyTheLastBossDiesInSlowMotion) {
  StartLevel("waves: [North: [BossTank x2 every 4], North: [Soldier]]");
  MoveLeader(OUT_OF_THE_WAY);
  int resumed = 0;
  // This event comes for the first boss too, whose death is not slowed, which is why the end of
  // the test waits for a count of 2.
  SaveBaseLevel::OnBossFinallyKilled.Subscribe(listener, [&] { resumed++; });
  Enemy& first = LandFirstEnemy();
  RunSeconds(4.5f);
  first.KillInstant();
  RunSeconds(1);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(first.Animator()->IsEnabled() && first.Animator()->IsInState(AnimatorKey("Wrecked")));
  RunSeconds(1);

  BaseUnit& last = *Waves().SpawnedInWaveEnemies().at(0);
  last.SetCurrentHealth(1);
  MoveLeader(last.Position() - FORWARD * 7.0f);
  ASSERT_TRUE(RunUntil([] { return Time::Scale() < 0.5f; }));
  EXPECT_TRUE(last.IsAlive());
  EXPECT_FALSE(Squad().CanReceiveDamage());
  ASSERT_TRUE(RunUntil([&] { return resumed == 2; }));
  RunSeconds(1.5f);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(Squad().CanReceiveDamage());
  EXPECT_EQ(Stored().waveIndex, 1);
}

TEST_F(EnemyTest, TheTankShellsARowAcrossItsTargetUntilThatLeaves) {
  StartQuietLevel();
  MoveLeader({0, 0, 12});
  // With a single weight the choice of attack is not left to chance. The squad stands at x 0, so
  // an offset of 2 puts the shells at -2, 0 and 2.
  Spawn(R"(
    extends: enemies/BossTank
    at: [0, 0, 20]
    components:
      BossTank:
        attackWeights: [{bossAttackType: HorizontalAttack, weight: 1}]
        horizontalAttacksCount: 4
        attacksOffset: 2
        fireDelay: 0.2)");
  const auto markedSides = [] {
    std::vector<int> sides;
    for (const SceneObject* root : SceneObject::Roots()) {
      if (root->IsActive() && root->Name().starts_with("ShellMarker"))
        sides.push_back(RoundToInt(root->Position().x));
    }
    return sides;
  };
  RunSeconds(2);
  EXPECT_THAT(markedSides(), ElementsAre(-2, 0, 2));
  MoveLeader(OUT_OF_THE_WAY);
  // Time for a row already begun to run out before the five seconds in which no marker may appear.
  RunSeconds(1.5f);
  EXPECT_FALSE(RunUntil([&] { return !markedSides().empty(); }, 5));
}

TEST_F(EnemyTest, DifficultyMultipliesTheLevelTheProgressAndTheChestsWhichCompound) {
  // With level 6 completed the entry for 5 applies, the highest key that is not above it, although
  // the keys are out of order.
  Configure("level_additional_enemy_stats_coefficient",
            R"({10:{"healthCoefficient":9},5:{"healthCoefficient":2},1:{"healthCoefficient":7}})");
  ProgressManager::SetLastCompletedLevel(6);
  LevelRemoteInfo level;
  level.bossEnemyStatsCoefficient.healthCoefficient = 10;
  // One chest watched applies the 3 alone. Three apply 3 and 5, as the list ends there, which
  // gives 2 * 3 * 5 = 30.
  level.enemyStatsCoefficientsByWatchedChests = {{.healthCoefficient = 3}, {.healthCoefficient = 5}};
  int& chests = LevelManager::CurrentLevelSavedInfo().rewardedSteelChestsWatchedCount;
  chests = 1;
  EnemyDifficultyCoefficientController::SetupCoefficients(level);
  EXPECT_EQ(Health(), 2 * 3);
  EXPECT_EQ(Health(true), 10 * 2 * 3);
  chests = 3;
  EnemyDifficultyCoefficientController::RecalculateCoefficients(false);
  EXPECT_EQ(Health(), 2 * 3 * 5);
}

TEST_F(EnemyTest, DifficultyFollowsTheStreakWithinItsLists) {
  const auto steps = [](int first) {
    // A doubled brace prints one brace, so steps(10) lists 10, 11 and 12. The opening goes in as
    // an argument because its own braces must not be read as format fields.
    return fmt::format(R"([{0}{1}}}}},{0}{2}}}}},{0}{3}}}}}])",
                       R"({"enemyStatsCoefficient":{"healthCoefficient":)", first, first + 1, first + 2);
  };
  Configure("level_additional_enemy_stats_coefficient", "{}");
  Configure("dynamic_enemy_stats_coefficients", R"({"coefficientsByLevelFail":)" + steps(10) +
                                                    R"(,"coefficientsByLevelVictory":)" + steps(20) + "}");
  EnemyDifficultyCoefficientController::SetupCoefficients({});
  std::vector<float> healths;
  // The streak stops at the end of a list instead of counting on. Three losses leave it two steps
  // down, so after the win that does not count, the next ones give 11 and 10, and then the victory
  // list takes over at its second entry, 21.
  for (const char result : std::string_view("LLLWWWWWW")) {
    if (result == 'W') ProgressManager::SetLastCompletedLevel(ProgressManager::LastCompletedLevel() + 1);
    LevelManager::OnLevelPrepareEnd.Raise(result == 'W');
    EnemyDifficultyCoefficientController::SetupCoefficients({});
    healths.push_back(Health());
  }
  // Winning the level that was lost does not count.
  EXPECT_THAT(healths, ElementsAre(11, 12, 12, 12, 11, 10, 21, 22, 22));
}

TEST_F(EnemyTest, ABossFromThePoolDiesInSlowMotionAgain) {
  WriteContent("templates/enemies/Captain.yaml", R"(
    extends: enemies/Soldier
    components: {BossEnemyComponent: {dieCamera: CloseUp}}
    children: {CloseUp: {components: {VirtualCamera: {enabled: false}}}})");
  // The closing wave of one Soldier keeps the second Captain's death from being the end of the
  // level.
  StartLevel("waves: [North: [Captain], North: [Captain], North: [Soldier]]");
  MoveLeader(OUT_OF_THE_WAY);
  int resumed = 0;
  SaveBaseLevel::OnBossFinallyKilled.Subscribe(listener, [&] { resumed++; });
  std::vector<Enemy*> bosses;
  for (const int deaths : {1, 2}) {
    bosses.push_back(&LandFirstEnemy());
    bosses.back()->KillInstant();
    EXPECT_TRUE(RunUntil([] { return Time::Scale() < 0.5f; }, 1));
    // Long enough for the first Captain to return to the pool, so the second wave gets the same
    // object, as the last check confirms.
    RunSeconds(BaseUnit::DESTROY_DELAY + 1);
    EXPECT_EQ(resumed, deaths);
  }
  EXPECT_EQ(bosses[0], bosses[1]);
}

TEST_F(EnemyTest, OneThatThawsWalksOnUnlessItStandsAtTheBase) {
  StartLevel();
  MoveLeader(OUT_OF_THE_WAY);
  Enemy& enemy = LandFirstEnemy();
  const auto walkAfterThaw = [&] {
    enemy.Freeze(true);
    RunSeconds(0.5f);
    const Vec3 frozenAt = enemy.Position();
    enemy.Freeze(false);
    RunSeconds(1);
    return Distance(enemy.Position(), frozenAt);
  };
  EXPECT_GT(walkAfterThaw(), 1);
  // Damage to the base shows that the enemy has arrived and is attacking; from here thawing must
  // not make it walk on.
  ASSERT_TRUE(RunUntil([] { return Base().CurrentHealthFactor() < 1; }, 30));
  EXPECT_LT(walkAfterThaw(), 0.1f);
}

TEST_F(EnemyTest, ATankMayFireStraightAheadAndHoldsItsFireOnceItsTargetIsDead) {
  StartLevel();
  Squad().SetCanShot(false);
  MoveLeader({0, 0, 12});
  // The squad is 8 away, inside the bulletRange of 12, and the only weight is for the special
  // attack, so the tank is bound to choose it.
  Spawn(R"(
    extends: enemies/BossTank
    at: [0, 0, 20]
    components:
      BossTank:
        attackWeights: [{bossAttackType: SpecialAttack, weight: 1}]
        canUseForwardAttack: true
        canUseBombAttack: false
        specialTurret: Turret
        bulletRange: 12
    children:
      Bow: {at: [0, 1, -2.6], components: {BulletController: {bulletPrefab: $projectiles/EnemyBullet}}})");
  FollowerPlayer& soldier = *Squad().AllCharacters().at(0);
  ASSERT_TRUE(RunUntil([&] { return soldier.CurrentHealthFactor() < 1; }, 3));

  // In the middle of the next wind-up.
  RunSeconds(3);
  soldier.KillInstant();
  EXPECT_FALSE(RunUntil([] { return FindFirst<Bullet>() != nullptr; }, 2));
}

}  // namespace
}  // namespace game
