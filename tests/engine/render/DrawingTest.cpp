// Facts about real pictures, drawn on the offscreen driver.

#include "engine/render/Drawing.h"

#include "engine/camera/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Portrait.h"
#include "engine/render/Texture.h"
#include "engine/render/WorldPainter.h"
#include "engine/render/gl/Geometry.h"
#include "engine/render/gl/OffscreenContext.h"
#include "engine/render/gl/Program.h"
#include "engine/render/models/Recipe.h"
#include "support/EngineTest.h"
#include "support/Heap.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Alpha is left out, so this is the plain mean of the three colour channels. The tests compare it
// with the same spot in full sun rather than with a fixed number.
float Brightness(Color color) { return (color.r + color.g + color.b) / 3; }
// The limits are loose enough for a red surface that light has dimmed or tinted, yet black, white,
// yellow and an even mix of red and blue all fail.
bool IsRed(Color color) { return color.r > 0.5f && color.g < 0.3f && color.b < 0.3f; }

// Each test spawns objects from text, draws them through the application and reads pixels back.
// Much rests on the box from x -1 to 1, y 0 to 4 and z -1 to 1 that SetUp writes as the model
// "pillar": {0, 2, -1} is the middle of the face it turns to the camera.
class DrawingTest : public EngineTest {
 protected:
  // The screen size goes into the options before the base set-up runs, while the application and
  // the content folder are used after it. Some tests name pixels outright and so depend on 180 by
  // 320.
  void SetUp() override {
    options.screenWidth = 180, options.screenHeight = 320;
    EngineTest::SetUp();
    application->SetDrawing(true);
    WriteContent("models/pillar.yaml",
                 "bones: [{name: Shaft, parts: [{box: [2, 4, 2], at: [0, 2, 0], colour: '#ff0000'}]}]");
    // The view is centred on the origin: looking down from 43 up and 36 back takes an angle whose
    // tangent is 43 / 36, which is about 50 degrees.
    camera = Spawn<Camera>("{at: [0, 43, -36], turn: [50, 0, 0], components: {Camera: {}}}");
  }

  /// As the window draws it when `isShownAsInTheWindow`: the last frame waits to be shown until this one
  /// first draws into the screen.
  void Draw() {
    // Asked for anew before each frame, as the request has to be in place by the time the
    // application draws into the screen.
    if (isShownAsInTheWindow)
      gl::Device::Current().ShowBeforeScreenIsDrawn([] { gl::Device::Current().Finish(); });
    application->Draw();
  }

  // Draws a new frame first, so a change made just before the call is already in the colour. What
  // comes back is whatever covers that pixel, which may be something nearer than the point. The
  // point must lie within the view, as nothing here checks it.
  Color ColorAt(Vec3 world) {
    Draw();
    const Picture picture = gl::Device::Current().ReadScreen();
    const Vec3 point = camera->WorldToScreenPoint(world);
    // Screen points count up from the bottom and picture rows down from the top: on a screen 320
    // high, y 0 is row 319.
    return picture.At(ToInt(point.x), picture.height - 1 - ToInt(point.y));
  }

  /// Draws that many frames, nudging `mover` about `spot` in each so that it never stands still.
  void DrawWhileMoving(SceneObject& mover, Vec3 spot, int frames) {
    // The offset goes 0, 0.001, 0, 0.001, so the position differs from one frame to the next, yet
    // by too little to move a shadow off the spots that are probed. An even count ends at 0.001,
    // and the next run then starts with a move as well.
    for (int i = 0; i < frames; i++) {
      mover.SetPosition(spot + Vec3(0, 0, 0.001f * static_cast<float>(i % 2)));
      Draw();
    }
  }

  /// Clearly darker than the ground in the sun.
  bool IsShaded(Vec3 spot, float inTheSun) { return Brightness(ColorAt(spot)) < inTheSun * 0.8f; }

  // A member, so it exists before SetUp runs and until after TearDown, and the whole test has a
  // device to draw on.
  gl::OffscreenContext context;
  Ref<Camera> camera;
  bool isShownAsInTheWindow = false;
};

/// Shadows kept from frame to frame, with each frame drawn by itself or shown as in the window with no
/// graphics card, where the shadow maps that the frames cast into take turns and are readied between them.
class KeptShadowTest : public DrawingTest, public ::testing::WithParamInterface<bool> {
 protected:
  // The parameter is read after the base set-up, and Draw looks at the flag in each frame.
  void SetUp() override {
    DrawingTest::SetUp();
    isShownAsInTheWindow = GetParam();
    if (isShownAsInTheWindow) Drawing::SetMultisampling(false);
  }
};

// Bool gives false and true, so each TEST_P below runs twice, and the name generator turns the
// parameter into a readable ending.
INSTANTIATE_TEST_SUITE_P(Drawing, KeptShadowTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "ShownAsInTheWindow" : "DrawnAlone"; });

TEST_F(DrawingTest, PlusXIsOnTheRightAndPlusZFurtherUp) {
  Spawn("{model: plane, at: [5, 0, 8], scale: 6, material: {shader: unlit, color: '#ff0000'}}");
  application->Draw();
  const Picture picture = gl::Device::Current().ReadScreen();

  // The centre of the screen is at 90, 160. The two black pixels are this one mirrored: 180 - 140
  // = 40 across, and 320 - 100 = 220 down. A picture flipped either way would fail.
  EXPECT_TRUE(IsRed(picture.At(140, 100)));
  EXPECT_EQ(picture.At(40, 100), BLACK);
  EXPECT_EQ(picture.At(140, 220), BLACK);
}

TEST_F(DrawingTest, AShadowIsDarkerThanTheGroundBesideItAndFollowsItsBone) {
  Spawn("components: {Ground: {}}");
  // The pillar ends at x 1 and z 1, so this spot is clear of it, on the side where its shadow
  // falls. It is measured before the pillar is there.
  const Vec3 spot(2.2f, 0, 2);
  const float inTheSun = Brightness(ColorAt(spot));
  const SceneObject& pillar = Spawn("model: pillar");
  EXPECT_LT(Brightness(ColorAt(spot)), inTheSun * 0.8f);
  EXPECT_TRUE(IsRed(ColorAt({0, 2, -1})));

  // The bone is moved and not the model's root, so both the picture and the shadow have to follow
  // the bone's own place.
  pillar.Find("Shaft")->SetPosition({-5, 0, 0});
  EXPECT_NEAR(Brightness(ColorAt(spot)), inTheSun, 0.01f);
  EXPECT_TRUE(IsRed(ColorAt({-5, 2, -1})));
  pillar.Find("Shaft")->SetActive(false);
  EXPECT_FALSE(IsRed(ColorAt({-5, 2, -1})));
}

// What has stood still for a while has its shadow kept from frame to frame, and drawn again when it moves.
TEST_P(KeptShadowTest, AKeptShadowStaysWhileOthersMoveAndFollowsItsCasterWhenItMovesOrGoes) {
  WriteContent("models/block.yaml", "parts: [{box: [2, 4, 2], at: [0, 2, 0], colour: '#ff0000'}]");
  Spawn("components: {Ground: {}}");
  // Each spot is its caster's place plus (2.2, 0, 2): -5 + 2.2 = -2.8 for the block, and 2 + 2.2 =
  // 4.2 with 4 + 2 = 6 for the runner.
  const Vec3 shadowHere(-2.8f, 0, 2), shadowThere(4.2f, 0, 6);
  const float inTheSun = Brightness(ColorAt(shadowHere));
  SceneObject& block = Spawn("{model: block, at: [-5, 0, 0]}");
  SceneObject& runner = Spawn("{model: pillar, at: [2, 0, 4]}");
  // The runner never stands still.
  const auto runFor = [&](int frames) { DrawWhileMoving(runner, {2, 0, 4}, frames); };
  const auto isShaded = [&](Vec3 spot) { return IsShaded(spot, inTheSun); };

  runFor(1);
  // In this frame both casters are still drawn into the shadow map. The count is that of one
  // frame, which is why it can be compared after 60 more.
  const int callsWhileAllMove = gl::Device::Current().stats.drawCalls;
  runFor(60);
  // The one call saved is the block's: its shadow is kept by now, while the runner is still cast
  // in each frame.
  EXPECT_EQ(gl::Device::Current().stats.drawCalls, callsWhileAllMove - 1);
  EXPECT_TRUE(isShaded(shadowHere));
  EXPECT_TRUE(isShaded(shadowThere));
  // A view that pans a little keeps what was kept.
  camera->Object().SetPosition(camera->Object().Position() + Vec3(0.3f, 0, 0.2f));
  runFor(1);
  // Had the small pan thrown the kept shadow away, the block would be cast again and the count
  // would be back at its first value.
  EXPECT_EQ(gl::Device::Current().stats.drawCalls, callsWhileAllMove - 1);
  EXPECT_TRUE(isShaded(shadowHere));
  // The runner's shadow goes with it to about (4.2, 0, -2), which leaves shadowThere in the sun.
  // The block's shadow must not go too.
  runner.SetPosition({2, 0, -4});
  EXPECT_TRUE(isShaded(shadowHere));
  EXPECT_FALSE(isShaded(shadowThere));

  // The block takes the runner's old place, so a shadow kept too long would fail both checks: dark
  // where the block was and missing where it is.
  block.SetPosition({2, 0, 4});
  EXPECT_FALSE(isShaded(shadowHere));
  EXPECT_TRUE(isShaded(shadowThere));
  // Long enough for the block's shadow to be kept at its new place. The runner moves on the same
  // spot meanwhile, and has to leave before the shadow there can be put down to the block alone.
  runFor(60);
  runner.SetPosition({2, 0, -4});
  EXPECT_TRUE(isShaded(shadowThere));
  // A caster that is switched off has no new position to notice, so its kept shadow has to be
  // dropped for this reason by itself.
  block.SetActive(false);
  EXPECT_FALSE(isShaded(shadowThere));
}

// The leading bones of a model that stand still keep their shadow while later ones move.
TEST_P(KeptShadowTest, AStandingBaseKeepsItsShadowWhileItsArmMoves) {
  // The base belongs to the root and the arm to a bone. With the crane at -5, the arm starts at -5
  // + 7 = 2 and z 4, so the two boxes stand where the block and the runner do in the test above.
  WriteContent("models/crane.yaml", R"(parts: [{box: [2, 4, 2], at: [0, 2, 0], colour: '#ff0000'}]
bones: [{name: Arm, at: [7, 0, 4], parts: [{box: [2, 4, 2], at: [0, 2, 0], colour: '#ff0000'}]}])");
  Spawn("components: {Ground: {}}");
  const Vec3 shadowOfBase(-2.8f, 0, 2), shadowOfArm(4.2f, 0, 6);
  const float inTheSun = Brightness(ColorAt(shadowOfBase));
  SceneObject& crane = Spawn("{model: crane, at: [-5, 0, 0]}");
  SceneObject& arm = *crane.Find("Arm");
  const auto runFor = [&](int frames) { DrawWhileMoving(arm, {2, 0, 4}, frames); };
  const auto isShaded = [&](Vec3 spot) { return IsShaded(spot, inTheSun); };

  runFor(1);
  // Base and arm are parts of one model, so the saving is looked for in triangles: the arm is
  // still cast in each frame, the base no longer.
  const int trianglesWhileAllMove = gl::Device::Current().stats.triangles;
  runFor(60);
  EXPECT_LT(gl::Device::Current().stats.triangles, trianglesWhileAllMove);
  EXPECT_TRUE(isShaded(shadowOfBase));
  EXPECT_TRUE(isShaded(shadowOfArm));
  arm.SetPosition({2, 0, -4});
  EXPECT_TRUE(isShaded(shadowOfBase));
  EXPECT_FALSE(isShaded(shadowOfArm));

  // The crane moves by (7, 0, 4) and takes the arm along from (2, 0, -4) to (9, 0, 0). The shadow
  // at shadowOfArm is therefore now that of the base.
  crane.SetPosition({2, 0, 4});
  EXPECT_FALSE(isShaded(shadowOfBase));
  EXPECT_TRUE(isShaded(shadowOfArm));
}

// Each upload goes into the buffers that the last draws did not read, and draws read the last upload.
TEST_F(DrawingTest, StreamedGeometryDrawsWhatWasUploadedLast) {
  gl::Device& device = gl::Device::Current();
  const gl::Framebuffer target(8, 8, gl::Framebuffer::Kind::Color);
  const gl::KeepTarget keep;
  target.Bind();
  gl::Program program("interface.vert", "interface.frag");
  program.Use();
  // A uniform goes to the program in use, so Use has to come first. With a screen size of 8, the
  // corners below can be given in pixels of the target.
  gl::Program::Set(program.Location("screenSize"), Vec2(8));
  gl::StreamedGeometry geometry(&WorldVertex::MakeGeometry);
  // Two triangles that share the edge between corners 1 and 2, for corners listed left side first.
  const std::uint32_t indices[] = {0, 1, 2, 2, 1, 3};
  // A square of that colour over the left or the right half.
  const auto upload = [&](bool isLeft, gl::ColorBytes color) {
    const float left = isLeft ? 0.f : 4.f;
    const WorldVertex square[] = {{{left, 0, 0}, {}, color},
                                  {{left, 8, 0}, {}, color},
                                  {{left + 4, 0, 0}, {}, color},
                                  {{left + 4, 8, 0}, {}, color}};
    geometry.Upload(std::as_bytes(std::span(square)), indices);
  };
  constexpr gl::ColorBytes RED_BYTES{255, 0, 0, 255}, BLUE_BYTES{0, 0, 255, 255}, GREEN_BYTES{0, 255, 0, 255};
  // The third square returns to the left in a new colour, so a draw that read the first upload
  // again would show red instead of green.
  const std::pair<bool, gl::ColorBytes> frames[] = {
      {true, RED_BYTES}, {false, BLUE_BYTES}, {true, GREEN_BYTES}};
  for (const auto& [isLeft, color] : frames) {
    upload(isLeft, color);
    device.Clear(BLACK);
    device.SetState({.blend = gl::Blend::Off});
    geometry.Draw(0, 6);
    const Picture picture = target.Read();
    const Color expected{color[0] / 255.f, color[1] / 255.f, color[2] / 255.f, 1};
    // Column 1 lies in the left half, from 0 to 4, and column 6 in the right half, from 4 to 8.
    // The other half must be black, which rules out a leftover of the upload before.
    EXPECT_EQ(picture.At(isLeft ? 1 : 6, 4), expected);
    EXPECT_EQ(picture.At(isLeft ? 6 : 1, 4), BLACK);
  }
}

TEST_F(DrawingTest, ACutMeshEndsAtItsHeightAndAHologramBeginsThere) {
  Spawn(
      "{model: pillar, at: [-3, 0, 0], scale: [1, 2, 0.1], material: {shader: litCut, floats: {_YPosition: "
      "4}}}");
  Spawn(
      "{model: pillar, at: [3, 0, 0], scale: [1, 2, 0.1], material: {shader: hologram, floats: {_YPosition: "
      "4}}}");

  // Scaled by 2, the pillars are 8 high and both materials change at 4, so the probes lie 0.6 to
  // either side. The pillars are only 0.2 thick, which keeps their front face close to the probed
  // points at z 0.
  EXPECT_TRUE(IsRed(ColorAt({-3, 3.4f, 0})));
  EXPECT_EQ(ColorAt({-3, 4.6f, 0}), BLACK);
  EXPECT_EQ(ColorAt({3, 3.4f, 0}), BLACK);
  EXPECT_GT(ColorAt({3, 4.6f, 0}).b, 0.7f);
}

TEST_F(DrawingTest, ASectorCoversOnlyItsAngleAndItsRadii) {
  Spawn(
      "{model: sector, scale: 20, material: {shader: sector, floats: {_Angle: 30, _Radius: 0.8, _MinRadius: "
      "0.3}}}");

  // A scale of 20 gives a radius of 10, and the angle counts to each side of straight ahead. This
  // point is 5.4 away, between 3 and 8, and about 22 degrees off, within 30.
  EXPECT_NE(ColorAt({-2, 0, 5}), BLACK);
  // In turn: about 39 degrees off, straight behind, beyond the outer radius of 8, and inside the
  // inner radius of 3.
  for (const Vec3& outside : {Vec3(4, 0, 5), Vec3(0, 0, -5), Vec3(0, 0, 9), Vec3(0, 0, 2)}) {
    EXPECT_EQ(ColorAt(outside), BLACK);
  }
}

TEST_F(DrawingTest, AModelHidesTheGroundAndADecalUnderItAndWhatIsBlendedInFrontOfItStillShows) {
  Spawn("components: {Ground: {}}");
  Spawn(
      "{model: sector, scale: 20, material: {shader: sector, color: '#ff00ff', floats: {_Angle: 180, _Fill: "
      "1}}}");
  Spawn("model: pillar");
  EXPECT_TRUE(IsRed(ColorAt({0, 2, -1})));
  const Color decal = ColorAt({5, 0, 0});
  EXPECT_GT(decal.b, decal.g + 0.3f);

  Spawn("{model: quad, at: [0, 2, -1.5], scale: 3, material: {shader: transparent, color: '#0000ff80'}}");
  // The quad stands at z -1.5, in front of the pillar's face at -1. Its alpha of 80 in hex is
  // about a half, so red and blue must both come through.
  const Color tinted = ColorAt({0, 2, -1});
  EXPECT_GT(tinted.b, 0.3f);
  EXPECT_GT(tinted.r, 0.3f);
}

TEST_F(DrawingTest, TheFloorIsDrawnAfterTheModelsAndBeforeTheDecals) {
  Spawn("{model: quad, at: [0, 2, -1.5], scale: 3, material: {shader: transparent, color: '#0000ff80'}}");
  Spawn("{model: plane, scale: 40, material: {shader: ground}}");
  Spawn("{model: sector, scale: 20, material: {shader: sector}}");
  Spawn("{model: pillar, at: [4, 0, 0], material: {shader: scenery}}");
  Spawn("model: pillar");

  // The objects are spawned out of order, with the blended one first and a model last, so the
  // order found below cannot come from spawning.
  DrawList list;
  list.Build(camera->MakeView());
  WorldPainter painter;
  std::vector<std::string> shaders;
  for (const DrawList::Batch* batch : painter.Order(list)) {
    shaders.push_back(batch->style.material->GetShader().Name());
  }
  EXPECT_THAT(shaders, ElementsAre("scenery", "lit", "ground", "sector", "transparent"));
}

TEST_F(DrawingTest, WhatIsDrawnOnlyWhereItIsNearerGivesWayToWhatIsAsNear) {
  const gl::Program program("interface.vert", "interface.frag");
  program.Use();
  gl::Program::Set(program.Location("screenSize"), Vec2(4));
  gl::Geometry square = WorldVertex::MakeGeometry();
  // All the squares lie at z 0, so each is exactly as near as the one before, and the depth mode
  // alone decides which is seen.
  const auto drawSquare = [&](gl::ColorBytes color, gl::Depth depth) {
    const WorldVertex corners[] = {
        {{0, 0, 0}, {}, color}, {{4, 0, 0}, {}, color}, {{4, 4, 0}, {}, color}, {{0, 4, 0}, {}, color}};
    square.Upload(std::as_bytes(std::span(corners)), std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
    gl::Device::Current().SetState({gl::Blend::Off, depth});
    square.Draw(0, 6);
  };
  const gl::Framebuffer buffer(4, 4, gl::Framebuffer::Kind::ColorAndDepth);
  buffer.Bind();
  gl::Device::Current().Clear(BLACK);

  drawSquare({255, 0, 0, 255}, gl::Depth::TestAndWrite);
  // At equal depth this mode rejects the blue square, while TestAndWrite lets the same square
  // through further down.
  drawSquare({0, 0, 255, 255}, gl::Depth::NearerAndWrite);
  EXPECT_TRUE(IsRed(buffer.Read().At(2, 2)));
  drawSquare({0, 0, 255, 255}, gl::Depth::TestAndWrite);
  EXPECT_EQ(buffer.Read().At(2, 2), (Color{0, 0, 1, 1}));
}

TEST_F(DrawingTest, ADecalShowsOverAnOpaqueSurfaceThatCastsShadowsUnderIt) {
  // Water over the sand of its shore, which casts shadows for the reeds on it.
  Spawn("components: {Ground: {}}");
  Spawn("{model: plane, at: [0, 0.01, 0], scale: 8, material: {shader: lit, color: '#ff0000'}}");
  Spawn("{model: plane, at: [0, 0.05, 0], scale: 4, material: {shader: decal, color: '#0000ffff'}}");

  const Color water = ColorAt({0, 0.05f, 0});
  EXPECT_GT(water.b, water.r + 0.3f);
  // The red plane reaches 4 from the middle and the water 2, so at 3 the sand lies bare.
  EXPECT_TRUE(IsRed(ColorAt({3, 0.01f, 0})));
}

TEST_F(DrawingTest, ARimFlashLightsOneInstanceOnly) {
  // Both pillars share a model and a material, so the flash has to be kept per instance. White
  // light lifts the green channel, which stays under 0.3 on a plain red pillar.
  Spawn<MeshRenderer>("{model: pillar, at: [-3, 0, 0]}").SetRim(WHITE, 1);
  Spawn("{model: pillar, at: [3, 0, 0]}");

  EXPECT_GT(ColorAt({-3, 2, -1}).g, 0.5f);
  EXPECT_TRUE(IsRed(ColorAt({3, 2, -1})));
}

// A model hides its back faces in the view and from the sun, which must not change what is seen: each kind
// of closed solid looks as it does when both of its sides are drawn.
TEST_F(DrawingTest, AClosedSolidLooksTheSameWithItsBackFacesHidden) {
  // The same fragment shader and define as a lit material, but two-sided, so that hidden back
  // faces are the difference under test.
  WriteContent("shaders/litBothSides.yaml",
               "{fragment: lit.frag, defines: [LIT], isTwoSided: true, "
               "castsShadows: true, floats: {_RimPower: 0}}");
  Spawn("components: {Ground: {}}");
  const char* const solids[] = {
      "box: [1, 2, 1.5], taper: [0.6, 0.8], bevel: 0.1",
      "cylinder: [0.8, 0.4, 2], sides: 7",
      "cylinder: [0.5, 0.9, 2], sides: 12, smooth: true",
      "sphere: [1, 1.5, 1], rings: 5",
      "sphere: 1.2, half: true, smooth: true",
      "lathe: [[0, -1], [1, -0.6], [0.4, 0.4], [0.7, 1], [0, 1.2]], sides: 9",
      "prism: [[0, 0], [1.5, 0.2], [0.8, 1.4]], height: 1, turn: [0, 30, 70]",
      "box: 0.8, at: [0.8, 0, 0], turn: [20, 40, 0], mirror: x",
      "cylinder: [0.3, 0.3, 1.5], at: [1, 0, 0], ring: 3, turn: [90, 0, 0]",
  };
  int count = 0;
  for (const char* solid : solids) {
    const std::string name = fmt::format("solid{}", ++count);
    WriteContent(fmt::format("models/{}.yaml", name),
                 fmt::format("parts: [{{{}, colour: '#d08040'}}]", solid));
    // The object is switched off before the screen is read. That draws nothing, so the screen
    // still holds its frame, and the next picture will not have this solid in it.
    const auto drawnWith = [&](const char* shader) {
      SceneObject& object = Spawn(
          fmt::format("{{model: {}, at: [0, 2, 0], scale: 4, turn: [10, 35, 0], material: {{shader: {}}}}}",
                      name, shader));
      Draw();
      object.SetActive(false);
      return gl::Device::Current().ReadScreen();
    };
    const Picture culled = drawnWith("lit"), both = drawnWith("litBothSides");

    int differ = 0;
    for (int y = 0; y < culled.height; y++) {
      // Adds 1 for each pixel whose colour is not exactly equal, as the comparison counts as 0 or
      // 1.
      for (int x = 0; x < culled.width; x++) differ += culled.At(x, y) != both.At(x, y);
    }
    // A pixel or two on the outline may go to the back face that meets the front one there.
    EXPECT_LE(differ, 2) << solid;
  }
}

// A model cut open shows its inside, and so casts a shadow from it too: here the back of a sheet, which is
// all that the view and the sun see of it. It glows as the inside of a cut does.
TEST_F(DrawingTest, WhatShowsBothSidesShowsItsBackAndCastsAShadowFromIt) {
  Spawn("components: {Ground: {}}");
  // The sheet reaches 3 to each side, so at x 4 the ground is not beneath it and can be darkened
  // by the slanting shadow alone.
  const Vec3 inShadow(4, 0, 1);
  const float inTheSun = Brightness(ColorAt(inShadow));
  Spawn(
      "{model: plane, at: [0, 3, 0], turn: [180, 0, 0], scale: 6, material: {shader: litCut, color: "
      "'#ff0000'}}");

  // The sheet is red, so strong blue can come from the glow of its back but not from a lit front.
  EXPECT_GT(ColorAt({0, 3, 0}).b, 0.8f);
  EXPECT_TRUE(IsShaded(inShadow, inTheSun));
}

TEST_F(DrawingTest, TheNearerOfTwoBlendedThingsLiesOnTop) {
  // The nearer plane is spawned first, so drawing in the order of spawning would put blue on top.
  // With an alpha of e0, about 0.88, red laid last leaves only about 0.1 of the blue.
  Spawn("{model: plane, at: [0, 1, 0], scale: 6, material: {shader: transparent, color: '#ff0000e0'}}");
  Spawn("{model: plane, scale: 6, material: {shader: transparent, color: '#0000ffe0'}}");

  EXPECT_TRUE(IsRed(ColorAt(ZERO)));
}

TEST_F(DrawingTest, ShadersThatDrawAlikeKeepTheirOwnColoursAndBlending) {
  // unlit, transparent and additive differ only in how they blend, so they are drawn by one program.
  WriteContent("models/post.yaml",
               "bones: [{name: Shaft, parts: [{box: [2, 4, 2], at: [0, 2, 0], colour: '#ffffff'}]}]");
  Spawn("{model: post, at: [-4, 0, 0], material: {shader: unlit, color: '#00ff00'}}");
  Spawn("{model: quad, at: [-4, 2, -1.5], scale: 3, material: {shader: transparent, color: '#0000ff80'}}");
  Spawn("{model: plane, at: [4, 0, 0], scale: 4, material: {shader: additive, color: '#ff0000'}}");
  Spawn("{model: post, at: [0, 0, 6], material: {shader: unlit, color: '#ffff00'}}");

  // Half-clear blue over pure green gives about 0.5 of each. The post is white, so the material's
  // colour reaches the screen unchanged.
  const Color blended = ColorAt({-4, 2, -1});
  EXPECT_NEAR(blended.r, 0, 0.05f);
  EXPECT_NEAR(blended.g, 0.5f, 0.08f);
  EXPECT_NEAR(blended.b, 0.5f, 0.08f);
  EXPECT_TRUE(IsRed(ColorAt({4, 0, 0})));
  // This post has the same shader as the green one but another colour, so a colour carried over
  // from another draw of the shared program would show here.
  const Color yellow = ColorAt({0, 2, 5});
  EXPECT_GT(std::min(yellow.r, yellow.g), 0.9f);
  EXPECT_LT(yellow.b, 0.1f);
}

TEST_F(DrawingTest, TheGroundShowsItsRoadAndFollowsTheTheme) {
  Spawn("children: {Land: {components: {Ground: {}}}, Road: {at: [4, 0, 0], road: [[0, -20], [0, 20]]}}");
  const Color road = ColorAt({4, 0, 0}), grass = ColorAt({-4, 0, 0});
  EXPECT_GT(road.r, road.g);
  EXPECT_GT(grass.g, grass.r + 0.1f);

  Spawn("components: {Environment: {theme: winter}}");
  EXPECT_GT(ColorAt({-4, 0, 0}).b, grass.b + 0.3f);
}

TEST_F(DrawingTest, AMeshKeptOnTheDeviceLetsGoOfItsTrianglesAndMakesThemAgainForANewThemeOrDevice) {
  const Mesh& pillar = *Content::LoadAsset<Mesh>("pillar");
  int made = 0;
  // The maker is called whenever the triangles are needed again, and counts its calls. It refers
  // to local variables, so the mesh must not call it after the test has ended.
  const std::shared_ptr<Mesh> kept = Mesh::KeptOnDevice([&] {
    made++;
    return pillar.Data();
  });
  Spawn<MeshRenderer>("model: pillar").SetMesh(kept);
  const auto isDrawnFromTheDeviceOnly = [&](int timesMade) {
    EXPECT_TRUE(IsRed(ColorAt({0, 2, -1})));
    EXPECT_EQ(made, timesMade);
    // The triangle count and the bounds must still answer after the triangles are gone, without
    // calling the maker again.
    EXPECT_FALSE(kept->HoldsTriangles());
    EXPECT_EQ(kept->TriangleCount(), pillar.TriangleCount());
    EXPECT_EQ(kept->LocalBounds().Size(), pillar.LocalBounds().Size());
  };
  isDrawnFromTheDeviceOnly(1);

  Spawn("components: {Environment: {theme: winter}}");
  isDrawnFromTheDeviceOnly(2);

  // Takes over as the current device. Nothing uploaded to the first one can be drawn here, so the
  // mesh has to be made a third time.
  const gl::OffscreenContext another;
  isDrawnFromTheDeviceOnly(3);
}

TEST_F(DrawingTest, ADrawnModelLetsGoOfItsTrianglesAndMakesThemAgainTheSameForAReaderThatThenKeepsThem) {
  Spawn("model: pillar");
  EXPECT_TRUE(IsRed(ColorAt({0, 2, -1})));
  const Mesh& pillar = *Content::LoadAsset<Mesh>("pillar");
  EXPECT_FALSE(pillar.HoldsTriangles());

  const Mesh built(*BuildModel("pillar"));
  // Reading the positions makes the triangles again but does not hold on to them. After the read
  // of Data below they stay held, even through the redraw for the new theme.
  EXPECT_EQ(pillar.Positions(), built.Positions());
  EXPECT_FALSE(pillar.HoldsTriangles());
  EXPECT_EQ(pillar.Data().indices, built.Data().indices);
  Spawn("components: {Environment: {theme: winter}}");
  EXPECT_TRUE(IsRed(ColorAt({0, 2, -1})));
  EXPECT_TRUE(pillar.HoldsTriangles());
}

TEST_F(DrawingTest, ACameraDrawsToATextureWithAlphaAndLeavesTheScreenAlone) {
  Spawn("model: pillar");
  RenderTexture texture(64, 64);
  camera->background = CLEAR;
  // The camera is given the address of a local texture, which therefore has to outlive the draw.
  camera->SetTargetTexture(&texture);
  application->Draw();

  const Picture picture = texture.Buffer().Read();
  EXPECT_TRUE(IsRed(picture.At(32, 29)));
  EXPECT_EQ(picture.At(32, 29).a, 1);
  EXPECT_EQ(picture.At(2, 2), CLEAR);
  // The pillar would cover this pixel, close to the middle of the screen, if the camera had drawn
  // there as well.
  EXPECT_EQ(gl::Device::Current().ReadScreen().At(90, 150), BLACK);
}

TEST_F(DrawingTest, APortraitFillsItsFrameWithoutTouchingTheEdgeAndSurvivesAPng) {
  for (const char* name : {"units/sniper", "vehicles/helicopter", "world/steel"}) {
    DrawPortrait(*Content::LoadAsset<Mesh>(name), 64).WritePng(folder / "portrait.png");
    const Picture picture = Picture::ReadFile(folder / "portrait.png", 0);
    Bounds covered;
    for (int y = 0; y < 64; y++) {
      for (int x = 0; x < 64; x++) {
        // Any trace of alpha counts as covered, so a faint smoothed edge that touches the border
        // is found too.
        if (picture.At(x, y).a > 0) covered.Include(Vec3(x, y, 0));
      }
    }
    // The longer side must fill more than 50 of the 64 pixels, while rows and columns 0 and 63
    // stay empty.
    EXPECT_GT(std::max(covered.Size().x, covered.Size().y), 50) << name;
    EXPECT_GT(std::min(covered.min.x, covered.min.y), 0) << name;
    EXPECT_LT(std::max(covered.max.x, covered.max.y), 63) << name;
  }
}

TEST_F(DrawingTest, APortraitHoldsNoBufferOnceItIsDrawn) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "The sanitizer's own allocator keeps no count that mallinfo2 can read.";
#endif
  // The device is settled before counting, so that work still under way is not counted as held.
  // The result is in MB, as 1 << 20 is the number of bytes in one.
  const auto bytesInUse = [] {
    gl::Device::Current().Settle();
    return static_cast<double>(HeapBytesInUse()) / (1 << 20);
  };
  const Mesh& model = *Content::LoadAsset<Mesh>("units/sniper");
  // The first one readies the programs, which stay.
  DrawPortrait(model, 64);
  const double before = bytesInUse();
  // 512 x 512 pixels at four samples of 8 bytes come to the 8 MB named below. The limit of 3 lies
  // between that and the 2 MB shadow map.
  EXPECT_EQ(DrawPortrait(model, 512).width, 512);
  // Its smoothed edges, drawn at four samples a pixel with their depth, were 8 MB. The driver may still hold
  // the 2 MB shadow map that it last read from. On a machine loaded with other tests, about one run in a
  // hundred found the driver still holding 7 MB of what the portrait's copies read from, until it copied
  // again, which the game does every frame.
  double held = bytesInUse();
  // Stops as soon as the memory is back under the limit and gives up after ten copies, so buffers
  // that are really kept still fail the check.
  for (int copies = 0; copies < 10 && held >= before + 3; copies++) {
    const gl::Framebuffer pixel(1, 1, gl::Framebuffer::Kind::Color),
        pixelCopy(1, 1, gl::Framebuffer::Kind::Color);
    pixel.CopyTo(pixelCopy);
    held = bytesInUse();
  }
  EXPECT_LT(held, before + 3);
}

TEST_F(DrawingTest, AShaderThatDoesNotCompileIsReportedOnceAndTheRestIsDrawn) {
  WriteContent("shaders/broken.frag", "void main() { nonsense; }");
  Spawn("{model: pillar, material: {shader: {fragment: broken.frag}}}");
  // A scale of 0 leaves nothing to see, and must not disturb the pillars drawn with it.
  Spawn("{model: pillar, at: [0, 0, 5], scale: 0}");
  Spawn("{model: pillar, at: [4, 0, 0]}");

  EXPECT_EQ(ColorAt({0, 2, -1}), BLACK);
  EXPECT_TRUE(IsRed(ColorAt({4, 2, -1})));
  // Two frames have been drawn by now, and the broken shader was needed in both, so a report per
  // frame would give more than one error.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("shaders/broken.frag does not compile")));
}

TEST_F(DrawingTest, EveryShaderOfTheGameCompiles) {
  Drawing::WarmUp();

  // One draw or more for each material file shows that the warm-up really went through them, as an
  // empty one would report no errors either.
  EXPECT_GE(gl::Device::Current().stats.drawCalls, std::ssize(Content::List(Material::CONTENT_FOLDER)));
  EXPECT_THAT(TakeErrors(), ::testing::IsEmpty());
}

TEST_F(DrawingTest, MultisamplingGoesOffWhenFramesKeepComingLateButNotForAHiccup) {
  const auto runLateFrames = [this](int count) {
    // Each frame takes twice its nominal time.
    for (int i = 0; i < count; i++) application->RunFrame(2 * Time::NOMINAL_FRAME);
  };
  Spawn("{model: pillar}");
  Drawing::SetPaced(true);
  // There are 30 late frames in all, but the ordinary ones between them keep each late run at 15,
  // which must not be enough.
  runLateFrames(15);
  RunFrames(15);
  runLateFrames(15);
  EXPECT_TRUE(Drawing::IsMultisampling());

  // These follow on from the last 15, so 25 late frames in a row are what switches multisampling
  // off.
  runLateFrames(10);
  EXPECT_FALSE(Drawing::IsMultisampling());
  EXPECT_TRUE(IsRed(ColorAt({0, 2, -1})));
}

TEST_F(DrawingTest, TheShowroomCostsWhatItsDrawListForetells) {
  Scenes::Load("Showroom");
  RunFrames(3);

  // The counts must match exactly, so whatever a change adds to a frame has to be added to the
  // estimate too.
  EXPECT_EQ(gl::Device::Current().stats.drawCalls, Drawing::Estimate().drawCalls);
  EXPECT_EQ(gl::Device::Current().stats.triangles, Drawing::Estimate().triangles);
}

using NoDeviceTest = EngineTest;

// The plain fixture makes no offscreen context, unlike DrawingTest. The function is handed over
// uncalled, so that the matcher can call it and check both the type and the message of what it
// throws.
TEST_F(NoDeviceTest, DrawingWithoutAContextIsOneClearError) {
  EXPECT_THAT(&Drawing::WarmUp, ::testing::ThrowsMessage<gl::GraphicsError>(HasSubstr("graphics context")));
}

}  // namespace
}  // namespace engine
