/*
 * Checks the meshes that YAML model recipes produce, and how a Mesh combines, merges and reorders
 * its vertices. Recipes are written as numbered model files and loaded back as assets, so parsing,
 * building and error reporting are exercised together. Solids are judged by triangle count and
 * signed volume, so a face turned the wrong way shows up as a wrong number.
 */
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Palette.h"
#include "engine/render/models/Recipe.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

class RecipeTest : public EngineTest {
 protected:
  // The counter gives each recipe of a test its own file, and starts again at test1 because the
  // fixture is built anew for every test. The suffix goes into the load name only, not the file
  // name; that is how arguments such as " gold=leaf" are passed.
  const Mesh& Build(const std::string& recipe, const std::string& suffix = "") {
    const std::string name = fmt::format("test{}", ++count);
    WriteContent(fmt::format("models/{}.yaml", name), recipe);
    return *Ref(Content::LoadAsset<Mesh>(name + suffix));
  }

  /// Negative for a solid that is inside out.
  static float VolumeOf(const Mesh& mesh) {
    const std::vector<Vec3> points = mesh.Positions();
    const auto& indices = mesh.Data().indices;
    float volume = 0;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
      // Adds the signed volume of the tetrahedron between the origin and this triangle. On a
      // closed surface the parts outside the solid cancel out, so the sum does not depend on where
      // the solid stands.
      volume += Dot(points[indices[i]], Cross(points[indices[i + 1]], points[indices[i + 2]])) / 6;
    }
    return volume;
  }

  int count = 0;
};

// The numbers can be worked out by hand. The bevelled box has 6 faces and 12 edge strips of two
// triangles each and 8 corner triangles, 44 in all; core, slabs, wedges and corners add up to 1 +
// 3 + 1.5 + 1/6 = 17/3. Four sides round a radius of 1 enclose a square of area 2, so the cylinder
// of height 2 holds 4. The two prisms differ only in the direction of their outline, and both must
// come out positive.
TEST_F(RecipeTest, ShapesAreClosedSolidsThatFaceOutwards) {
  const struct {
    const char* part;
    int triangles;
    float volume;
  } cases[] = {
      {"box: [1, 2, 3]", 12, 6},
      {"box: [2, 2, 2], bevel: 0.5", 44, 17.0f / 3},
      {"box: [3, 1, 3], taper: [0, 0]", 6, 3},
      {"box: [1, 1, 1], at: [2, 0, 0], mirror: x, ring: 3", 72, 6},
      {"cylinder: [1, 1, 2], sides: 4, smooth: true", 12, 4},
      {"sphere: [1, 3, 1], sides: 4, rings: 2", 8, 4},
      {"sphere: [1, 3, 1], sides: 4, rings: 1, half: true, at: [0, 5, 0]", 6, 2},
      {"lathe: [[0, 0], [1, 0], [0, 3]], sides: 4", 8, 2},
      {"prism: [[0, 0], [2, 0], [0, 2]], height: 1", 8, 2},
      {"prism: [[0, 0], [0, 2], [2, 0]], height: 1", 8, 2},
  };
  for (const auto& [part, triangles, volume] : cases) {
    const Mesh& mesh = Build(fmt::format("parts: [{{{}, colour: team}}]", part));
    EXPECT_EQ(mesh.TriangleCount(), triangles) << part;
    EXPECT_NEAR(VolumeOf(mesh), volume, 0.01f) << part;
  }
}

// The unnamed bone gets no object, but its turn still counts: Arm's (0, 1, 1) becomes (1, 1, 0)
// and Hook's place (2, 1, 0). Doubled and moved by 10, that is (14, 2, 0), and (12, 2, 0) for the
// centre of Arm's box.
TEST_F(RecipeTest, NamedBonesBecomeObjectsAndTheRestMeltIntoThem) {
  WriteContent("models/crane.yaml", R"(
scale: 2
bones:
  - turn: [0, 90, 0]
    bones:
      - {name: Arm, at: [0, 1, 1], parts: [{box: [1, 1, 1], colour: team}], bones: [{name: Hook, at: [0, 0, 1]}]}
)");
  const SceneObject& crane = Spawn("{model: crane, at: [10, 0, 0]}");

  ASSERT_EQ(crane.ChildCount(), 1);
  ASSERT_TRUE(crane.Find("Arm/Hook"));
  EXPECT_THAT(crane.Find("Arm/Hook")->Position(), IsNear({14, 2, 0}));
  EXPECT_THAT(crane.GetComponent<MeshRenderer>()->WorldBounds().Centre(), IsNear({12, 2, 0}));
}

// The inner paint turns skin into team, the outer one team into gold, and the load name gold into
// leaf. Applied outermost first, the chain would end at team. With a theme, the vertex carries the
// final colour itself and its slot is 0.
TEST_F(RecipeTest, PaintRenamesInnermostFirstAndAThemeFixesTheColour) {
  const std::string recipe =
      "{paint: {team: gold}, bones: [{paint: {skin: team}, parts: [{box: 1, colour: skin}]}]}";
  const int leaf = *Palette::FindSlot("leaf");

  EXPECT_EQ(Build(recipe, " gold=leaf").Data().vertices[0].paletteSlot, leaf);
  const MeshVertex fixed = Build(recipe, " gold=leaf theme=winter").Data().vertices[0];
  EXPECT_EQ(fixed.paletteSlot, 0);
  EXPECT_EQ(fixed.color, gl::ToBytes(Palette::ColorOf(leaf, *Palette::FindTheme("winter"))));
}

TEST_F(RecipeTest, NonsenseIsReportedWithItsFileAndLine) {
  // The row that uses itself has to stay first, because Build names the first file test1.
  const std::pair<const char*, const char*> cases[] = {
      {"use: test1", "uses itself"},
      {"use: nowhere", "no model 'nowhere'"},
      {"parts: [{box: [1, 1], colour: team}]", "3 numbers"},
      {"parts: [{box: [1, -1, 1], colour: team}]", "negative"},
      {"parts: [{box: 1, colour: mauve}]", "no colour 'mauve'"},
      {"parts: [{box: 1, sphere: 1, colour: team}]", "a part is one"},
      {"parts: [{sphere: 1, sides: 1000000, colour: team}]", "3 to 128"},
      {"parts: [{box: 1, shiny: true, colour: team}]", "shiny"},
      {"bones: [{name: Leg}, {name: Leg}]", "sibling"},
  };
  for (const auto& [recipe, problem] : cases) {
    const std::string text = fmt::format("# A comment.\n{}", recipe);
    EXPECT_THAT([&] { Build(text); },
                ThrowsMessage<ContentError>(AllOf(HasSubstr(".yaml:2"), HasSubstr(problem))));
  }
}

TEST_F(RecipeTest, CombiningKeepsEachSubmeshAndMovesItsVertices) {
  const Mesh& cube = Build("parts: [{box: 1, colour: team}]");
  // The second cube is mirrored. Unless Combine turns its triangles round, it counts as -1 and the
  // total volume below is 1 instead of 3.
  const Mesh::Placed two[] = {{&cube, Mat4()}, {&cube, ComposeMatrix({5, 0, 0}, NO_ROTATION, {-1, 1, 1})}};
  const auto pair = Mesh::Combine(two);
  const Mesh::Placed three[] = {{pair.get(), ComposeMatrix({0, 3, 0}, NO_ROTATION, ONE)}, {&cube, Mat4()}};
  const auto all = Mesh::Combine(three);

  ASSERT_EQ(all->SubmeshCount(), 3);
  // Each cube has 12 triangles, or 36 indices, so the third submesh starts at 72.
  EXPECT_EQ(all->Data().submeshes[2].firstIndex, 72);
  EXPECT_THAT(all->LocalBounds().max, IsNear({5.5f, 3.5f, 0.5f}));
  EXPECT_NEAR(VolumeOf(*all), 3, 0.01f);
}

TEST_F(RecipeTest, CornersAlikeInEveryRespectAreOneVertexAndEachTriangleKeepsItsCorners) {
  const auto same = [](const MeshVertex& a, const MeshVertex& b) {
    return a.position == b.position && a.normal == b.normal && a.uv == b.uv && a.color == b.color &&
           a.bone == b.bone && a.glow == b.glow && a.paletteSlot == b.paletteSlot;
  };
  // Two rings of six and a vertex at each pole; flat faces share no corners.
  const std::pair<const char*, std::size_t> cases[] = {
      {"sphere: 1, sides: 6, rings: 3, smooth: true", 14},
      {"box: 1", 24},
  };
  for (const auto& [part, vertices] : cases) {
    const std::string name = fmt::format("shared{}", ++count);
    WriteContent(fmt::format("models/{}.yaml", name), fmt::format("parts: [{{{}, colour: team}}]", part));
    const MeshData built = *BuildModel(name);
    const Mesh mesh(built);

    EXPECT_EQ(mesh.Data().vertices.size(), vertices) << part;
    ASSERT_EQ(mesh.Data().indices.size(), built.indices.size()) << part;
    for (std::size_t i = 0; i < built.indices.size(); i++) {
      // Merging may renumber the vertices, so corners are compared through the indices and not by
      // position in the vertex list.
      EXPECT_TRUE(same(mesh.Data().vertices[mesh.Data().indices[i]], built.vertices[built.indices[i]]))
          << part;
    }
  }

  // A point that no triangle uses still counts for the bounds, but comes after all that are drawn.
  MeshData loose;
  loose.vertices = {{.position = ZERO}, {.position = {9, 9, 9}}, {.position = RIGHT}, {.position = UP}, {}};
  // Vertices are renumbered by first use: 0 becomes 0, 3 becomes 1 and 2 becomes 2. Vertex 4
  // equals vertex 0 and merges with it, which leaves four vertices with the unused one last.
  loose.indices = {0, 3, 2, 4, 2, 3};
  const Mesh mesh(loose);
  EXPECT_EQ(mesh.Data().indices, (std::vector<std::uint32_t>{0, 1, 2, 0, 2, 1}));
  ASSERT_EQ(mesh.Data().vertices.size(), 4);
  EXPECT_EQ(mesh.Data().vertices[3].position, Vec3(9, 9, 9));
  EXPECT_THAT(mesh.LocalBounds().max, IsNear({9, 9, 9}));
}

}  // namespace
}  // namespace engine
