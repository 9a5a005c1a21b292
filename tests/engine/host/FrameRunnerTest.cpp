#include "engine/host/FrameRunner.h"

#include "engine/camera/Camera.h"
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

}  // namespace
}  // namespace engine
