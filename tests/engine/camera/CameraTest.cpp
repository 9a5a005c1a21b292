/*
 * Checks the camera's projection and how its brain chooses, blends and moves virtual cameras. The
 * fixture spawns one camera with a brain; tests add shots and run frames, after which the camera's
 * own position and view show what the brain made of them. The first live shot is cut to and later
 * ones are blended to, so several tests run a frame with one shot before they add the next.
 */
#include "engine/camera/Camera.h"

#include "engine/camera/CameraBrain.h"
#include "engine/core/Screen.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

class CameraTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // A linear blend of one second makes progress easy to reckon: thirty frames are half the way.
    camera =
        Spawn<Camera>("components: {Camera: {}, CameraBrain: {defaultBlend: {duration: 1, ease: Linear}}}");
    brain = camera->GetComponent<CameraBrain>();
  }

  // The extra fields are pasted in as YAML, and the doubled braces around them become single ones.
  static VirtualCamera& ShotAt(float x, const std::string& fields = "") {
    return Spawn<VirtualCamera>(
        fmt::format("{{at: [{}, 0, 0], components: {{VirtualCamera: {{{}}}}}}}", x, fields));
  }
  float X() const { return camera->Object().Position().x; }

  Ref<Camera> camera;
  Ref<CameraBrain> brain;
};

TEST_F(CameraTest, ViewportPointsHaveYUpAndASignedDepthAndRaysLeadBack) {
  camera->SetFieldOfView(90);
  // With a field of view of 90 degrees the view reaches 10 up at a depth of 10, so a height of 5
  // lies a quarter above the middle: 0.75.
  EXPECT_THAT(camera->WorldToViewportPoint({0, 5, 10}), IsNear({0.5f, 0.75f, 10}));
  // The screen is 540 by 960, so the view reaches 10 * 540 / 960 = 5.625 to the side, which is the
  // right edge.
  EXPECT_THAT(camera->WorldToScreenPoint({5.625f, 0, 10}), IsNear({540, 480, 10}));
  EXPECT_LT(camera->WorldToViewportPoint({0, 0, -3}).z, 0);

  camera->Object().SetPosition({1, 20, -15});
  camera->Object().SetEuler({50, 10, 0});
  const Vec3 onScreen = camera->WorldToScreenPoint({3, 0, 4});
  EXPECT_THAT(camera->ScreenToWorldPoint(onScreen), IsNear({3, 0, 4}));
  EXPECT_THAT(camera->ScreenPointToRay(Vec2(onScreen)).AtHeight(0).value(), IsNear({3, 0, 4}));
  // The camera stands at height 20 and this ray goes down, so it never meets height 30.
  EXPECT_FALSE(camera->ScreenPointToRay(Vec2(onScreen)).AtHeight(30));
}

TEST_F(CameraTest, ACameraThatFramesTheSafeAreaShowsItsFieldOfViewBetweenTheNotches) {
  // The safe area is 790 high with its centre at 455. At a depth of 10 the field of view's upper
  // and lower edges, 10 from the middle, therefore fall on 850 and 60.
  Screen::SetSafeArea({{0, 60}, {540, 850}});
  camera->SetFieldOfView(90);
  camera->framesSafeArea = true;
  camera->Object().SetPosition({1, 20, -15});
  camera->Object().SetEuler({50, 10, 0});
  const View view = camera->MakeView();
  // Where the field of view's edges and centre meet the screen, by the camera and by what it draws.
  for (const auto& [local, screen] : {std::pair{Vec3(0, 10, 10), Vec2(270, 850)},
                                      {Vec3(0, -10, 10), Vec2(270, 60)},
                                      {Vec3(0, 0, 10), Vec2(270, 455)},
                                      {Vec3(10 * 540 / 790.0f, 0, 10), Vec2(540, 455)}}) {
    const Vec3 world = camera->Object().Position() + camera->Object().Rotation() * local;
    EXPECT_THAT(camera->WorldToScreenPoint(world), IsNear(Vec3(screen, 10)));
    // The same point taken through the drawing matrix: divided by w, moved from -1..1 to 0..1 and
    // scaled to pixels, with w as the depth. It has to agree with the camera's own answer.
    const Vec4 clip = view.viewProjection * Vec4(world, 1);
    EXPECT_THAT(Vec3((Vec2(clip) / clip.w * 0.5f + 0.5f) * Screen::Size(), clip.w), IsNear(Vec3(screen, 10)));
    EXPECT_THAT(camera->ScreenToWorldPoint(Vec3(screen, 10)), IsNear(world));
    EXPECT_THAT(camera->ScreenPointToRay(screen).PointAt(Length(local)), IsNear(world));
  }
  EXPECT_NEAR(camera->Aspect(), 540 / 790.0f, 1e-5f);
  Screen::Resize(540, 960);
}

TEST_F(CameraTest, TheHighestPriorityWinsThenTheNewestAndEachChangeIsAnnouncedEvenACut) {
  std::vector<VirtualCamera*> activated;
  brain->OnCameraActivated.Subscribe(brain, [&](VirtualCamera& live) { activated.push_back(&live); });
  VirtualCamera& high = ShotAt(7, "priority: 20");
  ShotAt(1);
  VirtualCamera& newest = ShotAt(2);
  RunFrames();
  // The oldest shot wins by its priority over two newer ones, and being the first to go live it is
  // cut to without a blend.
  EXPECT_EQ(X(), 7);
  EXPECT_FALSE(brain->IsBlending());

  high.SetEnabled(false);
  RunFrames(2);
  // The shot at 1 has the same priority as the newest but is older, so it must never go live.
  EXPECT_THAT(activated, ElementsAre(&high, &newest));
}

TEST_F(CameraTest, ABlendThatIsInterruptedGoesOnFromWhereItWas) {
  ShotAt(0);
  RunFrames();
  VirtualCamera& second = ShotAt(10, "fieldOfView: 50");
  // Half the blend has passed: 5 of 10 metres, and a field of view of 40, halfway from the default
  // 30 to 50.
  RunFrames(30);
  EXPECT_NEAR(X(), 5, 0.01f);
  EXPECT_NEAR(camera->FieldOfView(), 40, 0.01f);

  second.Object().Destroy();
  RunFrames(2);
  // The way back starts at 5, not at the 10 of the destroyed shot. Two frames cover about 0.17 of
  // it, hence the tolerance.
  EXPECT_NEAR(X(), 5, 0.2f);
  RunSeconds(1.1f);
  EXPECT_EQ(X(), 0);
  EXPECT_FALSE(brain->IsBlending());
}

TEST_F(CameraTest, ABlendToTheFarSideOfASubjectKeepsItInTheMiddleAndUpright) {
  SceneObject& hero = SceneObject::Create("Hero");
  // The shots lie on opposite sides of the hero at the origin. The first is cut to, and after
  // thirty frames of the second the camera is in mid-blend.
  for (const char* offset : {"followOffset: [0, 40, -30]", "followOffset: [1, 13, 17]"}) {
    VirtualCamera& shot = ShotAt(0, offset);
    shot.follow = shot.lookAt = hero;
    RunFrames(30);
  }
  ASSERT_TRUE(brain->IsBlending());
  EXPECT_THAT(camera->Object().Forward(), IsNear(Normalized(-camera->Object().Position())));
  // A right axis that stays level means that the camera has not rolled.
  EXPECT_NEAR(camera->Object().Right().y, 0, 0.001f);
}

TEST_F(CameraTest, ABlendStandsStillWithGameTimeUnlessTheBrainIgnoresIt) {
  ShotAt(0);
  Time::SetScale(0);
  RunFrames();
  ShotAt(10);
  RunFrames(30);
  EXPECT_EQ(X(), 0);
  brain->ignoresTimeScale = true;
  RunFrames(30);
  // Nothing was gained while time stood still, so thirty frames from here make exactly half of the
  // blend.
  EXPECT_NEAR(X(), 5, 0.01f);
}

TEST_F(CameraTest, FollowingLagsWithoutTurningAndNoiseLeavesNothingBehind) {
  SceneObject& leader = SceneObject::Create("Leader");
  VirtualCamera& shot = ShotAt(0, "damping: 1");
  shot.follow = shot.lookAt = leader;
  RunFrames();
  const Vec3 forward = camera->Object().Forward();
  leader.SetPosition({10, 0, 0});
  RunSeconds(1);
  // With a damping of 1, nine tenths of the ten metres are covered after one second. Turning to
  // look at the leader while still a metre behind would change the view, so forward must stay as
  // it was.
  EXPECT_NEAR(X(), 9, 0.05f);
  EXPECT_THAT(camera->Object().Forward(), IsNear(forward));

  shot.Object().AddComponent<CameraNoise>().amplitudeGain = 5;
  RunFrames();
  EXPECT_THAT(camera->Object().Forward(), ::testing::Not(IsNear(forward)));
  // Noise is laid over the shot's pose afresh and not added up, so with no gain the old direction
  // returns.
  shot.Noise()->amplitudeGain = 0;
  RunFrames();
  EXPECT_THAT(camera->Object().Forward(), IsNear(forward));
}

TEST_F(CameraTest, FollowingABodyThatWalksInStepsDoesNotJudder) {
  SceneObject& walker = Spawn("components: {RigidBody: {usesGravity: false}, SphereCollider: {}}");
  walker.GetComponent<RigidBody>()->SetVelocity({6, 0, 0});
  ShotAt(0).follow = walker;
  // A few frames let the body and the shot get going before the steps are measured.
  RunFrames(5);
  for (int frame = 0; frame < 30; frame++) {
    const float before = X();
    RunFrames();
    // Six metres a second are 0.1 a frame. The camera has to keep to the drawn position, which
    // moves evenly between the physics steps.
    EXPECT_NEAR(X() - before, 0.1f, 0.002f);
    EXPECT_NEAR(camera->WorldToViewportPoint(walker.DrawnPosition()).x, 0.5f, 1e-4f);
  }
}

}  // namespace
}  // namespace engine
