/*
 * Drops vehicles into a level and follows the squad through boarding, driving, fighting and
 * getting out again. Most tests drop a vehicle at `SPOT`, move the squad's leader there and wait
 * until the ring has filled and the squad sits inside. During the ride the vehicle is the squad's
 * only character, and its death puts the soldiers back on foot and starts a rush. Tests that
 * compare speeds therefore wait for that rush to end. Others let the level spawn the vehicle from
 * its own settings, or from a pad that offers one kind after another.
 */
#include "battlefield/OfferTest.h"
#include "battlefield/vehicles/VehicleActivator.h"
#include "battlefield/vehicles/VehicleUnit.h"
#include "combat/camera/CameraController.h"
#include "combat/components/CharacterSkillsComponent.h"
#include "combat/squad/PointToFollow.h"
#include "combat/units/ObjectRagdoll.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Label.h"
#include "level/hud/VehicleActivatorUi.h"
#include "level/rush/RushModeController.h"
#include "shell/cards/UnitCardsStorage.h"

namespace game {
namespace {

constexpr Vec3 SPOT{6, 0, 14};
constexpr Vec3 AWAY{6, 0, 6};
/// The fill and the walk to the seats.
constexpr float BOARDING_SECONDS = 2.5f;

class VehicleTest : public OfferTest {
 protected:
  /// A level for a player who has seen every kind of vehicle.
  void StartWithKnownVehicles(const std::string& children) {
    using enum CharacterType;
    // This comes before the level starts. The first drop of an unknown kind stops the game for a
    // close-up, which would upset the timing of the other tests.
    SaveManager::SetUnlockedVehicleUnits({Car, Motorcycle, Tank, Robot});
    StartLevelWith(children);
  }
  VehicleActivator& Drop(const std::string& kind) {
    auto& activator =
        Instantiate(*Content::LoadTemplate<VehicleActivator>("vehicles/" + kind), {.position = SPOT});
    // With automatic spawning off, the vehicle comes down only when `Land` asks for it, so a test
    // can also call `Land` again after a wreck.
    activator.SetIsAutoSpawn(false);
    Land(activator);
    return activator;
  }
  void Land(VehicleActivator& activator) {
    bool hasLanded = false;
    activator.SpawnUnit({listener, [&] { hasLanded = true; }});
    EXPECT_TRUE(RunUntil([&] { return hasLanded; }));
  }
  VehicleUnit& Ride(const std::string& kind) {
    StartWithKnownVehicles("{}");
    VehicleUnit& vehicle = Drop(kind).Vehicle();
    // The leader is moved only after the landing, so the whole boarding time counts.
    StandAt(SPOT, BOARDING_SECONDS);
    EXPECT_TRUE(Squad().IsInVehicle());
    return vehicle;
  }
  // The vehicle follows the same point as soldiers on foot do, so moving that point is all the
  // driving there is.
  static void Steer(Vec3 goal) { Squad().MainPointToFollow().Object().SetPosition(goal); }
};

class EveryVehicle : public VehicleTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(EveryVehicle, FightsForTheSquadAndGivesItBackOnEachOfTwoRides) {
  StartWithKnownVehicles("{}");
  const auto membersOnFoot = Squad().AllCharacters().size();
  const float speedOnFoot = Squad().MainPointSpeed();
  VehicleActivator& activator = Drop(GetParam());
  VehicleUnit& vehicle = activator.Vehicle();

  for (int ride = 1; ride <= 2; ride++) {
    SCOPED_TRACE(ride);
    // It has seen the parked vehicle, and the vehicle it, since before the ride.
    Enemy& enemy = PlaceEnemy(SPOT + Vec3(-1, 0, 5.5f));
    // With a million health the enemy survives until the vehicle has been hit. It is cut to 100
    // further down, so that the vehicle can then kill it within 4 seconds.
    enemy.SetMaxHealthPoints(1e6f);
    StandAt(SPOT, BOARDING_SECONDS);
    ASSERT_THAT(Squad().AllCharacters(), ::testing::ElementsAre(Ref<FollowerPlayer>(vehicle)));
    EXPECT_NE(Squad().MainPointSpeed(), speedOnFoot);
    EXPECT_EQ(Stored().vehicleUsageCount, ride);
    // The figures must sit in the vehicle and not hang as ragdolls, so their first bones have to
    // stay within 3 of it.
    for (const auto& figure : vehicle.GetComponentsInChildren<ObjectRagdoll>()) {
      EXPECT_FALSE(figure->IsRagdollEnabled());
      EXPECT_LT(Distance(figure->Bones().front()->Object().Position(), vehicle.Position()), 3);
    }
    EXPECT_TRUE(RunUntil([&] { return vehicle.CurrentHealthFactor() < 1; })) << "it is shot at";
    enemy.SetMaxHealthPoints(100);
    EXPECT_TRUE(RunUntil([&] { return !enemy.IsAlive(); }, 4)) << "it shoots";

    // The hit is far beyond the vehicle's health and ends the ride at once: the next checks run no
    // frame in between.
    vehicle.Hit(nullptr, 1e6f, false);
    EXPECT_FALSE(Squad().IsInVehicle());
    EXPECT_EQ(Squad().AliveFriendlyCharacters().size(), membersOnFoot);
    EXPECT_TRUE(RushModeController::Instance().IsRushModeStarted());
    // The rush that has just begun needs time to end before the speed on foot can be compared.
    StandAt(AWAY, 6);
    EXPECT_FLOAT_EQ(Squad().MainPointSpeed(), speedOnFoot);
    for (const auto& part : vehicle.GetComponentsInChildren<Collider>()) {
      EXPECT_FALSE(part->IsEnabled()) << "the wreck has gone, but not " << part->Object().Name();
    }
    // The same vehicle object lands again with full health, which is why the second ride can go on
    // using `vehicle`.
    Land(activator);
    EXPECT_EQ(vehicle.CurrentHealthFactor(), 1);
  }
}

// Each value names both the template below `vehicles/` and the test itself, so it must be valid in
// a test name.
INSTANTIATE_TEST_SUITE_P(Kinds, EveryVehicle, ::testing::Values("Car", "Motorcycle", "Tank", "Robot"),
                         [](const auto& kind) { return std::string(kind.param); });

TEST_F(VehicleTest, ARareSoldierStillHasHisSkillAfterARide) {
  CardSavedInfo card = CardSavedInfo::FirstSoldier();
  card.cardRarity = RarityType::Rare;
  SaveManager::SetCardsSavedInfos({card});
  // The caches are dropped after the cards were replaced and before `Ride` starts the level, so
  // that the level sees the rare card.
  UnitCardsStorage::DropCaches();
  Ride("Car").Hit(nullptr, 1e6f, false);

  const auto* skills = Squad().AllCharacters().front()->GetUnitComponent<CharacterSkillsComponent>();
  EXPECT_EQ(skills->AppliedSkillSettings().size(), 1u);
}

TEST_F(VehicleTest, LeavingTheRingEmptiesItAndWaitingUnderTheParachuteCountsFromTheLanding) {
  StartWithKnownVehicles("{}");
  VehicleActivator& activator = Drop("Tank");
  const auto& gauge = *activator.GetComponentInChildren<VehicleActivatorUi>();
  // 0.9 seconds fill three quarters, so a full ring takes about 1.2 seconds.
  StandAt(SPOT, 0.9f);
  EXPECT_NEAR(gauge.CurrentFillAmount(), 0.75f, 0.05f);
  StandAt(AWAY, 1);
  EXPECT_EQ(gauge.CurrentFillAmount(), 0);
  // Had the ring kept its 0.75, the squad would board after another 0.3 seconds. As it starts from
  // empty, 0.9 seconds are too short and 1.4 are enough.
  StandAt(SPOT, 0.9f);
  EXPECT_FALSE(Squad().IsInVehicle());
  RunSeconds(0.5f);
  ASSERT_TRUE(Squad().IsInVehicle());

  activator.Vehicle().KillInstant();
  // The squad waits at the spot during the whole descent. That must not count, so boarding again
  // takes its 1.2 seconds from the landing.
  Land(activator);
  EXPECT_FALSE(Squad().IsInVehicle());
  RunSeconds(1.4f);
  EXPECT_TRUE(Squad().IsInVehicle());
}

TEST_F(VehicleTest, NeitherASquadInAVehicleNorADeadOneGetsIn) {
  VehicleUnit& tank = Ride("Tank");
  VehicleUnit& robot = Drop("Robot").Vehicle();
  // The robot stands where the squad sits in its tank, for longer than boarding takes.
  RunSeconds(BOARDING_SECONDS);
  EXPECT_TRUE(tank.IsAlive());
  EXPECT_FALSE(robot.IsAlive());

  tank.KillInstant();
  StandAt(AWAY, 0.1f);
  // Half a second fills only part of the ring. The 1.5 seconds after the squad's death would
  // complete it if the dead still counted.
  StandAt(SPOT, 0.5f);
  for (const auto& member : Squad().AllCharacters()) member->KillInstant();
  RunSeconds(1.5f);
  EXPECT_FALSE(Squad().IsInVehicle());
}

TEST_F(VehicleTest, ARushThatIsRunningTakesNothingFromTheVehicleOrTheSquad) {
  StartWithKnownVehicles("{}");
  const float speedOnFoot = Squad().MainPointSpeed();
  VehicleUnit& tank = Drop("Tank").Vehicle();
  RushModeController::Instance().StartRushMode(Squad().AllCharacters(), 3);
  StandAt(SPOT, 1.5f);
  const float drivingSpeed = Squad().MainPointSpeed();
  // The rush began on foot. If its end took back a bonus from the vehicle, the speed would change
  // during these seconds.
  RunSeconds(3);
  EXPECT_EQ(Squad().MainPointSpeed(), drivingSpeed);
  tank.KillInstant();
  // The death of the tank starts a rush as well, so the speed on foot is compared after a pause.
  RunSeconds(5);
  EXPECT_FLOAT_EQ(Squad().MainPointSpeed(), speedOnFoot);
}

TEST_F(VehicleTest, RammingHurtsOncePerContactAndTheCarStaysNoseFirst) {
  VehicleUnit& car = Ride("Car");
  // Without shots, contact is the only thing that can hurt the enemy, and being kinematic it is
  // not pushed away.
  Squad().SetCanShot(false);
  Enemy& enemy = PlaceEnemy(AWAY);
  enemy.SetMaxHealthPoints(1000);
  enemy.Rigidbody()->SetKinematic(true);
  for (const float healthLeft : {880.f, 760.f}) {
    // The goal lies 1.5 short of the enemy, near enough for the car to touch it. Each approach
    // costs 120 health once, from 1000 to 880 and then 760, however long the car stays there.
    Steer(AWAY + FORWARD * 1.5f);
    RunSeconds(1.5f);
    EXPECT_EQ(enemy.CurrentHealth(), healthLeft);
    Steer(SPOT);
    RunSeconds(1.5f);
    // A soldier would back away from an enemy behind it.
    EXPECT_GT(car.Object().Forward().z, 0.9f);
  }
}

TEST_F(VehicleTest, AnEmptyTankEndsTheRideAndTheVehicleComesAgainByItself) {
  // A capacity of 8 wasted at 2 per second lasts 4 seconds. The squad is still inside after 3.9
  // and out after 4.1, counted from the moment of boarding.
  StartWithKnownVehicles(R"({Tank: {extends: vehicles/Tank, at: [6, 0, 14],
      components: {VehicleActivator: {delayToSpawn: 0, delayToReSpawn: 2}},
      override: {Vehicle: {components: {FuelController: {capacity: 8, wasteSpeed: 2}}}}}})");
  MoveLeader(SPOT);
  // The leader stays at the spot, so the second ride begins without any further step by the test.
  for (int ride = 1; ride <= 2; ride++) {
    ASSERT_TRUE(RunUntil([] { return Squad().IsInVehicle(); }));
    RunSeconds(3.9f);
    EXPECT_TRUE(Squad().IsInVehicle());
    RunSeconds(0.2f);
    EXPECT_FALSE(Squad().IsInVehicle());
  }
}

TEST_F(VehicleTest, FuelLastsThroughTheVictory) {
  VehicleUnit& tank = Ride("Tank");
  RunSeconds(36);
  Level().ForceEndLevel(true, true);
  RunSeconds(6);
  EXPECT_TRUE(tank.IsAlive());
}

TEST_F(VehicleTest, ALimitedGunLeavesAloneWhatIsBehindTheCar) {
  StartWithKnownVehicles(R"({Car: {extends: vehicles/Car, at: [6, 0, 14],
      components: {CarVehicleActivator: {delayToSpawn: 0}},
      override: {Vehicle: {turn: [0, 0, 0],
          components: {PlayerCarUnit: {isNeedLimitGunAngle: true, deactivateGunAngle: 60}}}}}})");
  MoveLeader(SPOT);
  ASSERT_TRUE(RunUntil([] { return Squad().IsInVehicle(); }));
  // Both places are equally far from the car, about 6.4, so only the direction differs. This one
  // is about 129 degrees off the car's nose and the next about 39, on either side of the limit of
  // 60.
  Enemy& enemy = PlaceEnemy(SPOT + Vec3(-5, 0, -4));
  RunSeconds(2);
  EXPECT_EQ(enemy.CurrentHealthFactor(), 1);
  enemy.SetPosition(SPOT + Vec3(-4, 0, 5));
  EXPECT_TRUE(RunUntil([&] { return !enemy.IsAlive(); }, 2));
}

TEST_F(VehicleTest, OnlyTheFirstDropOfAKindStopsTheGameAndItLandsMeanwhile) {
  StartLevelWith("{}");
  const VirtualCamera* usualCamera = CameraController::Instance().CurrentVirtualCamera();
  // `Drop` returns only after the landing, so the vehicle has come down although the game's time
  // stands still.
  Drop("Car");
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_NE(CameraController::Instance().CurrentVirtualCamera(), usualCamera);
  RunSeconds(2);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(CameraController::Instance().CurrentVirtualCamera(), usualCamera);

  Resume();
  Drop("Car");
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(VehicleTest, ThePadsCountdownIsGoneThroughTheCloseUpOfItsFirstVehicle) {
  StartLevelWith(R"({Pad: {extends: vehicles/Pad, at: [6, 0, 14],
      components: {SpawnVehicleController: {vehicleActivators: [$vehicles/Car], delayForSpawn: 8}}}})");
  const SceneObject& clock = *Level().Object().Find("Pad/Timer/Clock");
  EXPECT_THAT(clock.LocalScale(), IsNear(ONE));
  // The stopped time marks the beginning of the close-up.
  ASSERT_TRUE(RunUntil([] { return Time::Scale() == 0; }, 10));
  RunSeconds(1);
  EXPECT_EQ(Time::Scale(), 0) << "the close-up still runs";
  EXPECT_THAT(clock.LocalScale(), IsNear(ZERO));
}

TEST_F(VehicleTest, ThePadOffersEachKindOnceForAnAdvertOrATicket) {
  StartWithKnownVehicles(R"({Pad: {extends: vehicles/Pad, at: [6, 0, 14],
      components: {SpawnVehicleController: {delayForSpawn: 0, delayForRespawn: 7}}}})");
  isAdvertWatched = false;
  // The squad stays for 6 seconds after refusing, long enough for a second request to show up.
  StandAt(SPOT, 6);
  EXPECT_FALSE(Squad().IsInVehicle());
  EXPECT_EQ(CallsOf("showRewarded", "ad_rewarded_vehicle"), 1) << "a refusal is not asked again";

  isAdvertWatched = true;
  SetTickets(2);
  std::vector<std::string> ridden;
  for (int ride = 0; ride < 4; ride++) {
    StandAt(AWAY, 0.1f);
    MoveLeader(SPOT);
    ASSERT_TRUE(RunUntil([] { return Squad().IsInVehicle(); }, 15));
    auto& vehicle = *Squad().AllCharacters().front().As<VehicleUnit>();
    ridden.push_back(vehicle.UnitKey());
    vehicle.KillInstant();
    RunSeconds(1.3f);
    // 1.3 of the 7 seconds have passed, and the remaining 5.7 are shown as 5.
    EXPECT_EQ(Level().Object().Find("Pad/Timer/Clock/Text")->GetComponent<Label>()->Text(), "00:05");
  }
  EXPECT_THAT(ridden, ::testing::UnorderedElementsAre("car", "motorcycle", "tank", "robot"));
  // One advert was refused and two were watched. The other two of the four rides took the tickets.
  EXPECT_EQ(CallsOf("showRewarded", "ad_rewarded_vehicle"), 3);
  // The first vehicle came before there were tickets, the second while one was left, and the last
  // two after both were spent, which makes three offers.
  EXPECT_EQ(CallsOf("rewardedOffer", "ad_rewarded_vehicle"), 3)
      << "not the one that came while tickets were held";
  RunSeconds(5);
  EXPECT_THAT(FindAll<VehicleActivator>(), ::testing::IsEmpty());
}

TEST_F(VehicleTest, ADevelopersVehicleDiesAndComesBackLikeASquadOfOne) {
  StartLevelWith("{}");
  // An index beyond the list changes nothing, so the squad is still on foot.
  Squad().ChangeCharactersToVehicle(99);
  ASSERT_EQ(Squad().AllCharacters().front()->CharacterType(), CharacterType::Soldier);
  ASSERT_EQ(Squad().VehicleUnitNames().at(2), "Tank");
  Squad().ChangeCharactersToVehicle(2);
  FollowerPlayer& tank = *Squad().AllCharacters().front();
  const float drivingSpeed = Squad().MainPointSpeed();
  tank.KillInstant();
  // The same object comes back to life, so the wait can watch it through the old reference until
  // it may shoot and the rush is over.
  ASSERT_TRUE(
      RunUntil([&] { return tank.CanShoot() && !RushModeController::Instance().IsRushModeStarted(); }, 30));
  EXPECT_FLOAT_EQ(Squad().MainPointSpeed(), drivingSpeed);
  Steer(tank.Position() + RIGHT * 4.f);
  RunSeconds(1);
  EXPECT_THAT(tank.Position(), IsNear(Squad().Position(), 0.5f));
}

}  // namespace
}  // namespace game
