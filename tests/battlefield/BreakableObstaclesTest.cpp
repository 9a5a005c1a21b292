/*
 * Breaks a tree, a fence and a crate in a running level and checks where the parts end up. Each
 * test starts a level from a line of content, finds the obstacle through a `Ref`, and runs the
 * simulation on. The `Ref` turning false is the sign that the obstacle is gone.
 */
#include "battlefield/breaking/BreakableObstacles.h"

#include "battlefield/OfferTest.h"
#include "combat/squad/FollowerPlayer.h"
#include "combat/squad/PointToFollow.h"
#include "combat/weapons/Blast.h"

namespace game {
namespace {

using BreakableObstaclesTest = OfferTest;

// The first vehicle is at x 8 and the tree at x 5, so it falls towards -x, whatever its own turn
// of 70 degrees. The second comes from x 2 and must change nothing.
TEST_F(BreakableObstaclesTest, ATreeFallsAwayFromTheFirstVehicleAndSinks) {
  StartLevelWith("{Tree: {extends: breakables/Tree, at: [5, 0, 15], turn: [0, 70, 0]}}");
  const Ref tree(FindFirst<BreakableByVehicleObstacleController>());
  tree->Break(true, Spawn("at: [8, 2, 15]"));
  tree->Break(false, Spawn("at: [2, 0, 15]"));
  RunSeconds(1);
  EXPECT_THAT(tree->Object().Up(), IsNear({-0.996f, 0.087f, 0}));
  EXPECT_TRUE(RunUntil([&] { return !tree; }));
}

TEST_F(BreakableObstaclesTest, AFenceStopsTheSquadOnFootButNotItsCar) {
  StartLevelWith(
      "{Fence: {extends: breakables/Fence, at: [5, 0, 15]}, Car: {extends: vehicles/Car, at: [5, 0, 8]}}");
  const Ref fence(FindFirst<IBreakableByVehicle>());
  auto& leader = *Squad().MainPointToFollow().GetComponent<RigidBody>();
  // The condition is never true, so the speed is set again through all 3 seconds and a blocked
  // leader keeps pushing.
  const auto driveNorth = [&] {
    RunUntil(
        [&] {
          leader.SetVelocity(FORWARD * 8.0f);
          return false;
        },
        3);
    return leader.Position().z;
  };
  MoveLeader({5, 0, 13});
  EXPECT_LT(driveNorth(), 15);

  MoveLeader({5, 0, 8});
  ASSERT_TRUE(RunUntil([] { return Squad().AliveFriendlyCharacters().at(0)->Rigidbody()->Mass() > 10; }, 90));
  EXPECT_GT(driveNorth(), 17);
  EXPECT_TRUE(RunUntil([&] { return !fence; }));
}

TEST_F(BreakableObstaclesTest, ACrateBreaksOnceAndABlastScattersItsPieces) {
  StartLevelWith("{Crate: {extends: breakables/Crate, at: [5, 0, 15]}}");
  const Ref crate(FindFirst<BreakingByBulletObstacleController>());
  Blast{{4, 0, 15}, 3, 400, LayerMask::All()}.Deal(0, Ease::Linear);
  // The blast and the bullet come with no step between them, yet one set of pieces must result.
  crate->BulletCollided(nullptr, 1, false);
  RunSeconds(2);
  EXPECT_FALSE(crate);
  ASSERT_EQ(FindAll<BreakingObstacle>().size(), 1u);
  for (const auto& piece : FindFirst<BreakingObstacle>()->GetComponentsInChildren<RigidBody>()) {
    EXPECT_GT(piece->Position().x, 5);
    EXPECT_LT(piece->Position().y, 0.5f);
  }
}

}  // namespace
}  // namespace game
