/*
 * Sends reward icons from a start to an end point and checks the shares they report, the end
 * callback and the lock on input while they fly. Each test starts runs on one controller made in
 * SetUp, and the fixture gathers the reports of all its runs in `shares` and `ends`. Shares appear
 * in order of arrival, so overlapping runs can be told apart by their amounts.
 */
#include "engine/camera/Camera.h"
#include "foundation/InterfaceTest.h"
#include "foundation/rewards/FlyValueUiController.h"

namespace game {
namespace {

using ::testing::ElementsAre, ::testing::SizeIs;

class RewardFlightTest : public InterfaceTest {
 protected:
  static constexpr Vec3 START{100, 200, 0}, END{400, 900, 0};

  void SetUp() override {
    InterfaceTest::SetUp();
    flight = Add<FlyValueUiController>("extends: rewards/IconFlight");
  }

  CoinAnimationCallbacks Reports() {
    return {.animationEnded = Counting(ends),
            .onEndFly = {Owner::Application(), [this](int share) { shares.push_back(share); }}};
  }

  Ref<FlyValueUiController> flight;
  std::vector<int> shares;
  int ends = 0;
};

TEST_F(RewardFlightTest, IconsCarryTheWholeRewardToTheCounterUnderAnInputLock) {
  const CoinAnimationInfo three{.animationsCoinsCount = 3};
  CoinAnimationCallbacks reports = Reports();
  Vec3 landing;
  flight->StartCoinAnimation(START, END, 10, reports, &three);
  EXPECT_FALSE(EventSystem::IsInputOn());
  ASSERT_TRUE(RunUntil([&] { return ends == 1; }));
  // Ten does not divide by three, so the last icon carries the remainder and the sum stays 10.
  EXPECT_THAT(shares, ElementsAre(3, 3, 4));
  EXPECT_TRUE(EventSystem::IsInputOn());
  EXPECT_EQ(flight->Object().ChildCount(), 0);

  // The icon must still exist when it reports, since its place is read inside the callback. A
  // reward of 1 gives a single icon, found as child 0.
  reports.onEndFly = {flight, [&] { landing = flight->Object().Child(0).Position(); }};
  flight->StartCoinAnimation(START, END, 1, reports);
  ASSERT_TRUE(RunUntil([&] { return ends == 2; }));
  EXPECT_THAT(landing, IsNear(END, 0.1f));
}

TEST_F(RewardFlightTest, NeitherAnEmptyRunNorADestroyedControllerKeepsTheLock) {
  flight->StartCoinAnimation(START, END, 0, Reports());
  // With nothing to fly, the end is reported within the call, before any frame runs.
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(EventSystem::IsInputOn());

  flight->StartCoinAnimation(START, END, 50, Reports());
  // Destroyed in mid-flight, the controller never finishes its run, so it must give up the lock as
  // it goes.
  flight->Object().Destroy();
  RunFrames();
  EXPECT_TRUE(EventSystem::IsInputOn());
}

TEST_F(RewardFlightTest, ATapHurriesItsOwnRunAndLosesNoIconOfAnother) {
  const CoinAnimationInfo slow{.animationsCoinsCount = 4, .delayForStartFly = 2, .delayBetweenCoins = 0.001f};
  flight->StartCoinAnimation(START, END, 4, Reports(), &slow, nullptr, true, true, false);
  flight->StartCoinAnimation(START, END, 40, Reports(), &slow);
  Press(*flight);
  RunSeconds(0.5f);
  // The second run gives 40 / 4 = 10 per icon, and after the press all four land within 0.5 s
  // despite a start delay of 2 s. The first run, with shares of 1, is still waiting and keeps
  // input locked.
  EXPECT_THAT(shares, ElementsAre(10, 10, 10, 10));
  EXPECT_FALSE(EventSystem::IsInputOn());
  ASSERT_TRUE(RunUntil([&] { return ends == 2; }));
  EXPECT_THAT(shares, SizeIs(8));
  EXPECT_TRUE(EventSystem::IsInputOn());
}

TEST_F(RewardFlightTest, InTheWorldIconsKeepTheirPlaceBeforeTheCamera) {
  SceneObject& camera = Spawn("components: {Camera: {}}");
  // The long delay keeps the icon waiting, so any movement seen below comes from the camera alone.
  const CoinAnimationInfo waiting{.animationsCoinsCount = 1, .delayForStartFly = 5};
  flight->StartCoinAnimation(FORWARD * 10.f, UP, 1, Reports(), &waiting, nullptr, false);
  RunSeconds(1);
  const SceneObject& icon = flight->Object().Child(0);
  const Vec3 before = icon.Position();
  camera.SetPosition({7, 0, 0});
  RunFrames(2);
  EXPECT_THAT(icon.Position(), IsNear(before + Vec3(7, 0, 0), 0.01f));
}

}  // namespace
}  // namespace game
