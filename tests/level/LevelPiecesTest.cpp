/*
 * Checks single pieces of scenery, most of them spawned alone from a few lines of YAML: an ambush,
 * walls hidden by the camera, helicopters, a random spawner, a blinking road and a chunk
 * generator. The tests call a piece's methods directly or move the leader near it, then let time
 * pass and look at the result. Several repeat a trigger or add a second object, to show that an
 * effect happens once or stays with its own object.
 */
#include "battlefield/occlusion/DisabledByCameraObject.h"
#include "combat/squad/FollowerPlayer.h"
#include "combat/squad/PointToFollow.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "level/LevelTest.h"
#include "level/scenery/Helicopter.h"
#include "level/scenery/LevelByChunkGenerator.h"
#include "level/scenery/LevelPieces.h"
#include "level/waves/SpawnUnitInRandomPlaceController.h"

namespace game {
namespace {

using LevelPiecesTest = LevelTest;

TEST_F(LevelPiecesTest, AnAmbushSpringsOnceAndItsEnemyJoinsNoWave) {
  StartLevel("children: {Mound: {extends: enemies/SnowAmbush, at: [6, 0, 18]}}");
  Squad().SetCanShot(false);
  EXPECT_TRUE(FindAll<Enemy>().empty());
  // The mound stands at z 18. The leader comes within 3 units, goes 12 away and comes back, and
  // the second approach must not bring out another enemy.
  for (const float z : {15.0f, 6.0f, 15.0f}) {
    MoveLeader({6, 0, z});
    RunSeconds(0.5f);
  }
  ASSERT_EQ(Level().EnemiesRoot().ChildCount(), 1);
  EXPECT_TRUE(FindFirst<Enemy>()->IsInFight());
  // The ambusher is in the fight but not in the wave's list, so it does not count among the wave's
  // enemies.
  EXPECT_TRUE(Waves().SpawnedInWaveEnemies().empty());
}

TEST_F(LevelPiecesTest, ACloseUpHidesAgainOnlyTheWallsThatItRevealed) {
  StartLevel(
      "field: [20, 90]\nchildren: {Cover: {wall: [[-5, 8], [-2, 8]]}, Far: {wall: [[-5, 70], [-2, 70]]}}");
  // The wall at z 8 already counts as entered when the level starts, while the one at z 70 is too
  // far off.
  const DisabledByCameraObject &near = *Level().AllWalls().at(0), &far = *Level().AllWalls().at(1);
  EXPECT_FALSE(far.IsEntered());
  auto& closeUp = Spawn<LocalCameraBoundsComponent>(
      "components: {LocalCameraBoundsComponent: {delayToDisableObjects: 1}}");
  closeUp.EnableObjects(ZERO);
  // Hiding waits for the delay of 1 second: the far wall is still shown after 0.9 seconds and
  // hidden after 1.1. The near wall was entered before the close-up, so it has to stay so.
  closeUp.DisableObjects();
  RunSeconds(0.9f);
  EXPECT_TRUE(far.IsEntered());
  RunSeconds(0.2f);
  EXPECT_FALSE(far.IsEntered());
  EXPECT_TRUE(near.IsEntered());
}

TEST_F(LevelPiecesTest, AFinishHelicopterTakesTheSquadAboardOnceAndOnlyAfterLanding) {
  StartLevel();
  auto& helicopter = Spawn<LevelFinishHelicopter>("{extends: stronghold/FinishHelicopter, at: [5, 0, 16]}");
  bool hasLeft = false;
  helicopter.OnHelicopterFlyAway.Subscribe(listener, [&] { hasLeft = true; });
  MoveLeader({2, 0, 16});
  // The leader already stands 3 units from the helicopter, but nothing may happen within 8 seconds
  // because it has not landed.
  EXPECT_FALSE(RunUntil([&] { return hasLeft; }, 8));
  int boardings = 0;
  helicopter.OnHelicopterEnter.Subscribe(listener, [&] { boardings++; });
  helicopter.LandHelicopter({});
  ASSERT_TRUE(RunUntil([&] { return boardings > 0; }));
  // The leader's point steps 9 units away and returns to within 2. Entering again must not raise
  // the event a second time.
  for (const float x : {-4.0f, 3.0f}) {
    Squad().MainPointToFollow().Object().SetPosition({x, 0, 16});
    RunSeconds(0.1f);
  }
  EXPECT_TRUE(RunUntil([&] { return hasLeft; }));
  EXPECT_EQ(boardings, 1);
  EXPECT_FALSE(Squad().AllCharacters().at(0)->Model().IsActive());
}

TEST_F(LevelPiecesTest, TheRandomSpawnerDrawsByWeightAndSendsItsEnemiesToTheBase) {
  StartLevel();
  // A weight of 0 keeps the sniper from ever being drawn, so all three enemies are of the entry
  // that names no weight.
  auto& spawner = Spawn<SpawnUnitInRandomPlaceController>(R"(
    at: [-6, 0, 20]
    components:
      SpawnUnitInRandomPlaceController:
        minMaxEnemyCount: 3
        enemyByWeights: [{unit: $enemies/Sniper, weight: 0}, {unit: $enemies/Shotgun}]
        spawnInfos: [{spawnPlace: ., spawnBorders: [2, 5, 2]}])");
  spawner.Initialize(Base().Object());
  RunFrames();
  spawner.SpawnByInfo(*spawner.FirstSpawn().spawnPlaceInfo);
  RunSeconds(4);
  ASSERT_EQ(FindAll<Enemy>().size(), 3);
  for (const auto& enemy : FindAll<Enemy>()) {
    EXPECT_EQ(enemy->CharacterType(), CharacterType::Shotgun);
    // The spawner stands at z 20, so a z below 18 after 4 seconds shows that the enemies have set
    // out for the base.
    EXPECT_LT(enemy->Position().z, 18);
  }
}

TEST_F(LevelPiecesTest, ARoadBlinksUntilItIsToldToStop) {
  SceneObject& road = Spawn(R"(
    road: [[0, 0], [0, 9]]
    components: {StartWaveNotificationController: {modifiedRoadColor: [enemy, 0.3], modifiedRoadSaturatedColor: [enemy, 0.6]}})");
  auto& controller = *road.GetComponent<StartWaveNotificationController>();
  Renderer& band = *road.GetComponent<Renderer>();
  const float usual = band.GetMaterial().MainColor().a;
  controller.EnableRoadNotification({band});
  RunSeconds(2);
  // The alpha swings between the two given colours, 0.3 and 0.6. Seeing it above 0.55 after 2
  // seconds shows that the blinking goes on by itself.
  EXPECT_TRUE(RunUntil([&] { return band.GetMaterial().MainColor().a > 0.55f; }, 1));
  controller.DisableRoadNotification();
  RunSeconds(1);
  // The comparison is exact: stopping must give the road its first alpha back, not a value near
  // it.
  EXPECT_EQ(band.GetMaterial().MainColor().a, usual);
}

TEST_F(LevelPiecesTest, ChunksAreLaidEndToEndMergedAndClearedAway) {
  const Ref chunk = Template("{components: {BaseChunk: {}}, children: {Ground: {model: plane, scale: 4}}}")
                        .GetComponent<BaseChunk>();
  auto& generator = Spawn<LevelByChunkGenerator>("components: {LevelByChunkGenerator: {chunksTransform: .}}");
  // Gives the shift that puts the next chunk's near edge on the far edge of the one before. For
  // planes 4 units long that is 2 - (-2) = 4.
  const auto endToEnd = [](const BaseChunk& previous, const BaseChunk& next) {
    return FORWARD * (previous.RightUpPosition().z - next.LeftDownPosition().z);
  };
  generator.Generate({chunk, chunk, chunk}, endToEnd, true);
  // The middle chunk is laid anew and must end up in its old place at z 4. The borders still span
  // three chunks: 3 * 4 = 12.
  generator.ResetChunk(1);
  EXPECT_THAT(generator.Chunks().at(1)->Object().Position(), IsNear({0, 0, 4}));
  EXPECT_THAT(generator.Borders().Size(), IsNear({4, 0, 12}, 0.1f));
  EXPECT_TRUE(generator.Object().Find("ResultGround"));
  generator.ResetGenerator();
  // The children are counted only after frames have run, to let their removal take effect.
  RunFrames();
  EXPECT_EQ(generator.Object().ChildCount(), 0);
}

TEST_F(LevelPiecesTest, ADestroyedHelicopterLeavesAnothersFlightAlone) {
  StartLevel();
  auto& doomed = Spawn<Helicopter>("extends: stronghold/Helicopter");
  auto& other = Spawn<Helicopter>("{extends: stronghold/Helicopter, at: [5, 0, 16]}");
  int landings = 0;
  // Both flights get a landing callback under the same listener. Exactly one landing must be
  // counted: the destroyed helicopter reports none, and its end must not cut the other's flight
  // short.
  for (Helicopter* each : {&doomed, &other}) each->LandHelicopter({listener, [&] { landings++; }});
  doomed.Object().Destroy();
  RunSeconds(6);
  EXPECT_EQ(landings, 1);
  EXPECT_THAT(other.Object().Position(), IsNear({5, 0, 16}));
}

}  // namespace
}  // namespace game
