/*
 * Builds small scenes of colliders and bodies, advances the physics by whole steps and checks who
 * was told of which touch, and where bodies ended up. Objects made through Add carry a TouchLog
 * that writes touches into a string, and TakeEvents reads and empties it, so each check sees what
 * came since the last one. Tests that run through a table call NewStage before each row, which
 * switches off the row before. Expected speeds and distances rest on a step of 0.02 s, while
 * frames last a sixtieth of a second.
 */
#include "engine/physics/Physics.h"

#include "support/EngineTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

/// Notes each event as a sign and the other collider's name: `+` and `-` for triggers, `>` and `<` for
/// contacts.
class TouchLog : public Component {
 public:
  // Grows in the order of the calls, so "+Other-Other" means entered and then left, once each.
  std::string events;
  // Of the latest contact that began. Triggers leave them as they are.
  Vec3 point, normal;
  // Makes the object switch itself off from inside its own callback, so that a shot logs only what
  // it hit first.
  bool stopsAtFirst = false;

 protected:
  void WhenTriggerEntered(Collider& other) override { Note("+", other); }
  void WhenTriggerLeft(Collider& other) override { Note("-", other); }
  void WhenContactEnded(const Contact& contact) override { Note("<", contact.collider); }
  void WhenContactBegan(const Contact& contact) override {
    point = contact.point;
    normal = contact.normal;
    Note(">", contact.collider);
  }

 private:
  void Note(const char* sign, const Collider& other) {
    events += sign + other.Object().Name();
    if (stopsAtFirst) Object().SetActive(false);
  }

  STEELHOLD_FIELDS(TouchLog, Component)
};
STEELHOLD_REGISTER(TouchLog)

const std::string TRIGGER = "SphereCollider: {isTrigger: true}";
// The default radius is 0.5, so two of these touch when their centres are 1 apart.
const std::string SOLID = "SphereCollider: {}";
// Starts with a comma, as do the bodies in FLOATING, because it is added after a collider inside
// the same braces.
const std::string KINEMATIC = ", RigidBody: {isKinematic: true}";
const std::string FLOATING = ", RigidBody: {usesGravity: false}";
// With its rotation locked, the capsule stays upright when pushed.
const std::string SOLDIER =
    "CapsuleCollider: {radius: 0.3}, RigidBody: {usesGravity: false, locks: {rotation: XYZ}}";

// Gives the tests their scene building and short ways to reach components. The accessors
// dereference what GetComponent finds, so they may only be used on objects that were given that
// component.
class PhysicsTest : public EngineTest {
 protected:
  /// `more` is further keys of the object.
  SceneObject& Add(const std::string& name, const std::string& layer, Vec3 position,
                   const std::string& components, const std::string& more = "") {
    // When `more` is empty, the text ends in a comma before the closing brace, which YAML allows
    // in a flow mapping.
    auto& source = Template(
        fmt::format("{{layer: {}, components: {{TouchLog: {{}}, {}}}, {}}}", layer, components, more));
    // Becoming a child of the stage is what lets NewStage switch the object off with all the
    // others.
    SceneObject& object = Instantiate(source, {.position = position, .parent = stage.Get()});
    object.SetName(name);
    return object;
  }
  SceneObject& AddGround() {
    // The box is 2 high and centred at -1, so the surface lies at y = 0 and a default sphere rests
    // at 0.5.
    return Add("Ground", "Ground", {0, -1, 0}, "BoxCollider: {size: [100, 2, 100]}");
  }
  /// Takes away all that was added, for the next row of a table.
  void NewStage() {
    if (stage) stage->SetActive(false);
    stage = SceneObject::Create("Stage");
  }
  void RunSteps(int count = 1) {
    // Counts physics steps and not frames, since a frame may pass without one.
    const int last = Time::StepCount() + count;
    RunUntil([&] { return Time::StepCount() >= last; }, 60);
  }

  static RigidBody& BodyOf(SceneObject& object) { return *object.GetComponent<RigidBody>(); }
  static SphereCollider& SphereOf(SceneObject& object) { return *object.GetComponent<SphereCollider>(); }
  static TouchLog& LogOf(SceneObject& object) { return *object.GetComponent<TouchLog>(); }
  // Empties the log as it reads it, so a second call returns only what has happened since.
  static std::string TakeEvents(SceneObject& object) { return std::exchange(LogOf(object).events, ""); }
  static LayerMask MaskOf(std::string_view layer) { return LayerMask::Only(Layers::IndexOf(layer)); }

  // Empty until the first NewStage. Tests that build a single scene never set it.
  Ref<SceneObject> stage;
};

TEST_F(PhysicsTest, ATriggerReportsEveryKindOfColliderOnceAndToBothSides) {
  const std::string corners = "points: [[-1, 0, -1], [1, 0, -1], [0, 0, 1], [0, 1, 0]]";
  for (const std::string& kind :
       {SOLID, TRIGGER, SOLID + KINEMATIC, SOLID + FLOATING, TRIGGER + FLOATING,
        std::string("BoxCollider: {}"), std::string("CapsuleCollider: {axis: X}"),
        "MeshCollider: {" + corners + "}", "MeshCollider: {triangles: [0, 1, 2], " + corners + "}"}) {
    SCOPED_TRACE(kind);
    NewStage();
    auto& zone = Add("Zone", "EnemyZone", ZERO, TRIGGER);
    // The spheres' radii add up to 1, so at a distance of 0.8 they overlap by 0.2.
    auto& other = Add("Other", "Enemy", {0.8f, 0, 0}, kind);
    RunSteps(3);
    other.SetPosition({5, 0, 0});
    RunSteps(3);
    // Several steps pass both inside and outside, so an event that repeated itself would show
    // here.
    EXPECT_EQ(TakeEvents(zone), "+Other-Other");
    EXPECT_EQ(TakeEvents(other), "+Zone-Zone");
  }
}

TEST_F(PhysicsTest, ChangesToAnOverlappingColliderFollowTheTriggerRules) {
  // A zone is told of a leaving when the unit shrinks, changes layer or is ignored, but not when
  // it is switched off or destroyed. What counts as a new overlap is reported as a second entry
  // with no leaving before it. Shrunk to 0.1, the unit reaches 0.1 + 0.5 = 0.6, short of the 0.8
  // between the centres.
  const struct {
    const char* change;
    void (*apply)(SceneObject& unit, SceneObject& zone);
    const char* events;
  } CASES[] = {
      {"disabled", [](auto& unit, auto&) { SphereOf(unit).SetEnabled(false); }, ""},
      {"deactivated", [](auto& unit, auto&) { unit.SetActive(false); }, ""},
      {"destroyed", [](auto& unit, auto&) { unit.Destroy(); }, ""},
      {"not detecting", [](auto& unit, auto&) { BodyOf(unit).SetDetectsCollisions(false); }, ""},
      {"resized", [](auto& unit, auto&) { SphereOf(unit).SetRadius(2); }, ""},
      {"made kinematic", [](auto& unit, auto&) { BodyOf(unit).SetKinematic(true); }, ""},
      {"stripped of its body", [](auto& unit, auto&) { BodyOf(unit).Remove(); }, ""},
      {"re-parented", [](auto& unit, auto& zone) { unit.SetParent(&zone); }, ""},
      {"shrunk out of reach", [](auto& unit, auto&) { SphereOf(unit).SetRadius(0.1f); }, "-Unit"},
      {"scaled to nothing", [](auto& unit, auto&) { unit.SetLocalScale(ZERO); }, "-Unit"},
      {"on another layer", [](auto& unit, auto&) { unit.SetLayer(Layers::IndexOf("Player")); }, "-Unit"},
      {"ignored", [](auto& unit, auto& zone) { SphereOf(unit).SetIgnored(SphereOf(zone)); }, "-Unit"},
      {"made a trigger", [](auto& unit, auto&) { SphereOf(unit).SetTrigger(true); }, "+Unit"},
      {"off, then on",
       [](auto& unit, auto&) {
         // Both happen before the next step, and still the zone reports the unit anew.
         SphereOf(unit).SetEnabled(false);
         SphereOf(unit).SetEnabled(true);
       },
       "+Unit"},
  };
  for (const auto& row : CASES) {
    SCOPED_TRACE(row.change);
    NewStage();
    auto& zone = Add("Zone", "EnemyZone", ZERO, TRIGGER);
    auto& unit = Add("Unit", "Enemy", {0.8f, 0, 0}, SOLID + FLOATING);
    RunSteps();
    // Emptied here, so the row's own events are all that remains for the check below.
    ASSERT_EQ(TakeEvents(zone), "+Unit");
    row.apply(unit, zone);
    RunSteps(3);
    EXPECT_EQ(TakeEvents(zone), row.events);
  }
}

TEST_F(PhysicsTest, AChildTriggerReportsToItsBodyButNotItsOwnColliders) {
  auto& medic = Add(
      "Medic", "Enemy", ZERO, SOLID + KINEMATIC,
      "children: {Reach: {layer: EnemyZone, components: {SphereCollider: {isTrigger: true, radius: 4}}}}");
  Add("Patient", "Enemy", {3, 0, 0}, SOLID);
  Add("Foe", "Player", {-3, 0, 0}, SOLID);
  RunSteps(2);
  // The foe is just as near as the patient, but its layer does not meet the zone's. The medic's
  // own sphere lies within reach too and is not reported.
  EXPECT_EQ(TakeEvents(medic), "+Patient");
  EXPECT_EQ(medic.Child(0).GetComponent<Collider>()->Body(), &BodyOf(medic));
}

TEST_F(PhysicsTest, ALandingIsOneContactWithItsPointAndNormal) {
  auto& ground = AddGround();
  auto& ball = Add("Ball", "Debris", {2, 1.5f, 3}, SOLID + ", RigidBody: {}");
  // Two seconds, ample for a fall of 1 m and for coming to rest.
  RunSteps(100);
  EXPECT_THAT(ball.Position(), IsNear({2, 0.5f, 3}, 0.05f));
  EXPECT_THAT(LogOf(ball).point, IsNear({2, 0, 3}, 0.1f));
  // Each side gets the normal that points towards itself from the other, so the ground's is the
  // reverse of the ball's.
  EXPECT_THAT(LogOf(ball).normal, IsNear(UP, 0.01f));
  EXPECT_THAT(LogOf(ground).normal, IsNear(-UP, 0.01f));
  EXPECT_EQ(TakeEvents(ground), ">Ball");

  SphereOf(ball).SetIgnored(*ground.GetComponent<Collider>());
  // In one second of free fall the ball drops about 4.9 m, from 0.5 to well below -3.
  RunSteps(50);
  // The ball's log was not emptied after the landing, so it holds the beginning of the contact as
  // well as its end.
  EXPECT_EQ(TakeEvents(ball), ">Ground<Ground");
  EXPECT_LT(ball.Position().y, -3);
}

TEST_F(PhysicsTest, ABodyThatHasLongLainStillAnswersAtOnceToWhatWouldMoveIt) {
  using Disturbance = std::function<void(SceneObject & ball, SceneObject & ground)>;
  const std::pair<const char*, Disturbance> cases[] = {
      {"a force", [](auto& ball, auto&) { BodyOf(ball).AddForce(UP * 400.0f); }},
      {"a lift", [](auto& ball, auto&) { ball.SetPosition(UP * 9.0f); }},
      {"the ground going", [](auto&, auto& ground) { ground.SetActive(false); }},
      {"the ground sinking", [](auto&, auto& ground) { ground.SetPosition(UP * -9.0f); }},
      {"a blow",
       [this](auto&, auto&) {
         // The gap between the two spheres is 0.2 m, which the cue crosses in two steps.
         BodyOf(Add("Cue", "Enemy", {-1.2f, 0.5f, 0}, SOLID + FLOATING)).SetVelocity(RIGHT * 9.0f);
       }},
  };
  for (const auto& [name, disturb] : cases) {
    NewStage();
    auto& ground = AddGround();
    auto& ball = Add("Ball", "Enemy", {0, 0.6f, 0}, SOLID + ", RigidBody: {}");
    // Three seconds let the ball drop 0.1 m and come fully to rest before it is disturbed.
    RunSteps(150);
    EXPECT_EQ(TakeEvents(ball), ">Ground") << name;

    disturb(ball, ground);
    // Taken after the disturbance, so the lift's own jump of 9 m does not count, only the fall
    // that has to follow it.
    const Vec3 before = ball.Position();
    // Falling freely for these 0.3 s covers about 0.44 m, well over the 0.25 asked for.
    RunSteps(15);
    EXPECT_GT(Distance(ball.Position(), before), 0.25f) << name;
  }
}

TEST_F(PhysicsTest, ASleeperKnockedIntoAZoneIsFoundInTheStepThatWokeIt) {
  // From 0.18 m a step to 1.2 m a step, so the cue arrives by touching as well as by crossing most
  // of the way in one step.
  for (const float speed : {9.0f, 30.0f, 60.0f}) {
    NewStage();
    AddGround();
    auto& ball = Add("Ball", "Enemy", {0, 0.5f, 0}, SOLID + ", RigidBody: {}");
    // The radii add up to 1.5 and the centres are 1.52 apart, so the resting ball misses the zone
    // by 2 cm and the slightest push takes it in.
    auto& zone = Add("Zone", "EnemyZone", {1.52f, 0.5f, 0}, "SphereCollider: {isTrigger: true, radius: 1}");
    RunSteps(150);
    ASSERT_EQ(TakeEvents(zone), "");
    BodyOf(Add("Cue", "Enemy", {-3, 0.5f, 0}, SOLID + FLOATING)).SetVelocity(RIGHT * speed);
    bool hasEntered = false;
    for (int step = 0; step < 40 && !hasEntered; step++) {
      RunSteps();
      hasEntered = TakeEvents(zone) == "+Ball";
      const float gap = Distance(ball.Position(), zone.Position()) - 1.5f;
      // Within a millimetre of touching either answer will do. Otherwise the entry has to come in
      // the very step in which the ball first overlaps the zone.
      if (std::abs(gap) > 1e-3f) {
        EXPECT_EQ(hasEntered, gap < 0) << speed << " " << step;
      }
    }
    EXPECT_TRUE(hasEntered) << speed;
  }
}

TEST_F(PhysicsTest, EachPartOfABodyKeepsItsOwnLayer) {
  const auto part = [](const char* layer, int x) {
    return fmt::format("{{layer: {}, at: [{}, 0, 0], components: {{BoxCollider: {{}}}}}}", layer, x);
  };
  // One body with two parts on different layers. The left shot flies at the debris, which shots
  // pass through, and the right one at the shield.
  Add("Carrier", "Enemy", {0, 0, 5}, "RigidBody: {isKinematic: true}",
      fmt::format("children: {{Junk: {}, Shield: {}}}", part("Debris", -2), part("Shield", 2)));
  auto& left = Add("Left", "PlayerShot", {-2, 0, 0}, SOLID + FLOATING);
  auto& right = Add("Right", "PlayerShot", {2, 0, 0}, SOLID + FLOATING);
  BodyOf(left).SetVelocity(FORWARD * 10.0f);
  BodyOf(right).SetVelocity(FORWARD * 10.0f);
  // At 0.2 m a step the shots cover 8 m, well past the carrier at 5.
  RunSteps(40);
  EXPECT_EQ(TakeEvents(left), "");
  EXPECT_THAT(TakeEvents(right), HasSubstr(">Shield"));
}

TEST_F(PhysicsTest, AShotAtAHundredMetresASecondHitsTheFirstSoldierAndNoFriend) {
  const struct {
    const char *components, *more, *events;
  } SHOTS[] = {
      {"SphereCollider: {radius: 0.05}", "", ">First"},
      {"SphereCollider: {radius: 0.05, isTrigger: true}", "", "+First"},
      {"BoxCollider: {size: [0.1, 0.1, 0.3]}", "", ">First"},
      {"SphereCollider: {enabled: false}",
       "children: {Tip: {layer: PlayerShot, at: [0, 0, 0.2], components: {SphereCollider: {radius: 0.05}}}}",
       ">First"},
  };
  for (const auto& kind : SHOTS) {
    for (int i = 0; i < 20; i++) {
      SCOPED_TRACE(fmt::format("{} from {}", kind.components, i));
      NewStage();
      // Added before the nearer soldier and only 0.7 m behind him. A step covers 2 m, so one sweep
      // can meet both, and the order of creation must not decide.
      Add("Second", "Enemy", {0, 0, 10.7f}, SOLDIER);
      Add("First", "Enemy", {0, 0, 10}, SOLDIER);
      Add("Friend", "Player", {0, 0, 5}, SOLDIER);
      // The start moves by up to 1.9 m of the 2 m that a step covers, so the hit falls at a
      // different point of the step each time. The sideways shift ends at 0.285, still within the
      // soldier's radius of 0.3.
      const float share = static_cast<float>(i) / 20;
      auto& shot =
          Add("Shot", "PlayerShot", {share * 0.3f, 0, share * 2}, kind.components + FLOATING, kind.more);
      LogOf(shot).stopsAtFirst = true;
      BodyOf(shot).SetVelocity(FORWARD * 100.0f);
      // Eight steps would carry an unhindered shot 16 m, past both soldiers.
      RunSteps(8);
      EXPECT_EQ(TakeEvents(shot), kind.events);
    }
  }
}

TEST_F(PhysicsTest, AMoveMeetsWhatLiesOnTheWayAndATeleportDoesNot) {
  Add("Wall", "Wall", {0, 0, 2}, "BoxCollider: {size: [9, 9, 0.1]}");
  auto& moved = Add("Moved", "PlayerShot", ZERO, SOLID + FLOATING);
  auto& teleported = Add("Teleported", "PlayerShot", ZERO, SOLID + FLOATING);
  // Both bodies enter the world at their starting place first, so the move has somewhere to begin.
  RunSteps();
  BodyOf(moved).MovePosition({0, 0, 4});
  BodyOf(teleported).SetPosition({0, 0, 4});
  // The new position can be read at once, though the wall is met only in the next step.
  EXPECT_THAT(BodyOf(moved).Position(), IsNear({0, 0, 4}));
  RunSteps();
  EXPECT_EQ(TakeEvents(moved), ">Wall");
  EXPECT_EQ(TakeEvents(teleported), "");
}

TEST_F(PhysicsTest, AZoneOnABodyOutsideTheSolverSweepsEachMoveHoweverLongItLayStill) {
  Add("Wall", "Enemy", {0, 0, 2}, "BoxCollider: {size: [9, 9, 0.1]}");
  auto& zone = Add("Zone", "PlayerSight", ZERO, "SphereCollider: {isTrigger: true, radius: 0.2}" + KINEMATIC);
  // There and back, so the sweep is tried in both directions, each time after 20 steps of lying
  // still.
  for (const float z : {4.0f, 0.0f}) {
    RunSteps(20);
    BodyOf(zone).MovePosition({0, 0, z});
    RunSteps(2);
    // The zone ends up beyond the wall, and even so both the entry and the leaving are reported.
    EXPECT_EQ(TakeEvents(zone), "+Wall-Wall") << z;
  }
  // Once the solver holds the body, what it moves is swept too.
  BodyOf(zone).SetKinematic(false);
  // Three steps at 2 m each carry the zone from 0 through the wall at 2.
  BodyOf(zone).SetVelocity(FORWARD * 100.0f);
  RunSteps(3);
  EXPECT_EQ(TakeEvents(zone), "+Wall-Wall");
}

TEST_F(PhysicsTest, ForcesDragAndSwitchesGiveTheseVelocitiesAfterTwoSteps) {
  // Vectors left out of a row are zero. The body weighs 2, and a step lasts 0.02 s.
  const struct {
    const char* rule;
    void (*apply)(RigidBody&);
    Vec3 velocity, spin;
  } CASES[] = {
      {"a force lasts one step",
       [](auto& body) {
         // 100 / 2 * 0.02 = 1 in the first step. A force that lasted would give 2 after the
         // second.
         body.AddForce({100, 0, 0});
       },
       {1, 0, 0}},
      {"a velocity change ignores mass",
       [](auto& body) {
         body.AddVelocity({0, 0, 3});
       },
       {0, 0, 3}},
      {"gravity", [](auto& body) { body.SetUsesGravity(true); }, {0, -0.3924f, 0}},
      {"a torque",
       [](auto& body) {
         // A solid sphere of mass 2 and radius 0.5 has an inertia of 0.4 * 2 * 0.25 = 0.2, and 10
         // / 0.2 * 0.02 = 1.
         body.AddTorque({0, 10, 0});
       },
       ZERO,
       {0, 1, 0}},
      {"a force at a point",
       [](auto& body) {
         // Pushing at a point 1 m ahead of the centre gives a torque of 10 about the upward axis,
         // and so the same spin as above, besides 10 / 2 * 0.02 = 0.1 of speed.
         body.AddForceAtPosition({10, 0, 0}, FORWARD);
       },
       {0.1f, 0, 0},
       UP},
      {"spin has a limit",
       [](auto& body) {
         body.AddAngularVelocity({50, 0, 0});
       },
       ZERO,
       {7, 0, 0}},
      {"a blast falls off",
       [](auto& body) {
         // At 3 m of a reach of 4, a quarter of the force is left: 100 / 2 * 0.02 = 1.
         body.AddExplosionForce(400, {-3, 0, 0}, 4);
       },
       {1, 0, 0}},
      {"a blast has a reach",
       [](auto& body) {
         body.AddExplosionForce(400, {-5, 0, 0}, 4);
       }},
      {"drag",
       [](auto& body) {
         // Each step keeps 1 - 5 * 0.02 = 0.9 of the speed, so two leave 8.1 of 10.
         body.SetDrag(5), body.SetVelocity({10, 0, 0});
       },
       {8.1f, 0, 0}},
      {"drag never reverses",
       [](auto& body) {
         // 1 - 80 * 0.02 is negative, and without a floor at zero the body would fly backwards.
         body.SetDrag(80), body.SetVelocity({10, 0, 0});
       }},
      {"locks",
       [](auto& body) {
         // The first lock holds movement along X and Y and the second holds turning about Z, so
         // the opposite axes are left in each vector.
         body.SetLocks({Axes::XY, Axes::Z});
         body.SetVelocity(ONE);
         body.SetAngularVelocity(ONE);
       },
       FORWARD,
       {1, 1, 0}},
      {"going kinematic drops all motion",
       [](auto& body) {
         body.SetVelocity(ONE);
         body.AddForce(ONE);
         body.SetKinematic(true);
         // A force given while the body is kinematic must not be saved up for when it is dynamic
         // again.
         body.AddForce(ONE);
         body.SetKinematic(false);
       }},
  };
  for (const auto& row : CASES) {
    SCOPED_TRACE(row.rule);
    NewStage();
    auto& body = BodyOf(
        Add("Ball", "Debris", ZERO, SOLID + ", RigidBody: {mass: 2, usesGravity: false, angularDrag: 0}"));
    RunSteps();
    row.apply(body);
    RunSteps(2);
    EXPECT_THAT(body.Velocity(), IsNear(row.velocity));
    EXPECT_THAT(body.AngularVelocity(), IsNear(row.spin));
  }
}

TEST_F(PhysicsTest, ANestedBodyIsCarriedByWritesToItsParentButNotByItsParentsFlight) {
  auto& parent = Add("Parent", "Debris", ZERO, SOLID + FLOATING);
  auto& child = Add("Child", "Debris", {0, 0, 2}, SOLID + FLOATING);
  child.SetParent(&parent);
  BodyOf(parent).SetVelocity({5, 0, 0});
  RunSteps(10);
  // The parent has flown 1 m by now, yet its child has not moved in the world.
  EXPECT_THAT(child.Position(), IsNear({0, 0, 2}));
  parent.SetPosition(parent.Position() + UP);
  RunSteps(10);
  // The write to its position did not stop the parent: 20 steps of 0.1 m make 2.
  EXPECT_THAT(parent.Position(), IsNear({2, 1, 0}));
  EXPECT_THAT(child.Position(), IsNear({0, 1, 2}));
}

TEST_F(PhysicsTest, TwoSoldiersThatPartByAHandsBreadthStopTouchingWithoutAPushAndTouchAgainWhenTheyMeet) {
  auto& stays = Add("Stays", "Player", ZERO, SOLDIER);
  // Two radii of 0.3 make 0.6, so the soldiers just touch without pressing into each other.
  auto& steps = Add("Steps", "Player", {0.6f, 0, 0}, SOLDIER);
  RunSteps(2);
  EXPECT_EQ(TakeEvents(stays), ">Steps");
  // Still close enough that the broadphase keeps the two as a pair.
  steps.SetPosition({0.7f, 0, 0});
  RunSteps(3);
  EXPECT_EQ(TakeEvents(stays), "<Steps");
  // A solver that still held the parted pair together or apart would have moved one of them.
  EXPECT_THAT(stays.Position(), IsNear(ZERO, 1e-4f));
  EXPECT_THAT(steps.Position(), IsNear({0.7f, 0, 0}, 1e-4f));
  // A pair that has lain parted for a while touches again as soon as the two meet.
  RunSteps(5);
  // Now 0.2 m inside each other, which has to count as a new contact.
  steps.SetPosition({0.4f, 0, 0});
  RunSteps(2);
  EXPECT_EQ(TakeEvents(stays), ">Steps");
}

TEST_F(PhysicsTest, AWalkingBodyIsDrawnAtAnEvenPace) {
  auto& walker = Add("Walker", "Player", ZERO, SOLDIER);
  BodyOf(walker).SetVelocity({3, 0, 0});
  RunSteps(3);
  for (int frame = 0; frame < 20; frame++) {
    const float before = walker.DrawnPosition().x;
    RunFrames();
    // 3 m/s over a sixtieth of a second is 0.05 m. With 50 steps to 60 frames, about one frame in
    // six has no step, so a position taken straight from the steps would stand still in some
    // frames and jump in others.
    EXPECT_NEAR(walker.DrawnPosition().x - before, 0.05f, 1e-3f);
  }
}

TEST_F(PhysicsTest, NonsenseIsLoggedOrIgnoredAndLeavesTheWorldSound) {
  AddGround();
  auto& ball = Add("Ball", "Enemy", UP, SOLID + ", RigidBody: {}");
  auto& lost = Add("Lost", "Enemy", {-8, 1, 0}, SOLID + ", RigidBody: {}");
  // A box scaled to nothing has no volume. It must neither log an error nor upset the others.
  Add("Speck", "Enemy", {4, 1, 0}, "BoxCollider: {}, RigidBody: {}", "scale: 0");
  RunSteps();
  BodyOf(ball).AddForce(Vec3(NAN));
  BodyOf(ball).MovePosition(Vec3(NAN));
  SphereOf(ball).SetRadius(NAN);
  lost.SetPosition(Vec3(NAN));
  // One error for each of the four calls above.
  EXPECT_EQ(TakeErrors().size(), 4u);
  RunSteps(60);
  // Resting at 0.5 shows that the ball kept its old radius and position when the bad values were
  // refused.
  EXPECT_THAT(ball.Position(), IsNear({0, 0.5f, 0}, 0.05f));
  EXPECT_THAT(lost.Position(), IsNear({-8, 0.5f, 0}, 0.05f));
}

TEST_F(PhysicsTest, RaysFindTheNearestColliderAsItStandsNow) {
  auto& ground = AddGround();
  auto& wall = Add("Wall", "Wall", {0, 1, 9}, "BoxCollider: {}");
  Add("Zone", "Wall", {0, 1, 2}, TRIGGER);
  Add("Ramp", "HeightField", {20, 0, 0},
      "MeshCollider: {points: [[-2, 0, 0], [2, 0, 0], [0, 2, 4]], triangles: [0, 1, 2]}");
  // No step runs after this, so the rays below must see the wall at 5 and not at 9.
  wall.SetPosition({0, 1, 5});

  // The direction is 7 long, yet the distance is in world units: the zone's near side lies at 2 -
  // 0.5 = 1.5.
  EXPECT_NEAR(Physics::Raycast(UP, FORWARD * 7.0f).value().distance, 1.5f, 0.01f);
  const RayHit solid = Physics::Raycast(UP, FORWARD, 10, MaskOf("Wall"), Triggers::Skip).value();
  EXPECT_EQ(&solid.collider->Object(), &wall);
  EXPECT_THAT(solid.point, IsNear({0, 1, 4.5f}));
  EXPECT_THAT(solid.normal, IsNear(-FORWARD));
  // The ramp rises 2 over a length of 4, so halfway along it is 1 high.
  EXPECT_THAT(Physics::Raycast({20, 9, 2}, -UP).value().point, IsNear({20, 1, 2}));
  // This ray runs through the middle of the zone, but only the given collider is tested. It drops
  // 2 while going 4 forward.
  EXPECT_THAT(Physics::Raycast({0, 2, 0}, {0, -1, 2}, *ground.GetComponent<Collider>()).value().point,
              IsNear({0, 0, 4}));
  EXPECT_FALSE(Physics::Raycast(UP, FORWARD, 1));
  EXPECT_FALSE(Physics::Raycast(UP, FORWARD, 10, MaskOf("Enemy")));
  EXPECT_FALSE(Physics::Raycast({0, 1, 5}, FORWARD)) << "from inside a box";
  EXPECT_FALSE(Physics::Raycast({0, 1, 2}, RIGHT)) << "from inside a sphere";
  EXPECT_FALSE(Physics::Raycast(UP, ZERO));
  wall.GetComponent<Collider>()->SetCentre({0, 0, 2});
  // The centre moved by 2, so the near face is now at 5 + 2 - 0.5 = 6.5.
  EXPECT_NEAR(Physics::Raycast(UP, FORWARD, 10, MaskOf("Wall"), Triggers::Skip).value().distance, 6.5f, 0.01f)
      << "with a new centre";
}

TEST_F(PhysicsTest, OverlapsGiveTheNearestCollidersThatFit) {
  Add("Far", "Enemy", {3, 0, 0}, SOLDIER);
  // Lies about 4.1 away, outside the sphere of 3 but inside the box that encloses it, so a test of
  // bounds alone would let it in.
  Add("Corner", "Enemy", {2.9f, 0, 2.9f}, SOLDIER);
  Add("Near", "Enemy", {1, 0, 0}, "BoxCollider: {}");
  Add("Ghost", "Enemy", {2, 0, 0}, TRIGGER);
  Add("Friend", "Player", ZERO, SOLDIER);
  const auto names = [](const auto& colliders) {
    std::vector<std::string> all;
    for (const Collider* collider : colliders) all.push_back(collider->Object().Name());
    return all;
  };
  std::array<Collider*, 8> many;
  std::array<Collider*, 2> two;
  const LayerMask enemies = MaskOf("Enemy");
  EXPECT_THAT(names(Physics::OverlapSphere(ZERO, 3, enemies, many)), ElementsAre("Near", "Ghost", "Far"));
  // With room for two, the nearest are kept, though the farthest was added first.
  EXPECT_THAT(names(Physics::OverlapSphere(ZERO, 3, enemies, two)), ElementsAre("Near", "Ghost"));
  // The skipped trigger takes up no room, so the next solid collider moves up.
  EXPECT_THAT(names(Physics::OverlapSphere(ZERO, 3, enemies, two, Triggers::Skip)),
              ElementsAre("Near", "Far"));
  // The sizes are half extents: turned by 45 degrees, the box reaches 5 along the diagonal and
  // takes in the corner soldier at 4.1.
  EXPECT_THAT(names(Physics::OverlapBox(ZERO, {0.2f, 1, 5}, AngleAxis(45, UP), enemies)),
              ElementsAre("Near", "Corner"));
  EXPECT_THAT(names(Physics::OverlapBox({0, 9, 0}, ONE, NO_ROTATION, enemies)), IsEmpty());
}

TEST_F(PhysicsTest, ARagdollCostsNothingUntilItFallsAndThenLiesInOnePiece) {
  AddGround();
  auto& soldier = Spawn("{model: units/soldier, ragdoll: soldier}");
  RunSteps();
  // The ground alone. The ragdoll's bones are not yet in the world.
  EXPECT_EQ(Physics::BodyCount(), 1);

  const auto bones = soldier.GetComponentsInChildren<RigidBody>();
  std::vector<Vec3> sockets;
  for (const auto& bone : bones) {
    // The place beneath its parent bone, which a joint that holds will keep.
    sockets.push_back(bone->Object().LocalPosition());
    bone->SetKinematic(false);
    bone->SetDetectsCollisions(true);
    bone->SetUsesGravity(true);
    bone->GetComponent<Collider>()->SetEnabled(true);
    bone->AddForceAtPosition({0, 150, -200}, bone->Position());
  }
  // Even as the kick throws it, no limb strays as far as 10 cm from its socket (the thinnest is 15 cm from
  // its axis to its skin), and once it lies still, the whole of it sleeps.
  float widestGap = 0;
  for (int step = 0; step < 200; step++) {
    RunSteps();
    if (step == 50) {
      EXPECT_GT(Physics::AwakeBodyCount(), 0);
    }
    // Starts at 1 because the first bone is the root, which no joint holds in place.
    for (std::size_t i = 1; i < bones.size(); i++) {
      widestGap = std::max(widestGap, Distance(bones[i]->Object().LocalPosition(), sockets[i]));
    }
  }
  EXPECT_LT(widestGap, 0.1f);
  EXPECT_EQ(Physics::AwakeBodyCount(), 0);
  // Proves that the soldier really fell and did not go to sleep on its feet.
  EXPECT_LT(soldier.FindDescendant("Head")->Position().y, 0.6f);
  for (std::size_t i = 0; i < bones.size(); i++) {
    SCOPED_TRACE(bones[i]->Object().Name());
    EXPECT_GT(bones[i]->Position().y, 0);
    EXPECT_LT(Length(bones[i]->Velocity()), 0.2f);
    if (i > 0) {
      EXPECT_THAT(bones[i]->Object().LocalPosition(), IsNear(sockets[i], 0.05f));
    }
  }

  // A kick to one bone wakes them all, and the rest follow it.
  RigidBody& head = *soldier.FindDescendant("Head")->GetComponent<RigidBody>();
  const Vec3 hips = bones[0]->Position();
  head.AddForceAtPosition({0, 400, 0}, head.Position());
  RunSteps();
  // One step must be enough for the wake to reach every bone through the joints.
  EXPECT_EQ(Physics::AwakeBodyCount(), static_cast<int>(bones.size()));
  RunSteps(10);
  EXPECT_GT(Distance(bones[0]->Position(), hips), 0.01f);

  soldier.Destroy();
  RunSteps(2);
  // Destroying the soldier takes its bones out of the world again, leaving the ground.
  EXPECT_EQ(Physics::BodyCount(), 1);
}

}  // namespace
}  // namespace engine
