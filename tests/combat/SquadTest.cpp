/*
 * Plays the squad through a whole battle: landing, taking places from unit cards, losing and
 * regaining members, following a leader, flying, celebrating, patrolling and keeping upgrades. A
 * squad test equips cards first, because the squad is built from them, then builds it with
 * BuildSquad, BuildSquadOf or Land. After that it lets simulated time pass and reads the result
 * from the characters. Squad, cards, camera and time scale are reached through static calls, so a
 * change made through them affects everything that follows in the same test.
 */
#include "combat/CombatTest.h"
#include "combat/camera/CameraController.h"
#include "combat/components/JetpackComponent.h"
#include "combat/squad/SavedPlayerParametersManager.h"
#include "combat/squad/UnderCrowdArrow.h"
#include "combat/units/PatrolSoldier.h"
#include "engine/animation/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/particles/Trail.h"
#include "shell/cards/UnitCardsStorage.h"

namespace game {
namespace {

using enum CharacterType;

class SquadTest : public CombatTest {
 protected:
  // The layout is told by the name of the parent of the active camera's object, not by the
  // camera's own name.
  static std::string CameraLayout() {
    return CameraController::Instance().CurrentActiveVirtualCamera()->Object().Parent()->Name();
  }
  // Starts a landing and returns at once, with no character out yet, so a test can watch the
  // members arrive by running time. PreInitialize comes before Initialize.
  static void Land(Callback<> onLastOut = {}) {
    Squad().PreInitialize(CameraController::Instance(), WeatherType::Default, SceneObject::Create("Members"),
                          ZERO);
    Squad().Initialize(ZERO, {4, 0, 0}, true, std::move(onLastOut));
  }
  // Gives an offset from the point that the squad follows, not a world position. The two agree
  // only while that point is at the origin; elsewhere the point must be added, as the respawn test
  // does with {20, 0, 0}.
  static Vec3 Place(int index) { return Squad().Object().Find("Places")->Child(index).LocalPosition(); }
};

TEST_F(SquadTest, LandsOneByOneAndOnlyThenMayMove) {
  Equip({Soldier, Sniper, Soldier});
  std::string log;
  // Both callbacks write to one log, so the comparison at the end checks their order and that each
  // ran once.
  PlayerController::OnCharactersLanded.Subscribe(Squad(), [&] { log += "landed"; });
  Land({Squad(), [&] { log += "helicopter, "; }});

  // At this moment two of the three are out, which is the state in which movement must still be
  // locked.
  RunSeconds(0.6f);
  EXPECT_EQ(Squad().AllCharacters().size(), 2);
  EXPECT_FALSE(Squad().MainPointToFollow().CanMove());
  RunSeconds(2);
  EXPECT_EQ(log, "helicopter, landed");
  EXPECT_TRUE(Squad().MainPointToFollow().CanMove());
  for (int i = 0; i < 3; i++) EXPECT_THAT(Member(i).Position(), IsNear(Place(i), 0.2f));
}

TEST_F(SquadTest, ACardThatCannotTakeTheFieldShiftsNobodyElse) {
  // Of these four cards only the second and the fourth reach the field. They become members 0 and
  // 1 but keep places 1 and 3, so a member's index is not its place index.
  Equip({Tank, Soldier, Sniper, Soldier});
  UnitCardsStorage::UnitsCards()[2]->fieldPlaceIndex = 99;
  UnitCardsStorage::UnitsCards()[3]->cardLevel = 4;
  BuildSquad();

  ASSERT_EQ(Squad().AllCharacters().size(), 2);
  EXPECT_EQ(Member(0).FollowOffset(), Place(1));
  EXPECT_EQ(Member(1).FollowOffset(), Place(3));
  // The level was set on the fourth card alone, so it proves which card this member came from.
  EXPECT_EQ(Member(1).UpgradeLevel(), 4);
  EXPECT_FALSE(Squad().TryAddCharacter(Soldier, true));
}

TEST_F(SquadTest, AMemberDyingBeforeTheRestHaveLandedIsNoWipeOut) {
  Equip({Soldier, Soldier});
  // The failure is raised inside the callback, so a wipe-out reported at any time during the run
  // is caught.
  Squad().OnAllDied.Subscribe(Squad(), [] { ADD_FAILURE() << "one was still in the helicopter"; });
  Land();
  // Stops as soon as the first member is out, so that he dies while the other is still on board.
  // The one alive at the end is the second.
  ASSERT_TRUE(RunUntil([] { return !Squad().AllCharacters().empty(); }));
  Member(0).KillInstant();
  RunSeconds(1);
  EXPECT_EQ(Squad().AliveCharacters(), 1);
}

TEST_F(SquadTest, TheCameraClosesInAsMembersDie) {
  Equip({Soldier, Soldier, Soldier, Soldier, Soldier});
  BuildSquad();
  int next = 0;
  // The layout is read before each kill, with 5, 4, 3, 2 and 1 members alive. Four therefore share
  // the layout of three, and two share that of one. With nobody left, the last layout stays.
  for (const char* layout : {"Five", "Three", "Three", "One", "One"}) {
    EXPECT_EQ(CameraLayout(), layout);
    Member(next++).KillInstant();
  }
  EXPECT_EQ(CameraLayout(), "One");
}

TEST_F(SquadTest, AWipedOutSquadWaitsToBeRespawnedTogetherInARush) {
  Equip({Soldier, Sniper});
  BuildSquad();
  std::string log;
  Squad().OnPlayerKilled.Subscribe(Squad(), [&] { log += "killed, "; });
  Squad().OnAllDied.Subscribe(Squad(), [&] { log += "all"; });
  // Taken before the deaths, to show at the end that nothing from the respawn keeps the rate
  // changed.
  const float fireRate = Member(0).FireRate();

  Member(0).KillInstant();
  Member(1).KillInstant();
  // A second kill of a dead member must add nothing to the log, which expects "killed" twice for
  // two members.
  Member(1).Kill();
  // Waits a second longer than a member's own respawn time, which shows that nobody comes back
  // alone once the whole squad is dead.
  RunSeconds(Member(0).RespawnTime() + 1);
  EXPECT_EQ(log, "killed, killed, all");
  EXPECT_TRUE(Squad().AliveFriendlyCharacters().empty());
  EXPECT_FALSE(Squad().MainPointToFollow().CanMove());

  Squad().RespawnAllPlayers({20, 0, 0});
  EXPECT_EQ(Squad().AliveCharacters(), 2);
  EXPECT_THAT(Member(1).Position(), IsNear(Vec3(20, 0, 0) + Place(1)));
  // Respawned members start out invulnerable, and this must have worn off after the 8 seconds
  // below.
  EXPECT_FALSE(Member(0).CanReceiveDamage());
  RunSeconds(8);
  EXPECT_TRUE(Member(0).CanReceiveDamage());
  EXPECT_EQ(Member(0).FireRate(), fireRate);
}

TEST_F(SquadTest, AMemberWalksANearWayAndDropsInAfterAFarOne) {
  FollowerPlayer& soldier = BuildSquadOf(Soldier);
  MoveLeader({9, 0, 0});
  RunSeconds(0.3f);
  EXPECT_TRUE(soldier.Animator()->GetBool(BaseCharacter::RUN_KEY));
  RunSeconds(2);
  EXPECT_FALSE(soldier.Animator()->GetBool(BaseCharacter::RUN_KEY));
  EXPECT_THAT(soldier.Position(), IsNear(soldier.TargetPosition(), 0.2f));

  MoveLeader({20, 0, 0});
  // Three frames are too few to run there, so standing at the target means that the member was
  // moved. He cannot shoot yet at that point.
  RunFrames(3);
  EXPECT_THAT(soldier.Position(), IsNear(soldier.TargetPosition()));
  EXPECT_FALSE(soldier.CanShoot());
}

TEST_F(SquadTest, AMemberWalksAPathAndReportsItsEndOnce) {
  FollowerPlayer& soldier = BuildSquadOf(Soldier);
  int ends = 0;
  soldier.SetFollowerPath({{4, 0, 0}, {4, 0, 4}}, {soldier, [&] { ends++; }});
  // Passing close to the first point shows that the corner is walked and not cut on the way to {4,
  // 0, 4}.
  EXPECT_TRUE(RunUntil([&] { return Distance(soldier.Position(), Vec3(4, 0, 0)) < 0.3f; }, 2));
  RunSeconds(3);
  EXPECT_THAT(soldier.Position(), IsNear({4, 0, 4}, 0.2f));
  EXPECT_EQ(ends, 1);
}

TEST_F(SquadTest, JetpacksLiftTheSquadWhichStillHitsAndThenLands) {
  FollowerPlayer& soldier = BuildSquadOf(Soldier);
  const SceneObject& spine = *soldier.Object().FindDescendant("MiddleSpine");
  // Counted before the flight, so that a worn jetpack shows up as exactly one more child of the
  // spine.
  const int partsOnFoot = spine.ChildCount();
  Squad().ApplyJetpack();
  // Applied while the first jetpack is on. The single extra child below shows that the second call
  // adds no second pack.
  Squad().ApplyJetpack(5);
  RunSeconds(1);
  EXPECT_EQ(spine.ChildCount(), partsOnFoot + 1);
  EXPECT_NEAR(soldier.Position().y, 3, 0.01f);

  BasePlayer& target = SpawnTarget({0, 0, 5});
  RunSeconds(2);
  EXPECT_LT(target.CurrentHealthFactor(), 1);
  // A respawn during the flight must put the soldier back at flying height, not on the ground.
  soldier.Respawn(true);
  EXPECT_NEAR(soldier.Position().y, 3, 0.01f);

  // About 3 seconds have passed so far with the squad in the air. By 6.2 seconds it must be down
  // and the pack gone from the spine.
  RunSeconds(3.2f);
  EXPECT_NEAR(soldier.Position().y, 0, 0.01f);
  EXPECT_EQ(spine.ChildCount(), partsOnFoot);
}

TEST_F(SquadTest, WinnersFaceTheCameraAndDanceWithBreaksOnRealTime) {
  FollowerPlayer& soldier = BuildSquadOf(Soldier);
  // Turned away first, so that facing the camera takes a real turn.
  soldier.Object().SetEuler({0, 70, 0});
  Squad().Win();
  RunSeconds(2);
  Vec3 toCamera =
      CameraController::Instance().CurrentVirtualCamera()->Object().Position() - soldier.Position();
  // Only the heading is compared. The camera's height would otherwise add to the angle, since the
  // soldier stays upright.
  toCamera.y = 0;
  EXPECT_LT(Angle(soldier.Object().Forward(), toCamera), 2);

  // RunSeconds is not slowed by the scale, so dance and break still swap within each 3 seconds. On
  // scaled time only 0.3 seconds would pass between checks.
  Time::SetScale(0.1f);
  for (const bool isDancing : {true, false, true}) {
    EXPECT_EQ(soldier.Animator()->GetBool(BaseCharacter::WIN_DANCE_KEY), isDancing);
    RunSeconds(3);
  }
}

TEST_F(SquadTest, AnArrowPointsAtABaseThatIsAttackedOutOfSight) {
  BuildSquadOf(Soldier);
  BasePlayer& base = SpawnTarget({60, 0, 0});
  auto& arrow = *Squad().GetComponentInChildren<UnderCrowdArrow>();
  arrow.Initialize(Squad().MainPointToFollow(), base);

  // The hit is what brings up the arrow. It is still shown after 2.5 seconds and gone after 3.5,
  // and it points along +x because the base lies there.
  base.Hit(nullptr, 1, false);
  RunSeconds(2.5f);
  EXPECT_TRUE(arrow.IsShown());
  EXPECT_THAT(arrow.Object().Forward(), IsNear(RIGHT));
  RunSeconds(1);
  EXPECT_FALSE(arrow.Object().Child(0).IsActive());

  // At 12 units ahead the base counts as in sight, so the same hit must not show the arrow.
  base.SetPosition({0, 0, 12});
  base.Hit(nullptr, 1, false);
  RunFrames(3);
  EXPECT_FALSE(arrow.IsShown());
}

TEST_F(SquadTest, APatrolWalksItsLoopAndStopsToFight) {
  auto& patrol = Spawn<PatrolSoldier>(R"(
extends: range/Target
layer: Player
components:
  RigidBody: {locks: {position: Y}}
  PatrolSoldier: {replaces: BasePlayer, minDistanceToChangeWayPoint: 0.3, rotationSpeed: 10}
children:
  Sight: {layer: PlayerSight, components: {SphereCollider: {isTrigger: true, radius: 6}}})");
  RunFrames(3);
  // The first way point hangs at height 2 while the patrol is awaited at height 0, so only the
  // ground position of a way point may count.
  patrol.SetWayPoint({Spawn("at: [3, 2, 0]"), Spawn("at: [-3, 0, 0]")});
  // The third leg returns to the first point, which shows that the route repeats. The 0.4
  // tolerance is a little wider than the 0.3 at which the patrol changes way points, so the check
  // can catch it before it turns.
  for (const float x : {3.0f, -3.0f, 3.0f}) {
    EXPECT_TRUE(RunUntil([&] { return Distance(patrol.Position(), Vec3(x, 0, 0)) < 0.4f; }, 3));
  }

  // The patrol is near {3, 0, 0}, so this target is about 4 units away, inside the sight radius of
  // 6. Half a second is allowed for noticing it and stopping.
  SpawnTarget({3, 0, 4});
  RunSeconds(0.5f);
  const Vec3 post = patrol.Position();
  RunSeconds(1);
  EXPECT_THAT(patrol.Position(), IsNear(post, 0.01f));
}

TEST_F(SquadTest, APatrolPlacedWithARouteWalksItFromTheStart) {
  // The route is part of the content, as paths relative to Watch that lead to its siblings, so
  // SetWayPoint is not needed. Both points are again off the ground.
  auto& patrol = Spawn<PatrolSoldier>(R"(
children:
  Watch:
    extends: range/Target
    layer: Player
    components:
      RigidBody: {locks: {position: Y}}
      PatrolSoldier: {replaces: BasePlayer, minDistanceToChangeWayPoint: 0.3, rotationSpeed: 10, route: [../East, ../West]}
  East: {at: [4, 1, 2]}
  West: {at: [-4, 0, 2]})");
  for (const float x : {4.0f, -4.0f, 4.0f}) {
    EXPECT_TRUE(RunUntil([&] { return Distance(patrol.Position(), Vec3(x, 0, 2)) < 0.4f; }, 4)) << x;
  }
}

TEST_F(SquadTest, SavedParametersSurviveARestartOnlyWhenSavedAndNotCleared) {
  using Saved = SavedPlayerParametersManager;
  // The getter returns a reference, so this changes the live entry. Only the Soldier's is then
  // saved, and the Sniper's falls back to 0 on the restart.
  Saved::GetSavedCharacterParameters(Soldier).upgradeLevelNumber = 3;
  Saved::GetSavedCharacterParameters(Sniper).upgradeLevelNumber = 2;
  Saved::SaveCurrentCharacterParameters(Soldier);
  Restart();
  EXPECT_EQ(Saved::GetSavedCharacterParameters(Soldier).upgradeLevelNumber, 3);
  EXPECT_EQ(Saved::GetSavedCharacterParameters(Sniper).upgradeLevelNumber, 0);
  Saved::Clear();
  EXPECT_EQ(Saved::GetSavedCharacterParameters(Soldier).upgradeLevelNumber, 0);
}

TEST_F(SquadTest, APatrolCarSteersSpinsItsWheelsAndLeavesTracksOnlyWhileAlive) {
  auto& car = Spawn<PatrolVehicle>(R"(
extends: range/Target
layer: Player
turn: [0, 0, 0]
components:
  RigidBody: {locks: {position: Y}}
  PatrolVehicle:
    {replaces: BasePlayer, minDistanceToChangeWayPoint: 0.3, rotationSpeed: 2, wheels: [Wheel], rotateTransform: Axle, trails: [Track]}
children:
  Axle: {children: {Wheel: {}}}
  Track: {components: {Trail: {}}})");
  RunFrames(3);
  // The car faces +z and the way point lies along +x, so it has to steer to the right.
  car.SetWayPoint({Spawn("at: [9, 0, 0]")});
  RunSeconds(0.3f);
  const SceneObject& axle = *car.Object().Find("Axle");
  // DeltaAngle gives a signed difference, so steering to the wrong side fails even if the stored
  // angle wraps: 330 would count as -30.
  EXPECT_GT(DeltaAngle(0, axle.LocalEuler().y), 30);
  EXPECT_GT(Angle(axle.Child(0).LocalRotation(), NO_ROTATION), 45);

  const Trail& track = *car.GetComponentInChildren<Trail>();
  car.KillInstant();
  EXPECT_FALSE(track.IsEmitting());
  car.Respawn(true);
  EXPECT_TRUE(track.IsEmitting());
}

}  // namespace
}  // namespace game
