#include "engine/render/gl/OffscreenContext.h"
#include "engine/render/gl/Texture.h"
#include "engine/ui/CanvasTree.h"
#include "engine/ui/UiMesh.h"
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

TEST_F(UiTest, TheScreenListsEachCanvasOnceAndInTheOrderItCameAsCanvasesMoveComeAndGo) {
  // Each canvas has one image named after it.
  const auto make = [](const std::string& name) -> SceneObject& {
    SceneObject& made = Spawn("{canvas: screen, children: {" + name + ": {image: {}}}}");
    made.SetName(name + "Canvas");
    return made;
  };
  const auto listed = [] {
    std::vector<const UiElement*> elements;
    CanvasTree::ListElements(CanvasMode::Screen, elements);
    std::string names;
    for (const UiElement* element : elements) {
      if (!element->graphics.empty()) names += element->object->Name();
    }
    return names;
  };
  SceneObject& a = make("A");
  SceneObject& b = make("B");
  SceneObject& c = make("C");
  EXPECT_EQ(listed(), "ABC");

  b.SetParent(&a);
  EXPECT_EQ(listed(), "ABC");  // B is nested in A now: once, and after A's own
  b.SetParent(nullptr);
  EXPECT_EQ(listed(), "ABC");  // and back out, before C, which came after it
  c.SetParent(&b);
  EXPECT_EQ(listed(), "ABC");
  a.SetActive(false);
  a.SetActive(true);
  EXPECT_EQ(listed(), "BCA");
  c.SetParent(&a);
  EXPECT_EQ(listed(), "BAC");

  // Without its canvas, A's image is on no canvas, and the one nested in it is a root of its own.
  a.GetComponent<Canvas>()->Remove();
  RunFrames();
  EXPECT_EQ(listed(), "BC");
  b.SetParent(&c);
  c.SetActive(false);
  EXPECT_EQ(listed(), "");
  c.SetActive(true);
  EXPECT_EQ(listed(), "CB");
}

TEST_F(PaintingTest, AScreenOfSpritesTextAndMasksIsTwoDrawCallsOverItsBackdrop) {
  // One for the pictures and one for the letters, which keep a page of their own.
  Scenes::Load("Widgets");
  RunFrames(2);
  Draw();
  Draw();
  EXPECT_EQ(gl::Device::Current().stats.drawCalls, 3);
}

TEST(UiMeshTest, APolygonJoinsTheLastBatchOfItsTextureThatNothingSinceCovers) {
  // Squares at `x`, alternately from two textures, and last the plain colour behind the first of them.
  const gl::Texture first, second;
  struct Case {
    std::vector<float> xs;
    /// The batches, and of each the squares in the order that they are drawn.
    std::vector<std::vector<int>> batches;
  };
  const Case cases[] = {
      {{0, 20, 40, 60}, {{0, 2}, {1, 3}}},
      {{0, 5, 10, 15}, {{0}, {1}, {2}, {3}}},
      {{0, 20, 25, 60}, {{0}, {1, 3}, {2}}},
      {{0, 20, 40, 60, 0}, {{0, 2}, {1, 3}, {4}}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::PrintToString(test.xs));
    UiMesh mesh;
    mesh.Clear();
    for (int i = 0; i < std::ssize(test.xs); i++) {
      const float x = test.xs[i];
      const UiMesh::Corner square[] = {{{x, 0, 0}}, {{x + 10, 0, 0}}, {{x + 10, 10, 0}}, {{x, 10, 0}}};
      const gl::Texture* texture = i == 4 ? nullptr : i % 2 ? &second : &first;
      mesh.Add(square, WHITE, texture, false);
    }

    std::vector<std::vector<int>> batches;
    for (const UiMesh::Batch& batch : mesh.Batches()) {
      std::vector<int>& squares = batches.emplace_back();
      for (int i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 6) {
        squares.push_back(static_cast<int>(mesh.Indices()[i] / 4));
      }
    }
    EXPECT_EQ(batches, test.batches);
  }
}

TEST(UiMeshTest, AGridDrawsWhatItsCellsWouldDrawOneByOneAndJoinsBatchesCellByCell) {
  // A 3 by 3 grid of 10 unit cells from the origin, after a square of its texture and a plain one that lies
  // over its right column, so that only the cells clear of the plain square join the first batch.
  const gl::Texture texture;
  const auto square = [](float x, float y, float size) {
    return std::array<UiMesh::Corner, 4>{
        {{{x, y, 0}}, {{x + size, y, 0}}, {{x + size, y + size, 0}}, {{x, y + size, 0}}}};
  };
  std::array<UiMesh::Corner, 16> grid;
  for (int i = 0; i < 16; i++) {
    const float x = 10.f * static_cast<float>(i % 4), y = 10.f * static_cast<float>(i / 4);
    grid[i] = {{x, y, 0}, {x / 30, y / 30}, i == 5 ? 0.5f : 1};
  }
  using Triangle = std::array<std::tuple<Vec3, Vec2, gl::ColorBytes>, 3>;
  const auto drawn = [](const UiMesh& mesh) {
    std::vector<std::pair<const gl::Texture*, std::vector<Triangle>>> batches;
    for (const UiMesh::Batch& batch : mesh.Batches()) {
      auto& triangles = batches.emplace_back(batch.texture, std::vector<Triangle>{}).second;
      for (int i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 3) {
        Triangle& triangle = triangles.emplace_back();
        for (int k = 0; k < 3; k++) {
          const WorldVertex& vertex = mesh.Vertices()[mesh.Indices()[i + k]];
          triangle[k] = {vertex.position, vertex.uv, vertex.color};
        }
      }
    }
    return batches;
  };

  const Color tint{1, 0.2f, 0.1f, 0.8f};
  for (const bool isMasked : {false, true}) {
    SCOPED_TRACE(isMasked ? "masked" : "plain");
    UiMesh byGrid, byCells;
    for (UiMesh* mesh : {&byGrid, &byCells}) {
      mesh->Clear();
      // Keeps what lies left of x = 15.
      const Vec4 plane(-1, 0, 0, 15);
      if (isMasked) mesh->PushMask({&plane, 1});
      mesh->Add(square(-20, 0, 10), WHITE, &texture, false);
      mesh->Add(square(22, 0, 30), WHITE, nullptr, false);
    }
    byGrid.AddGrid(grid, 3, tint, &texture, false);
    for (int cell = 0; cell < 9; cell++) {
      const int at = cell / 3 * 4 + cell % 3;
      byCells.Add(std::array{grid[at], grid[at + 1], grid[at + 5], grid[at + 4]}, tint, &texture, false);
    }
    EXPECT_EQ(drawn(byGrid), drawn(byCells));
    // The mask cuts the plain square away, and with it what kept the right column apart.
    EXPECT_EQ(byGrid.Batches().size(), isMasked ? 1 : 3);
    EXPECT_EQ(byGrid.Covered().min, byCells.Covered().min);
    EXPECT_EQ(byGrid.Covered().max, byCells.Covered().max);
  }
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

TEST_F(PaintingTest, AWorldCanvasShowsNothingOnlyWhileAllThatWouldShowIsSwitchedOffOrScaledAway) {
  struct Case {
    std::string children;
    bool showsNothing;
  };
  const std::vector<Case> cases{
      {"Bar: {scale: 0, image: {}, children: {Fill: {image: {}}}}", true},
      {"Bar: {scale: 0, image: {}}, Note: {image: {}}", false},
      {"Holder: {children: {Fill: {image: {}}}}", false},
      {"Holder: {children: {Fill: {scale: 0, image: {}}}}, Empty: {}", true},
      {"Bar: {active: false, image: {}}", true},
      {"Bar: {scale: [0, 0, 1], image: {}}", false},
      {"Hit: {button: true}", false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.children);
    SceneObject& shown = Spawn("{canvas: world, rect: [200, 200], children: {" + test.children + "}}");
    RunFrames();
    EXPECT_EQ(CanvasTree::ShowsNothing(*Ref(shown.GetComponent<Canvas>())), test.showsNothing);
    shown.Destroy();
  }
}

TEST_F(PaintingTest, AWorldCanvasThatShowedNothingIsDrawnOnceSomethingOnItShows) {
  Spawn("{at: [0, 0, -20], components: {Camera: {}}}");
  SceneObject& shown = Spawn("{canvas: world, rect: [900, 900], children: {Bar: {scale: 0, image: {}}}}");
  SceneObject& bar = *Ref(shown.FindDescendant("Bar"));
  RunFrames();
  Draw();
  EXPECT_LT(RedAt(0, 0), 0.1);

  bar.SetLocalScale(ONE);
  RunFrames();
  Draw();
  EXPECT_GT(RedAt(0, 0), 0.9);

  bar.SetLocalScale(ZERO);
  RunFrames();
  Draw();
  EXPECT_LT(RedAt(0, 0), 0.1);
  Instantiate(Template("{image: {}}"), shown);
  RunFrames();
  Draw();
  EXPECT_GT(RedAt(0, 0), 0.9);
}

}  // namespace
}  // namespace engine
