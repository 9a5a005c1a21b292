/*
 * Plays enemies with special behaviour in the real level scene, with short waves that each test
 * writes. StartWaves builds the level, then a wave is started, the squad is placed as a target or
 * kept away, and the game is stepped until a condition holds or its time runs out. Dead units
 * leave the field and their objects serve again in later waves, which is why several tests compare
 * a second life with the first. A closing Soldier wave often follows, because beating the last
 * wave would win the level and end the play.
 */
#include "battlefield/traps/Mine.h"
#include "combat/squad/FollowerPlayer.h"
#include "combat/units/Gun.h"
#include "combat/units/ObjectRagdoll.h"
#include "engine/physics/Collider.h"
#include "level/LevelTest.h"
#include "level/enemies/DefendEquipmentUnit.h"
#include "level/enemies/EnemyWithDefendEquipmentComponent.h"

namespace game {
namespace {

/// The squad starts out of the way, and the lane runs straight from z = 30.
class SpecialEnemiesTest : public LevelTest {
 protected:
  // Each string becomes one wave on the North lane, so {"Car", "Soldier"} gives two entries that
  // run one after the other. The extra YAML shares one map with the keys field, children and waves
  // and must not repeat them. The leader is moved last, since the squad has to have landed first.
  void StartWaves(const std::vector<std::string>& waves, const std::string& yaml = "") {
    std::string text = yaml + "\nfield: [20, 44]\nchildren: {North: {lane: [[0, 30], [0, 3]]}}\nwaves:\n";
    for (const std::string& wave : waves) text += "  - North: [" + wave + "]\n";
    StartLevel(text);
    MoveLeader({-9, 0, -7});
  }
  /// For those that cannot shoot even when they have landed.
  Enemy& DropFirstEnemy() {
    Waves().ForceStartWave();
    RunFrames();
    Enemy& enemy = *Ref(Field().at(0).As<Enemy>());
    // Waits for movement, not for the ability to shoot. The failure is only recorded, because a
    // fatal assertion cannot leave a function that returns a reference.
    EXPECT_TRUE(RunUntil([&] { return enemy.IsMoving(); }));
    return enemy;
  }
  // Kills again at each check instead of once, since units that are still to come would keep the
  // wave open. A failure here leaves this helper but not the calling test.
  void ClearField() {
    ASSERT_TRUE(RunUntil([] {
      for (const auto& unit : Field()) unit->KillInstant();
      return !Waves().IsSpawning();
    }));
  }
  // Gives a copy of the list, so a loop may kill units without changing what it walks over. Living
  // units keep their order of arrival, and index 0 moves on when the first one dies.
  static std::vector<Ref<BaseUnit>> Field() { return Waves().SpawnedInWaveEnemies(); }
  // The enemy must carry equipment, as the component that is found is used at once. It serves
  // shields and gliders alike.
  static DefendEquipmentUnit& EquipmentOf(const Enemy& enemy) {
    return enemy.GetEnemyComponent<EnemyWithDefendEquipmentComponent>()->DefendEquipment();
  }
  static bool IsBaseHurt() { return Base().CurrentHealthFactor() < 1; }
};

class EnemyKindTest : public SpecialEnemiesTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(EnemyKindTest, HurtsTheBaseAndCanBeKilledThereInEachOfTwoLives) {
  StartWaves({GetParam(), GetParam(), "Soldier"});
  for (int life = 1; life <= 2; life++) {
    // Without this the damage from the first life would satisfy the next wait immediately.
    Base().RecoverHealth();
    Waves().ForceStartWave();
    ASSERT_TRUE(RunUntil(IsBaseHurt, 45)) << "life " << life;
    ASSERT_TRUE(RunUntil(
        [] {
          // Uses bullets of 1000 damage rather than an instant kill, so a kind that cannot be hit
          // at the base fails here. Units that are not an Enemy are passed over, and those
          // released later are hit at a later check.
          for (const auto& unit : Field()) {
            if (unit.As<Enemy>()) unit->BulletCollided(nullptr, 1000, false);
          }
          return !Waves().IsSpawning();
        },
        20))
        << "life " << life;
    // Past the destroy delay the body is cleared away and its object is free for the second life.
    RunSeconds(BaseUnit::DESTROY_DELAY + 1);
  }
}

// The last argument names each case after its kind, which works because the kinds are unique and
// made of letters only.
INSTANTIATE_TEST_SUITE_P(Each, EnemyKindTest,
                         ::testing::Values("MiniGun", "FlameThrower", "BoomerangThrower", "RobotSoldier",
                                           "Bandit", "Drone", "Kamikaze", "ShieldCarrier", "Glider", "Sapper",
                                           "Medic", "Miner", "Car", "Motorcycle", "Robot", "Tank",
                                           "TrojanHorse", "Plane", "Zombie"),
                         [](const auto& kind) { return std::string(kind.param); });

// ---- Equipment

TEST_F(SpecialEnemiesTest, AShieldTakesTheSquadsShotsThenSinksAndIsBackForTheNextLife) {
  StartWaves({"ShieldCarrier", "ShieldCarrier"});
  Enemy& carrier = DropFirstEnemy();
  DefendEquipmentUnit& shield = EquipmentOf(carrier);
  // This speed and the shield's place are taken while the shield is whole, and the second life has
  // to return to both.
  const float slowStep = carrier.SpeedCoefficient();
  const Vec3 carriedAt = shield.Object().LocalPosition();
  MoveLeader({0, 0, 19});
  ASSERT_TRUE(RunUntil([&] { return !shield.IsAlive(); }, 15));
  // Full health here means that none of the shots that broke the shield got through to the
  // carrier.
  EXPECT_EQ(carrier.CurrentHealthFactor(), 1);
  EXPECT_GT(carrier.SpeedCoefficient(), slowStep * 1.5f);
  ASSERT_TRUE(RunUntil([&] { return !carrier.IsAlive(); }));
  RunSeconds(BaseUnit::DESTROY_DELAY + 0.5f);

  // If another object came, the references to the carrier and the shield would say nothing about a
  // second life.
  ASSERT_EQ(&DropFirstEnemy(), &carrier);
  EXPECT_TRUE(shield.IsAlive());
  EXPECT_THAT(shield.Object().LocalPosition(), IsNear(carriedAt));
  EXPECT_FLOAT_EQ(carrier.SpeedCoefficient(), slowStep);
  EXPECT_FALSE(carrier.CanShoot());
}

TEST_F(SpecialEnemiesTest, ACarrierWhoLosesHisShieldUnderTheParachuteCanBeHurtOnceHeLands) {
  StartWaves({"ShieldCarrier"});
  Waves().ForceStartWave();
  // Half a second after the start he is still in the air, so the shield goes before the landing
  // has had its effect.
  RunSeconds(0.5f);
  const Enemy& carrier = *Ref(Field().at(0).As<Enemy>());
  EquipmentOf(carrier).KillInstant();
  RunSeconds(2);
  EXPECT_TRUE(carrier.CanShoot());
}

TEST_F(SpecialEnemiesTest, AGliderThatIsShotDownLandsItsPilotAndSinksOutOfSight) {
  StartWaves({"Glider"});
  Enemy& pilot = DropFirstEnemy();
  int landings = 0;
  pilot.GetEnemyComponent<EnemyWithHangGliderComponent>()->OnLand.Subscribe(listener, [&] { landings++; });
  // Three seconds of flight leave him above 1, so the descent that follows comes from losing the
  // glider and not from the flight itself.
  RunSeconds(3);
  EXPECT_GT(pilot.Position().y, 1);

  EquipmentOf(pilot).KillInstant();
  RunSeconds(4.2f);
  EXPECT_EQ(landings, 1);
  EXPECT_NEAR(pilot.Position().y, 0, 0.05f);
  EXPECT_LT(EquipmentOf(pilot).Position().y, -1);
}

// ---- Infantry with a trick

TEST_F(SpecialEnemiesTest, AKamikazeLeavesTheRoadToBlowUpAmongTheSquad) {
  StartWaves({"Kamikaze", "Soldier"});
  Enemy& kamikaze = LandFirstEnemy();
  // With damage from others switched off, only his own explosion can end him.
  kamikaze.SetCanReceiveDamage(false);
  MoveLeader({-4, 0, 20});
  ASSERT_TRUE(RunUntil([&] { return !kamikaze.IsAlive(); }));
  const auto* soldier = FindFirst<FollowerPlayer>();
  EXPECT_LT(Distance(kamikaze.Position(), soldier->Position()), 2);
  // Exactly one helping of damage is missing, so the blast struck this soldier once and nothing
  // else hurt him.
  EXPECT_FLOAT_EQ(soldier->CurrentHealth(), soldier->MaxHealthPoints() - kamikaze.Damage());
}

TEST_F(SpecialEnemiesTest, KamikazesWhoseBlastsReachEachOtherDieOnceEach) {
  StartWaves({"Soldier"});
  int deaths = 0;
  std::vector<Ref<Enemy>> pair;
  for (const char* place : {"[6, 0, 20]", "[7, 0, 20]"}) {
    // The mask is changed to Enemy so that the blasts reach each other across the one unit between
    // the two. Both stand outside the wave, which is never started.
    pair.emplace_back(Spawn<Enemy>(std::string("extends: enemies/Kamikaze\nat: ") + place +
                                   "\ncomponents: {EnemyKamikaze: {explosionLayerMask: [Enemy]}}"));
    pair.back()->OnKill.Subscribe(listener, [&] { deaths++; });
  }
  RunFrames(3);
  // The first blast kills the neighbour, whose own blast reaches the first again. Two deaths,
  // counted before another frame runs, show that the chain happens within this call and ends
  // there.
  pair[0]->BulletCollided(nullptr, 1000, false);
  EXPECT_EQ(deaths, 2);
}

TEST_F(SpecialEnemiesTest, ASappersMinesArmWhereTheyLandAndHurtOnlyTheSquad) {
  StartWaves({"Sapper, wait 3, Shotgun side 1", "Soldier"});
  Enemy& sapper = LandFirstEnemy();
  ASSERT_TRUE(RunUntil([] { return FindFirst<Mine>() != nullptr; }, 4));
  const Mine& first = *FindFirst<Mine>();
  // A mine that has just appeared is not armed yet; a second later it is.
  EXPECT_FALSE(first.CanExplode());
  RunSeconds(1);
  EXPECT_TRUE(first.CanExplode());
  const Vec3 mined = first.Object().Position();
  // The lane runs towards smaller z, so a larger z puts the mine behind the sapper, on the way of
  // the unit that follows.
  EXPECT_GT(mined.z, sapper.Position().z + 1);

  sapper.KillInstant();
  // The sapper has left the field, so the first entry is now the follower.
  BaseUnit& follower = *Field().at(0);
  ASSERT_TRUE(RunUntil([&] { return follower.Position().z < mined.z - 1; }));
  // Four mines are still there after he has passed one by a unit, so he has set none off. He is
  // killed next, so that he cannot be the one who hurts the squad.
  EXPECT_EQ(FindAll<Mine>().size(), 4);
  EXPECT_EQ(follower.CurrentHealthFactor(), 1);
  follower.KillInstant();

  MoveLeader(mined);
  EXPECT_TRUE(RunUntil([] { return FindFirst<FollowerPlayer>()->CurrentHealthFactor() < 1; }, 1));
}

TEST_F(SpecialEnemiesTest, ABanditIsUntouchableUntilHeHasHadHisSay) {
  StartWaves({"Bandit"});
  Enemy& bandit = DropFirstEnemy();
  MoveLeader({0, 0, 20});
  ASSERT_TRUE(RunUntil([&] { return bandit.IsInFight(); }));
  // A second into the fight he stands still with full health. Movement is read right after the
  // first damage, so he has to be walking again by the time he can be hurt.
  RunSeconds(1);
  EXPECT_FALSE(bandit.IsMoving());
  EXPECT_EQ(bandit.CurrentHealthFactor(), 1);
  EXPECT_TRUE(RunUntil([&] { return bandit.CurrentHealthFactor() < 1; }, 3));
  EXPECT_TRUE(bandit.IsMoving());
}

TEST_F(SpecialEnemiesTest, AMedicHealsThoseNearHimAndStaysUnarmedThroughAFreezeUntilTheBase) {
  StartWaves({"Medic, Soldier, wait 5, Soldier"});
  Enemy& medic = LandFirstEnemy();
  // Thawing must not hand him the weapon that he is still going without.
  medic.Freeze(true);
  medic.Freeze(false);
  EXPECT_FALSE(medic.IsShooting());

  // By now the second Soldier, who comes five seconds after the first, is on the field but out of
  // reach.
  RunSeconds(7);
  BaseUnit &near = *Field().at(1), &far = *Field().at(2);
  for (const auto& unit : Field()) unit->SetCurrentHealth(5);
  // Just over a second covers one round of healing from 5: the near soldier gains 12, the medic
  // himself 4 and the far soldier nothing.
  RunSeconds(1.01f);
  EXPECT_EQ(near.CurrentHealth(), 17);
  EXPECT_EQ(far.CurrentHealth(), 5);
  EXPECT_EQ(medic.CurrentHealth(), 9);

  ASSERT_TRUE(RunUntil([&] { return medic.IsShooting(); }, 20));
  // Once he shoots, the healing has to stop, so the near soldier stays at 5 for three seconds.
  near.SetCurrentHealth(5);
  RunSeconds(3);
  EXPECT_EQ(near.CurrentHealth(), 5);
}

TEST_F(SpecialEnemiesTest, AMinerBurrowsAtHisFirstHitOnlyAndComesUpArmedFurtherOn) {
  StartWaves({"Miner"});
  Enemy& miner = LandFirstEnemy();
  const float step = miner.SpeedCoefficient();
  RunSeconds(2);
  const float hitAt = miner.Position().z;
  miner.BulletCollided(nullptr, 10, false);
  RunSeconds(1.5f);
  // Underground even 1000 damage does not count, and he moves at more than twice his step.
  miner.BulletCollided(nullptr, 1000, false);
  EXPECT_TRUE(miner.IsAlive());
  EXPECT_GT(miner.SpeedCoefficient(), step * 2);

  ASSERT_TRUE(RunUntil([&] { return miner.IsShooting(); }));
  // He surfaces more than 6 further down the lane than where he was hit, yet before z = 9.
  EXPECT_LT(miner.Position().z, hitAt - 6);
  EXPECT_GT(miner.Position().z, 9);
  EXPECT_FLOAT_EQ(miner.SpeedCoefficient(), step);
  // The same small hit as before and the same 1.5 seconds, but this time he stays above ground.
  miner.BulletCollided(nullptr, 10, false);
  RunSeconds(1.5f);
  EXPECT_TRUE(miner.CanShoot());
}

TEST_F(SpecialEnemiesTest, AMinerNeverStaysUndergroundAtTheBase) {
  // He is hit well before it, so shortly before it that he is still digging in, and at it.
  StartWaves({"Miner", "Miner", "Miner", "Soldier"});
  for (const float hitAt : {9.0f, 7.5f, 6.4f}) {
    Enemy& miner = LandFirstEnemy();
    ASSERT_TRUE(RunUntil([&] { return miner.Position().z < hitAt; }, 30));
    miner.BulletCollided(nullptr, 10, false);
    // Set down at z = 5.5 before a frame has passed since the hit, he begins to dig with only 2.5
    // of lane left.
    if (hitAt == 7.5f) miner.SetPosition({0, 0, 5.5f});
    RunSeconds(6);
    EXPECT_TRUE(miner.IsShooting()) << hitAt;
    ClearField();
  }
}

// ---- Vehicles

TEST_F(SpecialEnemiesTest, RidersAreThrownFromAWreckAndSeatedForTheNextLife) {
  StartWaves({"Motorcycle", "Motorcycle"});
  Enemy& motorcycle = LandFirstEnemy();
  const auto riders = motorcycle.GetComponentsInChildren<ObjectRagdoll>();
  ASSERT_EQ(riders.size(), 2);
  // The first bone stands for the whole rider: below 0.9 he lies by the wreck, above 1.1 he sits
  // on the motorcycle.
  const auto heightOf = [](const auto& rider) { return rider->Bones().front()->Object().Position().y; };
  motorcycle.KillInstant();
  RunSeconds(2.1f);
  for (const auto& rider : riders) EXPECT_LT(heightOf(rider), 0.9f);
  RunSeconds(3);

  ASSERT_EQ(&LandFirstEnemy(), &motorcycle);
  for (const auto& rider : riders) EXPECT_GT(heightOf(rider), 1.1f);
}

TEST_F(SpecialEnemiesTest, EveryVehicleAndTheDroneHitASoldierBesideTheRoad) {
  const std::vector<std::string> kinds{"Car", "Motorcycle", "Robot", "Tank", "Drone"};
  StartWaves({kinds[0], kinds[1], kinds[2], kinds[3], kinds[4], "Soldier"});
  MoveLeader({-3.5f, 0, 21});
  auto* soldier = FindFirst<FollowerPlayer>();
  for (const std::string& kind : kinds) {
    soldier->RecoverHealth();
    // The squad would otherwise be able to destroy the vehicle before it has hit anyone.
    // ClearField still ends it, because it kills outright.
    LandFirstEnemy().SetCanReceiveDamage(false);
    EXPECT_TRUE(RunUntil([&] { return soldier->CurrentHealthFactor() < 1; }, 9)) << kind;
    ClearField();
    RunSeconds(4);
  }
}

TEST_F(SpecialEnemiesTest, ACarSmashesAFenceAcrossItsRoad) {
  StartWaves({"Car"});
  Spawn("{extends: breakables/Fence, at: [1, 0, 22]}");
  const Enemy& car = LandFirstEnemy();
  float widest = 0;
  // The fence is at z = 22, so z below 18 is well past it. The largest sideways distance is kept
  // on the way, to catch a car that swerves around the fence instead of breaking it.
  EXPECT_TRUE(RunUntil(
      [&] {
        widest = std::max(widest, std::abs(car.Position().x));
        return car.Position().z < 18;
      },
      6));
  EXPECT_LT(widest, 1.5f);
}

// ---- Carriers

TEST_F(SpecialEnemiesTest, TheWaveOutlastsAHorseUntilAllThatCameOutOfItAreDead) {
  StartWaves({"TrojanHorse", "Soldier"});
  Enemy& horse = LandFirstEnemy();
  // Nothing comes out for 3.9 seconds; within the next 2.2 the first passenger joins the horse on
  // the field.
  RunSeconds(3.9f);
  EXPECT_EQ(Field().size(), 1);
  ASSERT_TRUE(RunUntil([] { return Field().size() == 2; }, 2.2f));
  EXPECT_FALSE(Field()[1]->CanShoot());

  // Its death releases the rest at once: the horse is gone and six passengers stand on the ground,
  // still holding the wave open.
  horse.KillInstant();
  RunSeconds(1);
  ASSERT_EQ(Field().size(), 6);
  EXPECT_TRUE(Waves().IsSpawning());
  for (const auto& unit : Field()) {
    EXPECT_TRUE(unit->CanShoot());
    EXPECT_NEAR(unit->Position().y, 0, 0.05f);
  }
  ClearField();
}

TEST_F(SpecialEnemiesTest, APlaneKeepsTheWaveOpenUntilItsLastGroupHasLandedAndDied) {
  StartWaves({"Plane", "Soldier"});
  Waves().ForceStartWave();
  std::vector<float> droppedAt;
  ASSERT_TRUE(RunUntil([&] {
    // Each unit dies as soon as it is seen, so the field is often without soldiers between two
    // groups. A wave that closed in such a gap would leave fewer than eight entries.
    for (const auto& unit : Field()) {
      // The plane is on the field too but is no Enemy, and killing it would cut the drops short.
      if (!unit.As<Enemy>()) continue;
      droppedAt.push_back(unit->Position().z);
      unit->KillInstant();
    }
    return !Waves().IsSpawning();
  }));
  ASSERT_EQ(droppedAt.size(), 8);
  EXPECT_NEAR(droppedAt.front(), 22, 5);
  EXPECT_NEAR(droppedAt.back(), 15, 5);
}

TEST_F(SpecialEnemiesTest, AZombieLevelSendsEachKindAsItsZombie) {
  StartWaves({"Soldier, Shotgun, Medic"}, "components: {WaveController: {isWithZombie: true}}");
  Waves().ForceStartWave();
  RunSeconds(2.5f);
  ASSERT_EQ(Field().size(), 3);
  // The name of an instance keeps that of its template, which shows what was really sent in place
  // of the ordered kind.
  EXPECT_EQ(Field()[0]->Object().Name(), "Zombie(Clone)");
  EXPECT_EQ(Field()[1]->Object().Name(), "ZombieBrute(Clone)");
  EXPECT_THAT(Field()[2]->Object().Name(), ::testing::StartsWith("Zombie"));
}

}  // namespace
}  // namespace game
