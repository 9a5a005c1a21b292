#include "engine/render/gl/OffscreenContext.h"
#include "engine/ui/UiTest.h"

namespace engine {
namespace {

class PaintingTest : public UiTest {
 protected:
  PaintingTest() {
    options.screenWidth = 270;
    options.screenHeight = 480;
  }

  void Draw() {
    application->SetDrawing(true);
    application->Draw();
    picture = gl::Device::Current().ReadScreen();
  }
  /// Canvas units from the middle.
  float RedAt(int x, int y) const { return picture.At(135 + x / 4, 240 - y / 4).r; }

  gl::OffscreenContext context;
  Picture picture;
};

TEST_F(PaintingTest, MasksFillsAndGroupsShapeWhatIsDrawn) {
  struct Case {
    std::string object;
    /// Right of the middle at 100 and 400, and left of it and up.
    float near, far, upperLeft;
  };
  const Case cases[] = {
      {"{image: {}, alpha: 0.5}", 0.5f, 0.5f, 0.5f},
      {"{rect: [400, 400], mask: true, children: {A: {rect: -900, image: {}}}}", 1, 0, 1},
      {"{rect: [400, 400], mask: {corner: 200}, children: {A: {rect: -900, image: {}}}}", 1, 0, 0},
      {"{rect: [400, 400], mask: {inverted: true}, children: {A: {rect: -900, image: {}}}}", 0, 1, 0},
      {"{rect: [1000, 1000], mask: {softness: 200}, image: {}}", 1, 0.5f, 1},
      {"{image: {fillAmount: 0.7}}", 1, 0, 1},
      {"{image: {fill: Clockwise, fillAmount: 0.7}}", 1, 1, 0},
      {"{image: {fill: CounterClockwise, fillAmount: 0.2}}", 0, 0, 1},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.object);
    Show("Object: " + test.object);
    Draw();
    EXPECT_NEAR(RedAt(100, 0), test.near, 0.03);
    EXPECT_NEAR(RedAt(400, 0), test.far, 0.03);
    EXPECT_NEAR(RedAt(-160, 160), test.upperLeft, 0.03);
    canvas->SetActive(false);
  }
}

TEST_F(PaintingTest, AScreenOfSpritesTextAndMasksIsOneDrawCallOverItsBackdrop) {
  Scenes::Load("Widgets");
  RunFrames(2);
  Draw();
  Draw();
  EXPECT_EQ(gl::Device::Current().stats.drawCalls, 2);
}

TEST_F(PaintingTest, AWorldCanvasIsHiddenByWhatStandsBeforeItUnlessItIsOnTop) {
  Spawn("{at: [0, 0, -20], components: {Camera: {}}}");
  Spawn("{at: [0, 0, -5], components: {MeshRenderer: {mesh: quad, tint: '#000000'}}}");
  Spawn("{canvas: world, rect: [900, 900], image: {}}");
  Draw();
  EXPECT_LT(RedAt(0, 0), 0.3);
  EXPECT_GT(RedAt(400, 0), 0.9);

  Spawn("{canvas: {mode: World, isOnTop: true}, rect: [900, 900], image: {}}");
  Draw();
  EXPECT_GT(RedAt(0, 0), 0.9);
}

}  // namespace
}  // namespace engine
