#include "engine/host/FrameRunner.h"

#include <unistd.h>

#include <array>
#include <fstream>

#include "engine/camera/Camera.h"
#include "engine/host/Host.h"
#include "engine/render/Drawing.h"
#include "engine/render/gl/OffscreenContext.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

constexpr Color RED{1, 0, 0, 1}, GREEN{0, 1, 0, 1}, BLUE{0, 0, 1, 1};

class FrameRunnerTest : public EngineTest {
 protected:
  void SetUp() override {
    options.screenWidth = 8, options.screenHeight = 8;
    EngineTest::SetUp();
    application->SetDrawing(true);
    camera = Spawn<Camera>("{components: {Camera: {}}}");
  }

  /// A frame of nothing but the camera's background.
  void RunFrame(Color background) {
    camera->background = background;
    frames.RunFrame(*application, Time::NOMINAL_FRAME);
  }

  gl::OffscreenContext context;
  Ref<Camera> camera;
  /// What the screen held each time a frame was shown.
  std::vector<Color> shown;
  FrameRunner frames{[this] { shown.push_back(gl::Device::Current().ReadScreen().At(0, 0)); }};
};

TEST_F(FrameRunnerTest, EachFrameIsShownOnceWhenTheNextHasBeenUpdatedAndBeforeItDraws) {
  RunFrame(RED);
  EXPECT_THAT(shown, ElementsAre());
  RunFrame(GREEN);
  RunFrame(BLUE);
  EXPECT_THAT(shown, ElementsAre(RED, GREEN));

  // A paused game draws nothing, and shows nothing more.
  application->SetPaused(true);
  RunFrame(WHITE);
  application->SetPaused(false);
  EXPECT_THAT(shown, ElementsAre(RED, GREEN));
  RunFrame(WHITE);
  EXPECT_THAT(shown, ElementsAre(RED, GREEN, BLUE));
}

// The driver casts a frame's shadows while it finishes the last frame, so that frame is shown only once they
// are handed over, and before anything of the new frame reaches the screen.
TEST_F(FrameRunnerTest, AFrameCastsItsShadowsBeforeTheLastIsShownAndDrawsItsPictureAfter) {
  // As the window draws on a software driver.
  Drawing::SetMultisampling(false);
  WriteContent("models/pillar.yaml", "parts: [{box: [2, 4, 2], colour: '#0000ff'}]");
  Spawn("{model: pillar, at: [0, -2, 12]}");
  struct Shown {
    Color corner, middle;
    int callsBefore;
  };
  std::vector<Shown> seen;
  FrameRunner runner{[&] {
    const Picture screen = gl::Device::Current().ReadScreen();
    seen.push_back({screen.At(0, 0), screen.At(4, 4), gl::Device::Current().stats.drawCalls});
  }};
  const auto runFrame = [&](Color background) {
    camera->background = background;
    runner.RunFrame(*application, Time::NOMINAL_FRAME);
  };

  runFrame(RED);
  runFrame(GREEN);
  const int callsOfFrame = gl::Device::Current().stats.drawCalls;
  runFrame(BLUE);
  ASSERT_EQ(seen.size(), 2u);
  for (std::size_t i = 0; i < seen.size(); i++) {
    SCOPED_TRACE(i);
    EXPECT_EQ(seen[i].corner, i == 0 ? RED : GREEN);
    EXPECT_GT(seen[i].middle.b, 0.3f);
    EXPECT_LT(seen[i].middle.r, 0.3f);
    // Some of the frame, and not all of it, was drawn before the last was shown.
    EXPECT_GT(seen[i].callsBefore, 0);
    EXPECT_LT(seen[i].callsBefore, callsOfFrame);
  }
}

TEST_F(FrameRunnerTest, AGameWhoseHeapIsKeptLeanHandsBackWhatLiesFreeInTheMiddleOfItsHeapWithinASecond) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "The sanitizer's own allocator keeps its own heap.";
#endif
  const auto residentMegabytes = [] {
    long total = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
  };
  KeepHeapLean();
  const auto runASecond = [&] {
    for (int frame = 0; frame < 60; frame++) RunFrame(RED);
  };
  // The first frames compile the driver's shaders, for good.
  runASecond();
  // Blocks small enough to come from the heap, and one after them that keeps the heap from ending there.
  std::vector<std::unique_ptr<std::array<char, 65536>>> blocks(256);
  for (auto& block : blocks) block = std::make_unique<std::array<char, 65536>>();
  const auto after = std::make_unique<std::array<char, 65536>>();
  blocks.clear();
  const double held = residentMegabytes();
  runASecond();
  EXPECT_LT(residentMegabytes(), held - 12);
}

}  // namespace
}  // namespace engine
