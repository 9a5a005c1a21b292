/*
 * Moves units onto lakes, ice and a hill and checks who drowns, floats, breaks through or gets
 * across. Most tests put one piece of terrain at the same spot, keep the squad at HOME out of
 * range, and teleport a unit between MIDDLE and SHORE. Simulated time must pass after each
 * teleport before the terrain's reaction can be seen. Vehicles, flyers, rush mode and a won level
 * are the special cases.
 */
#include "battlefield/OfferTest.h"
#include "battlefield/pickups/Resource.h"
#include "battlefield/terrain/FrozenLake.h"
#include "combat/squad/FollowerPlayer.h"
#include "combat/squad/PointToFollow.h"
#include "combat/weapons/Blast.h"
#include "engine/render/MeshRenderer.h"
#include "level/enemies/DefendEquipmentUnit.h"
#include "level/enemies/EnemyWithDefendEquipmentComponent.h"
#include "level/rush/RushModeController.h"

namespace game {
namespace {

// Matches the position at which StartWith places the terrain, so the two must change together.
constexpr Vec3 MIDDLE{0, 0, 17};
constexpr Vec3 SHORE{7, 0, 17};
/// Out of the squad's range of both.
constexpr Vec3 HOME{-6, 0, -4};

class TerrainTest : public OfferTest {
 protected:
  // Further children go in as YAML entries after the terrain; with none, the trailing comma is
  // still valid in a flow mapping.
  void StartWith(const std::string& terrain, const std::string& more = "") {
    StartLevelWith("{Place: {extends: terrain/" + terrain + ", at: [0, 0, 17]}, " + more + "}");
    StandAt(HOME, 0.1f);
  }
  static FollowerPlayer& Member() { return *Squad().AllCharacters().at(0); }
  static RigidBody& HipsOf(const BaseCharacter& character) { return *character.LakeRigidbodies().at(0); }
  void Step(BaseUnit& unit, Vec3 position, float seconds = 0.1f) {
    unit.SetPosition(position);
    RunSeconds(seconds);
  }
};

TEST_F(TerrainTest, AnEnemyDrownsFloatsAndIsItselfAgainInItsNextLife) {
  StartWith("Lake");
  Enemy& enemy = PlaceEnemy(SHORE);
  RigidBody& hips = HipsOf(enemy);
  // Taken before the first contact with water, as the value that each respawn must bring back.
  const float dryDrag = hips.AngularDrag();
  // The second life shows that nothing from the first drowning is left to prevent or alter the
  // next.
  for (int life = 0; life < 2; life++) {
    Step(enemy, MIDDLE, 2.8f);
    EXPECT_FALSE(enemy.IsAlive());
    EXPECT_FALSE(hips.IsKinematic()) << "it floats for longer than it would lie";
    EXPECT_NEAR(hips.Position().y, 0, 0.2f);
    enemy.Respawn(true);
    EXPECT_EQ(hips.AngularDrag(), dryDrag);
    EXPECT_EQ(enemy.DeathForceMultiply(), 1);
  }
  enemy.KillInstant();
  RunSeconds(2);
  // In the lake the hips stayed within 0.2 of height 0; a body on land must lie above that.
  EXPECT_GT(hips.Position().y, 0.2f) << "on land the ground carries it";
}

TEST_F(TerrainTest, ARushCarriesTheSquadOverWaterOnlyWhileItLasts) {
  StartWith("Lake");
  // The rush lasts 2 s and the stays take 1 s and 1.5 s, so it ends during the second. The shore
  // has to come first because the round that ends in the middle kills the squad.
  for (const Vec3& end : {SHORE, MIDDLE}) {
    RushModeController::Instance().StartRushMode(Squad().AllCharacters(), 2);
    StandAt(MIDDLE, 1);
    EXPECT_TRUE(Member().IsAlive());
    StandAt(end, 1.5f);
    EXPECT_EQ(Member().IsAlive(), end == SHORE);
  }
}

TEST_F(TerrainTest, NobodyDrownsOnceTheLevelIsWon) {
  StartWith("Lake");
  for (int wave = 0; wave < 3; wave++) BeatWave();
  ASSERT_TRUE(RunUntil([] { return Level().IsLevelEnded(); }));
  StandAt(MIDDLE, 0.5f);
  EXPECT_TRUE(Member().IsAlive());
}

TEST_F(TerrainTest, AVehicleSinksAndItsCrewGetsOutInARush) {
  StartWith("Lake", "Car: {extends: vehicles/Car, at: [6, 0, 7]}");
  MoveLeader({6, 0, 7});
  // The mass tells the car from a soldier, so this waits until the squad has boarded it.
  ASSERT_TRUE(RunUntil([] { return Squad().AliveFriendlyCharacters().at(0)->Rigidbody()->Mass() > 10; }, 90));
  const Ref car = Squad().AliveFriendlyCharacters().at(0);
  RunSeconds(1);
  StandAt(MIDDLE, 2.5f);
  EXPECT_FALSE(car->IsAlive());
  EXPECT_NEAR(car->Position().y, -0.7f, 0.3f);
  // The crew comes out over open water, where only the rush that has just started keeps it alive.
  EXPECT_TRUE(Member().IsAlive());
  EXPECT_TRUE(RushModeController::Instance().IsRushModeStarted());
}

TEST_F(TerrainTest, FlyersCrossTheWaterButAGliderWhoIsShotDownOverItDrowns) {
  StartLevel(
      "children: {Lake: {extends: terrain/Lake, at: [1, 0, 11]}}\nwaves: [{North: [Glider, Drone, "
      "Motorcycle]}]");
  StandAt(HOME - FORWARD * 2.0f, 0.1f);
  Waves().ForceStartWave();
  ASSERT_TRUE(RunUntil([] { return Waves().SpawnedInWaveEnemies().size() == 3; }));
  // A copy keeps the order glider, drone, motorcycle whatever happens to the wave's own list.
  const std::vector units(Waves().SpawnedInWaveEnemies());
  Enemy& glider = *units[0].As<Enemy>();
  ASSERT_TRUE(RunUntil([&] { return glider.Position().z < 12; }));
  EXPECT_TRUE(glider.IsAlive());
  // Only the equipment is destroyed. The rider must then fall and drown, which the test allows 1.5
  // s.
  glider.GetEnemyComponent<EnemyWithHangGliderComponent>()->DefendEquipment().KillInstant();
  EXPECT_TRUE(RunUntil([&] { return !glider.IsAlive(); }, 1.5f));
  ASSERT_TRUE(RunUntil([&] { return units[1]->Position().z < 10; }));
  EXPECT_TRUE(units[1]->IsAlive());
  EXPECT_FALSE(units[2]->IsAlive());
}

TEST_F(TerrainTest, APickupThatFallsInIsCreditedAtOnce) {
  StartWith("Lake");
  const int before = CurrencyManager::GetCurrency(CurrencyType::Steel);
  Spawn<Resource>("{extends: pickups/Steel, at: [0, 2, 17]}").Initialize(7);
  // The squad is far off at HOME, so the payment can only come from the fall into the lake.
  RunSeconds(1);
  EXPECT_EQ(CurrencyManager::GetCurrency(CurrencyType::Steel), before + 7);
}

TEST_F(TerrainTest, AFloeCountsStepsAndBlastsAndDrownsWhoeverBreaksIt) {
  StartWith("FrozenLake");
  const FrozenLakePart& floe = *FindFirst<FrozenLakePart>();
  Enemy& enemy = PlaceEnemy(SHORE);
  // Shuffling on and off is one step, and so is each life of one who dies on the ice.
  for (int i = 0; i < 4; i++) Step(enemy, i % 2 == 0 ? SHORE : MIDDLE);
  enemy.KillInstant();
  enemy.Respawn(true);
  Step(enemy, MIDDLE);
  // The longer stay ashore ends the step, so the next landing counts as a new one; the stays of
  // 0.1 s above were too short for that.
  Step(enemy, SHORE, 1.2f);
  for (int i = 0; i < 2; i++) Blast{MIDDLE, 0.5f, 0, LayerMask::All()}.Deal(1, Ease::Linear);
  // Counting a blast like a step, this is the fifth: one for the shuffling, one for the second
  // life, two blasts and this landing. The floe holds, and the sixth breaks it.
  Step(enemy, MIDDLE);
  EXPECT_TRUE(enemy.IsAlive());
  EXPECT_TRUE(floe.Renderer().IsEnabled());

  Step(enemy, SHORE, 1.2f);
  Step(enemy, MIDDLE);
  EXPECT_FALSE(enemy.IsAlive());
  EXPECT_FALSE(floe.Renderer().IsEnabled());
  StandAt(MIDDLE + FORWARD * 3.0f, 0.5f);
  EXPECT_TRUE(Member().IsAlive()) << "the next floe still holds";
}

TEST_F(TerrainTest, TheSquadWalksOverAHillAndComesDownHoweverItLeaves) {
  StartWith("Hill");
  StandAt(SHORE, 0.1f);
  float highest = 0;
  EXPECT_TRUE(RunUntil([&] {
    // The velocity is set again at each check, so that slope and friction cannot stop the squad on
    // its way from x = 7 to -6.
    Squad().MainPointToFollow().GetComponent<RigidBody>()->SetVelocity(RIGHT * -6.0f);
    highest = std::max(highest, Member().Position().y);
    return Member().Position().x < -6;
  }));
  EXPECT_NEAR(highest, 1.5f, 0.05f);
  EXPECT_EQ(Member().Position().y, 0);

  StandAt(MIDDLE, 0.3f);
  EXPECT_GT(Member().Position().y, 1.4f);
  // A teleport skips the slope, so the squad must find the ground again without having walked
  // down.
  StandAt(HOME, 0.3f);
  EXPECT_EQ(Member().Position().y, 0);
}

}  // namespace
}  // namespace game
