// What a frame would draw, worked out with no graphics context.

#include "engine/render/DrawList.h"

#include <numeric>
#include <tuple>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Drawing.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ground/Scenery.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

/// Counts the lists that ask it to submit.
class SubmitCounter : public Renderer {
 public:
  // Does nothing but count, so a test can tell from the number alone whether a build asked this
  // renderer to submit.
  void Submit(DrawList&) const override { submitted++; }
  // Passes on to SetIdle, so that a test can set the idleness from outside the class.
  void Rest(bool idle) { SetIdle(idle); }
  // Mutable because Submit is const and yet has to count.
  mutable int submitted = 0;

  STEELHOLD_FIELDS(SubmitCounter, Renderer)
};
STEELHOLD_REGISTER(SubmitCounter)

/// Walks its figure on and bends its waist a little in each physics step.
class Strider : public Component {
 protected:
  // Moves both the root and a bone two levels below it, so a test can see the blending between
  // steps on the figure itself and on a limb. The turn is multiplied onto the waist's present
  // rotation, so it adds up from step to step.
  void EachPhysicsStep() override {
    Object().SetPosition(Object().Position() + RIGHT * 0.2f);
    SceneObject& waist = *Ref(Object().Find("Hips/Waist"));
    waist.SetLocalRotation(waist.LocalRotation() * FromEuler({0, 7, 3}));
  }

  STEELHOLD_FIELDS(Strider, Component)
};
STEELHOLD_REGISTER(Strider)

class DrawListTest : public EngineTest {
 protected:
  // The camera looks down at the middle of the ground: from a height of 43 and a pitch of 50
  // degrees its axis meets the ground about 43 / tan 50° = 36 further on, which is the world's
  // origin.
  static Camera& SpawnCamera() {
    return Spawn<Camera>("{at: [0, 43, -36], turn: [50, 0, 0], components: {Camera: {}}}");
  }

  // Sets the soldiers in rows of six with x from -3 to 2, each further row one unit along z.
  // Soldier 8, for example, stands at (-1, 0, 1). Each call starts again at the first place, so
  // soldiers of two calls may stand inside one another, which does not matter to the counts.
  static void SpawnSoldiers(int count) {
    const SceneObject& soldier = Template("model: units/enemy/soldier");
    for (int i = 0; i < count; i++) Instantiate(soldier, {.position = Vec3(i % 6 - 3, 0, i / 6)});
  }
};

TEST_F(DrawListTest, SoldiersAlikeCostNoMoreCallsAsTheirNumberGrows) {
  SpawnCamera();
  SpawnSoldiers(1);
  const gl::DrawStats one = Drawing::Estimate();
  SpawnSoldiers(59);
  // A rim on one soldier alone must not split it off into a call of its own.
  FindFirst<MeshRenderer>()->SetRim(WHITE, 1);
  const gl::DrawStats sixty = Drawing::Estimate();

  // Without this, a view that shows nothing would pass the next check as 0 = 60 * 0.
  EXPECT_GT(one.triangles, 0);
  // Holds only if all sixty are in sight, so the equal number of calls below cannot come from
  // soldiers being culled.
  EXPECT_EQ(sixty.triangles, one.triangles * 60);
  EXPECT_EQ(sixty.drawCalls, one.drawCalls);
}

TEST_F(DrawListTest, AnIdleRendererIsPassedOverWhereverTheListMovesItAndWhileItIsSwitchedOff) {
  const View view = SpawnCamera().MakeView();
  const auto spawn = [] { return &Spawn<SubmitCounter>("{components: {SubmitCounter: {}}}"); };
  SubmitCounter *a = spawn(), *b = spawn(), *c = spawn();
  // Builds a fresh list and returns how often each of the three was asked to submit. The exchange
  // puts each counter back to zero, so a result speaks of the latest build alone.
  const auto submittedSince = [&] {
    DrawList().Build(view);
    std::vector<int> counts;
    for (SubmitCounter* each : {a, b, c}) counts.push_back(std::exchange(each->submitted, 0));
    return counts;
  };
  c->Rest(true);
  EXPECT_EQ(submittedSince(), (std::vector{1, 1, 0}));
  // The last takes the place of the one switched off, and keeps its idleness there.
  a->SetEnabled(false);
  // Here c must still be passed over although it has moved, and b must not have taken on the
  // idleness of a neighbour.
  EXPECT_EQ(submittedSince(), (std::vector{0, 1, 0}));
  // The idleness is set while the renderer is switched off, so it has to be remembered and take
  // effect once it is switched on again. Meanwhile c wakes in the place it was moved to.
  a->Rest(true);
  a->SetEnabled(true);
  c->Rest(false);
  EXPECT_EQ(submittedSince(), (std::vector{0, 1, 1}));
  // Turns it round once more: the two at the ends submit and only the one between them rests, so
  // an idleness kept for the wrong place would show.
  a->Rest(false);
  b->Rest(true);
  EXPECT_EQ(submittedSince(), (std::vector{1, 0, 1}));
}

TEST_F(DrawListTest, SixtySoldiersWithTowersAndSceneryStayWithinTheBudget) {
  Scenes::Load("Showroom");
  RunFrames(30);
  // The budget is meant for sixty soldiers, and 22 of them are counted as standing in the scene
  // already, so 38 are added. If the scene's own number changes, this must change with it.
  SpawnSoldiers(60 - 22);

  const gl::DrawStats stats = Drawing::Estimate();
  EXPECT_LE(stats.drawCalls, 100);
  // The lower bound matters as well: a scene that failed to load or lay out of sight would
  // otherwise keep to the budget with ease.
  EXPECT_THAT(stats.triangles, ::testing::AllOf(::testing::Gt(40'000), ::testing::Le(80'000)));
}

TEST_F(DrawListTest, EveryModelIsInSightOfOneOfTheShowroomsCameras) {
  Scenes::Load("Showroom");
  RunFrames();
  Camera& camera = *FindFirst<Camera>();
  // The loop below poses the camera by hand, so the brain must not steer it too.
  camera.GetComponent<CameraBrain>()->SetEnabled(false);

  std::set<std::string> seen;
  int views = 0;
  // Puts the one real camera in the place of each virtual camera in turn, with its field of view,
  // and gathers what the view shows. Only virtual cameras on root objects are found, and the count
  // after the loop notices if one is no longer there.
  for (const SceneObject* root : SceneObject::Roots()) {
    const auto* shot = root->GetComponent<VirtualCamera>();
    if (!shot) continue;
    views++;
    camera.Object().SetPosition(root->Position());
    camera.Object().SetRotation(root->Rotation());
    camera.SetFieldOfView(shot->FieldOfView());
    DrawList list;
    list.Build(camera.MakeView());
    // Only the view's batches are looked at, so a model that merely casts a shadow into the
    // picture does not count as seen.
    for (const DrawList::Batch& batch : list.Batches()) {
      // A batch of loose triangles has no mesh. A mesh's path is cut at its first space to leave
      // the name of the model, and a path without a space stays whole, as find then gives npos.
      if (batch.mesh) seen.insert(batch.mesh->Path().substr(0, batch.mesh->Path().find(' ')));
    }
  }
  EXPECT_EQ(views, 4);
  // A part is seen in the models that use it.
  for (const std::string& model : Content::List("models")) {
    if (model.find("parts/") == std::string::npos) {
      EXPECT_TRUE(seen.contains(model)) << model;
    }
  }
}

// The soldier is moved through four states, and each is judged by whether the view and the shadow
// pass have anything to draw. It is the only model in the scene, so an empty list means that it
// was culled.
TEST_F(DrawListTest, WhatIsOutOfSightIsCulledButItsShadowAndItsStrayLimbsAreNot) {
  const Camera& camera = SpawnCamera();
  SceneObject& soldier = Spawn("model: units/soldier");
  const auto seenAndCasting = [&] {
    DrawList list;
    list.Build(camera.MakeView());
    return std::pair(!list.Batches().empty(), !list.ShadowBatches().empty());
  };

  // Far to the side, where neither the soldier nor its shadow reaches the view.
  soldier.SetPosition({-40, 0, 0});
  EXPECT_EQ(seenAndCasting(), std::pair(false, false));
  // Twenty units towards the sun it is out of the picture, but its shadow still falls into it, so
  // only the shadow pass may keep it.
  soldier.SetPosition(Lighting().towardsSun * 20.0f);
  EXPECT_EQ(seenAndCasting(), std::pair(false, true));
  // The root stays out of sight while the hips go to the origin, in the middle of the view.
  // Culling by the place of the root alone would lose the limbs that can be seen.
  soldier.Find("Hips")->SetPosition(ZERO);
  EXPECT_EQ(seenAndCasting(), std::pair(true, true));
  soldier.SetActive(false);
  EXPECT_EQ(seenAndCasting(), std::pair(false, false));
}

TEST_F(DrawListTest, EachBoneOfAFigureIsDrawnExactlyWhereItsObjectIsDrawnAlsoBetweenSteps) {
  const Camera& camera = SpawnCamera();
  SceneObject& figure = Spawn("{model: units/soldier, components: {Strider: {}}}");
  // A step and a part of one: what the steps wrote is blended from where it was before.
  application->RunFrame(Time::StepLength() * 1.5f);
  // The two frames make 2.75 steps together, so the last one ends between two steps and the drawn
  // pose must be a blend.
  application->RunFrame(Time::StepLength() * 1.25f);
  // If the drawn and the stepped pose were the same here, the comparison below could not tell
  // which of them the list had used.
  ASSERT_NE(figure.DrawnMatrix(), figure.WorldMatrix());

  const MeshRenderer& renderer = *figure.GetComponent<MeshRenderer>();
  const Mesh& mesh = *renderer.GetMesh();
  const std::vector<MeshBone>& skeleton = mesh.Data().bones;
  ASSERT_GT(skeleton.size(), 5u);
  // Finds the object of each bone. Bone 0 is the figure itself, and every other is looked up by
  // name under its parent's object. This needs a parent to come before its children in the
  // skeleton, as its object must already be in the vector.
  std::vector<const SceneObject*> objects{&figure};
  for (std::size_t i = 1; i < skeleton.size(); i++) {
    objects.push_back(Ref(objects[skeleton[i].parent]->Find(skeleton[i].name)).Get());
  }

  DrawList list;
  list.Build(camera.MakeView());
  int checked = 0;
  for (const DrawList::Batch& batch : list.Batches()) {
    if (batch.mesh != &mesh) continue;
    // An instance starts with two texels of its own, followed by three for each bone, hence the
    // offset of 2 here and the stride of 3 below.
    const Vec4* rows = &list.InstanceData()[batch.first + 2];
    for (std::size_t i = 0; i < skeleton.size(); i++, rows += 3) {
      const Mat4& drawn = objects[i]->DrawnMatrix();
      for (int row = 0; row < 3; row++) {
        // The matrix is indexed by column first, so a row is gathered across its four columns and
        // ends with the translation. The fourth row is not stored. The comparison is exact, since
        // a child object attached to a bone would otherwise drift from the skin.
        EXPECT_EQ(rows[row], Vec4(drawn[0][row], drawn[1][row], drawn[2][row], drawn[3][row]))
            << skeleton[i].name << ", row " << row;
      }
    }
    checked++;
  }
  // Guards against a loop that found no batch of this mesh and so compared nothing.
  EXPECT_GT(checked, 0);
}

TEST_F(DrawListTest, EachPassReadsTheTexelsOfEveryModelItDrawsAndOfNoOther) {
  // Two groups of models alike, shown, casting or both. The lit ones that cast come first among those shown,
  // so the shadow pass may read the view's texels of them; the grey ones are mixed.
  const Mesh& mesh = *Content::LoadAsset<Mesh>("plane");
  const Material* lit = Content::LoadAsset<Material>("lit");
  const Material* grey = Content::LoadAsset<Material>("burnt");
  constexpr DrawList::Sight SHOWN{true, false}, CASTING{false, true}, BOTH{true, true};
  const std::pair<const Material*, DrawList::Sight> models[] = {
      {lit, BOTH}, {grey, BOTH}, {grey, SHOWN}, {lit, BOTH},   {grey, CASTING},
      {lit, BOTH}, {grey, BOTH}, {lit, SHOWN},  {grey, SHOWN},
  };
  // What each pass should draw, in rising order: 0, 1, 2, 3, 5, 6, 7, 8 for the view and 0, 1, 3,
  // 4, 5, 6 for the shadows.
  std::vector<int> shown, casting;
  std::vector<Mat4> bones;
  for (int i = 0; i < std::ssize(models); i++) {
    // Each model stands at its own index along x, so its bone tells which model it belongs to. All
    // bones are in place before the list is given pointers to them, because a growing vector would
    // move them.
    bones.push_back(ComposeMatrix(Vec3(static_cast<float>(i), 1, 2), NO_ROTATION, ONE));
    if (models[i].second.isSeen) shown.push_back(i);
    if (models[i].second.isCasting) casting.push_back(i);
  }

  DrawList list;
  list.Begin(View::Perspective({0, 0, -10}, NO_ROTATION, Vec2(1), 1, 100));
  for (int i = 0; i < std::ssize(models); i++) {
    // The index travels in the red of the tint, from where it can be read back out of the instance
    // data.
    const Color tint{static_cast<float>(i), 0, 0, 1};
    list.AddPosedMesh({&mesh, 0, models[i].first, {&bones[i], 1}, tint, CLEAR, models[i].second});
  }
  list.Finish();

  // Which models a pass draws, each read from its tint and checked against its bone.
  const auto drawn = [&](const std::vector<DrawList::Batch>& batches) {
    std::vector<int> found;
    for (const DrawList::Batch& batch : batches) {
      for (int instance = 0; instance < batch.count; instance++) {
        // The batch's first texel plus a whole stride for each instance before this one. A wrong
        // start or stride would read another model's texels, and the tint and the bone would then
        // disagree.
        const Vec4* texels = &list.InstanceData()[batch.first + instance * DrawList::StrideOf(mesh)];
        const int model = static_cast<int>(texels[0].x);
        // The translation is in the last component of the bone's three rows, which follow the two
        // leading texels.
        EXPECT_EQ(Vec3(texels[2].w, texels[3].w, texels[4].w), Vec3(Vec3(static_cast<float>(model), 1, 2)));
        EXPECT_EQ(batch.style.material, models[model].first);
        found.push_back(model);
      }
    }
    // The order of drawing is not in question here, so the indices are sorted to match the
    // expected lists.
    std::ranges::sort(found);
    return found;
  };
  EXPECT_EQ(drawn(list.Batches()), shown);
  EXPECT_EQ(drawn(list.ShadowBatches()), casting);
  // The view's eight, and the three grey casters again.
  EXPECT_EQ(list.InstanceData().size(), 11 * DrawList::StrideOf(mesh));
}

TEST_F(DrawListTest, AnOwnMaterialChangesNoOtherRendererAndOutlivesItsSourceInACopy) {
  const PropertyId angle("_Angle");
  auto& first = Spawn<MeshRenderer>("{model: sector, material: sector}");
  const auto& second = Spawn<MeshRenderer>("{model: sector, material: sector}");
  first.OwnMaterial().SetFloat(angle, 10);
  // Handing a renderer the materials it already has must not lose the value just set on its own
  // one.
  first.SetMaterials(first.Materials());
  // Taken while the angle is 10. The later change to 20 and the end of the source must both pass
  // the copy by.
  const MeshRenderer& copy = Instantiate(first);
  first.OwnMaterial().SetFloat(angle, 20);
  first.Object().Destroy();
  // Lets a frame go by after the destruction, so that the copy is read when its source is gone.
  RunFrames();

  // 45 is the angle of the shared material itself, which the second renderer still uses unchanged.
  EXPECT_EQ(second.GetMaterial().GetFloat(angle), 45);
  EXPECT_EQ(copy.GetMaterial().GetFloat(angle), 10);
}

// Stands for a texture by its address alone. It throws when asked for the device's texture, so a
// test fails if building a list reaches for the graphics device.
struct NoTexture final : TextureSource {
  const gl::Texture& DeviceTexture() const override { throw std::logic_error("not drawn"); }
};

TEST_F(DrawListTest, LooseTrianglesJoinAnEarlierCallOnlyOverWhatTheyDoNotCover) {
  // Labels on top, alternately from two textures, in a row across the view; a square at `x` on the
  // screen for each.
  const NoTexture first, second;
  struct Case {
    std::vector<float> xs;
    /// The calls, and of each the squares in the order that they are drawn.
    std::vector<std::vector<int>> calls;
  };
  // Each square is one unit wide. In the first case none overlap, so each texture needs one call.
  // In the second each covers part of the one before, so none can move ahead. In the third, square
  // 2 spans -0.5 to 0.5 and overlaps square 1 at -1 to 0, so it cannot join square 0's call
  // beneath it, while square 3 touches nothing and joins square 1.
  const Case cases[] = {
      {{-3, -1, 1, 3}, {{0, 2}, {1, 3}}},
      {{-3, -2.5f, -2, -1.5f}, {{0}, {1}, {2}, {3}}},
      {{-3, -1, -0.5f, 3}, {{0}, {1, 3}, {2}}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::PrintToString(test.xs));
    DrawList list;
    list.Begin(View::Perspective({0, 0, -10}, NO_ROTATION, Vec2(1), 1, 100));
    for (int i = 0; i < std::ssize(test.xs); i++) {
      const float x = test.xs[i];
      const WorldVertex square[] = {{{x, 0, 0}}, {{x + 1, 0, 0}}, {{x + 1, 1, 0}}, {{x, 1, 0}}};
      constexpr std::uint32_t TRIANGLES[] = {0, 1, 2, 0, 2, 3};
      list.AddTriangles(square, TRIANGLES, {.texture = i % 2 ? &second : &first, .isOnTop = true}, {});
    }
    list.Finish();

    std::vector<std::vector<int>> calls;
    for (const DrawList::Batch& batch : list.Batches()) {
      std::vector<int>& squares = calls.emplace_back();
      // For loose triangles, first and count are in indices, six to a square. Every square added
      // four vertices, so its first index divided by 4 is its number: index 8 belongs to square 2.
      for (int i = batch.first; i < batch.first + batch.count; i += 6) {
        squares.push_back(static_cast<int>(list.LooseIndices()[i] / 4));
      }
    }
    EXPECT_EQ(calls, test.calls);
  }
}

TEST_F(DrawListTest, TheFootprintOfABallHoldsWhereEachOfItsPointsFallsAndIsAllOfTheScreenNearTheEye) {
  DrawList list;
  list.Begin(
      View::Perspective({2, 30, -25}, LookRotation(Vec3(-0.2f, -1, 0.9f), UP), Vec2(0.6f, 1.1f), 0.3f, 200));
  const View& view = list.GetView();
  const Vec3 forward = view.rotation * FORWARD;
  struct Ball {
    Vec3 centre;
    float radius;
  };
  const Ball balls[] = {{{0, 0, 0}, 0.2f}, {{-6, 1, 8}, 1.5f}, {{9, 0, -3}, 0.05f}, {{0, 2, 30}, 4}};
  for (const Ball& ball : balls) {
    SCOPED_TRACE(testing::PrintToString(ball.centre));
    const Footprint footprint = list.FootprintOf(ball.centre, ball.radius);
    Footprint seen;
    // Spreads 200 points over the ball in a spiral, from the bottom at height -1 up to 0.99. The
    // distance from the axis follows from the height, so that each direction has length 1.
    for (int i = 0; i < 200; i++) {
      const float around = static_cast<float>(i) * 2.4f, height = static_cast<float>(i) / 100 - 1;
      const float across = std::sqrt(1 - height * height);
      const Vec3 direction(across * std::cos(around), height, across * std::sin(around));
      const WorldVertex point[] = {{ball.centre + direction * ball.radius}};
      const Footprint exact = Footprint::Of(point, view.viewProjection);
      ASSERT_TRUE(glm::all(glm::greaterThanEqual(exact.min, footprint.min)) &&
                  glm::all(glm::lessThanEqual(exact.max, footprint.max)))
          << i;
      // Collects the extent of the points themselves, against which the footprint's tightness is
      // measured. The points lie within the outline, so the 2% allowed below also covers what
      // falls between them.
      seen.Include(exact);
    }
    // And it is not much wider than the ball's outline.
    EXPECT_TRUE(glm::all(glm::lessThan(footprint.max - footprint.min, (seen.max - seen.min) * 1.02f)))
        << testing::PrintToString(footprint.max - footprint.min) << " "
        << testing::PrintToString(seen.max - seen.min);
  }
  // A ball that reaches behind the eye covers all of it.
  const Footprint behind = list.FootprintOf(view.position + forward * 0.5f, 1);
  // The centre is half a unit ahead and the radius is 1, so part of the ball is behind the eye,
  // where dividing by w gives no usable bounds.
  EXPECT_EQ(behind.min, Vec2(-INFINITY));
  EXPECT_EQ(behind.max, Vec2(INFINITY));
}

TEST_F(DrawListTest, AFootprintIsExactlyWhereItsPointsFallUnlessOneIsBehindTheEye) {
  // Batches join by footprints, so one must not stray by a rounding from where the view puts its points.
  const View view =
      View::Perspective({2, 30, -25}, LookRotation(Vec3(-0.2f, -1, 0.9f), UP), Vec2(0.6f, 1.1f), 0.3f, 200);
  // The reference: project the point and divide by w, with no margin added.
  const auto onScreen = [&](Vec3 position) {
    const Vec4 clip = view.viewProjection * Vec4(position, 1);
    return Vec2(clip) / clip.w;
  };
  for (int quad = 0; quad < 50; quad++) {
    std::array<WorldVertex, 4> corners;
    // Narrowing from here works because a new footprint is empty, with its min above and its max
    // below any point.
    Footprint expected;
    for (int i = 0; i < 4; i++) {
      // Runs from 0 to 199 over all quads, so that the sines scatter the corners widely but alike
      // in each run.
      const auto at = static_cast<float>(quad * 4 + i);
      corners[i].position = {std::sin(at * 1.7f) * 13.1f, std::cos(at * 0.9f) * 3.3f,
                             std::sin(at * 2.3f) * 17.7f};
      expected.min = glm::min(expected.min, onScreen(corners[i].position));
      expected.max = glm::max(expected.max, onScreen(corners[i].position));
    }
    const Footprint footprint = Footprint::Of(corners, view.viewProjection);
    ASSERT_EQ(footprint.min, expected.min) << quad;
    ASSERT_EQ(footprint.max, expected.max) << quad;
  }
  const Vec3 forward = view.rotation * FORWARD;
  // One point ahead and one behind. The one behind would have a negative w and land mirrored on
  // the screen, so the whole screen is the only answer that surely holds both.
  const WorldVertex behind[] = {{view.position + forward * 5.f}, {view.position - forward}};
  const Footprint everywhere = Footprint::Of(behind, view.viewProjection);
  EXPECT_EQ(everywhere.min, Vec2(-INFINITY));
  EXPECT_EQ(everywhere.max, Vec2(INFINITY));
}

TEST_F(DrawListTest, OpaqueModelsComeByOrderThenMaterialThenMeshThenAsGiven) {
  // Models of two meshes and two materials, mixed, in a few orders and then in more orders than kinds of
  // model are usually seen in a frame.
  const Mesh* meshes[] = {Content::LoadAsset<Mesh>("plane"), Content::LoadAsset<Mesh>("quad")};
  const Material* materials[] = {Content::LoadAsset<Material>("lit"), Content::LoadAsset<Material>("burnt")};
  const Mat4 bone(1);
  for (const int orders : {3, 400}) {
    SCOPED_TRACE(orders);
    struct Model {
      const Mesh* mesh;
      const Material* material;
      int order;
    };
    std::vector<Model> models;
    for (int i = 0; i < 600; i++) {
      // The divisors differ so that mesh, material and order change out of step. Model 5 gets the
      // second mesh (25 / 7 = 3, odd), the second material (5 / 3 = 1) and, with three orders, 185
      // % 3 - 1 = 1. The orders run from -1 to 1, or from -200 to 199.
      models.push_back(
          {meshes[i * 5 / 7 % 2], materials[i / 3 % 2], (i * 37 + i / 11) % orders - orders / 2});
    }
    std::vector<int> expected(models.size());
    std::iota(expected.begin(), expected.end(), 0);
    // Stable, so models that are alike in all three keep the order they were given in.
    std::ranges::stable_sort(expected, [&](int a, int b) {
      // Meshes and materials are compared by serial and not by address, which could differ from
      // run to run.
      const auto turn = [&](int i) {
        return std::tuple(models[i].order, models[i].material->Identity().serial,
                          models[i].mesh->Identity().serial);
      };
      return turn(a) < turn(b);
    });

    DrawList list;
    list.Begin(View::Perspective({0, 0, -10}, NO_ROTATION, Vec2(1), 1, 100));
    for (int i = 0; i < std::ssize(models); i++) {
      const Color tint{static_cast<float>(i), 0, 0, 1};
      list.AddPosedMesh({models[i].mesh,
                         0,
                         models[i].material,
                         {&bone, 1},
                         tint,
                         CLEAR,
                         {true, false},
                         {ZERO, models[i].order}});
    }
    list.Finish();

    std::vector<int> drawn;
    for (const DrawList::Batch& batch : list.Batches()) {
      for (int instance = 0; instance < batch.count; instance++) {
        // The stride is 5 for a mesh of one bone: two leading texels and three rows.
        const int model = static_cast<int>(list.InstanceData()[batch.first + 5 * instance].x);
        EXPECT_EQ(batch.mesh, models[model].mesh);
        EXPECT_EQ(batch.style.material, models[model].material);
        drawn.push_back(model);
      }
    }
    // Compared without sorting, since the sequence across and within the batches is what is
    // tested.
    EXPECT_EQ(drawn, expected);
  }
}

TEST_F(DrawListTest, TransparentThingsComeByOrderThenFarToNearThenAsGiven) {
  // Squares over one another, each with a texture of its own so that none shares a call. One at the eye and
  // one of no known place are both at distance 0, and keep the order they came in.
  struct Square {
    Vec3 point;
    int order;
    bool isWritten;
  };
  const Square squares[] = {
      {{0, 0, 5}, 0, false}, {{0, 0, 1}, 0, true},       {{0, 0, 9}, 1, false},  {{0, 0, 1}, -1, true},
      {{0, 0, 1}, 0, false}, {Vec3(INFINITY), 0, false}, {{0, 0, -10}, 0, true}, {{0, 0, 30}, -40, false},
  };
  // From the eye at z = -10, square 7 has the lowest order and square 3 the next. Of order 0,
  // square 0 is 15 away, 1 and 4 are 11 away, and 5 and 6 count as 0. Square 2 is 19 away but
  // comes last, because its order of 1 outweighs distance.
  const std::vector<int> drawn = {7, 3, 0, 1, 4, 5, 6, 2};
  const NoTexture textures[std::size(squares)];
  constexpr std::uint32_t TRIANGLES[] = {0, 1, 2, 0, 2, 3};
  const WorldVertex square[] = {{{0, 0, 0}}, {{1, 0, 0}}, {{1, 1, 0}}, {{0, 1, 0}}};

  DrawList list;
  list.Begin(View::Perspective({0, 0, -10}, NO_ROTATION, Vec2(1), 1, 100));
  for (std::size_t i = 0; i < std::size(squares); i++) {
    const TriangleStyle style{.texture = &textures[i]};
    const SortKey key{squares[i].point, squares[i].order};
    // Triangles can be handed over whole or written straight into the list's buffers, and both
    // ways must sort alike.
    if (!squares[i].isWritten) {
      list.AddTriangles(square, TRIANGLES, style, key);
      continue;
    }
    // Written in place, after a run that comes to nothing and so leaves no vertex behind.
    const std::size_t vertices = list.LooseVertices().size();
    list.EndTriangles(list.BeginTriangles(), style, key);
    EXPECT_EQ(list.LooseVertices().size(), vertices);
    const DrawList::Writing writing = list.BeginTriangles();
    writing.vertices->insert(writing.vertices->end(), std::begin(square), std::end(square));
    // The vertices are shared by all runs, so each index is shifted by where this run's vertices
    // begin.
    for (const std::uint32_t index : TRIANGLES) writing.indices->push_back(writing.firstVertex + index);
    list.EndTriangles(writing, style, key);
  }
  list.Finish();

  std::vector<int> order;
  for (const DrawList::Batch& batch : list.Batches()) {
    EXPECT_EQ(batch.count, 6);
    // Dividing by 4 gives the square only because each left exactly four vertices, with none from
    // the empty runs.
    order.push_back(static_cast<int>(list.LooseIndices()[batch.first] / 4));
  }
  EXPECT_EQ(order, drawn);
}

TEST_F(DrawListTest, SceneryKeepsOffRoadsAndClearingsAndTreesOutOfTheField) {
  GroundPlan plan{.halfField = {8, 8}, .halfSize = {25, 25}, .roads = {{{}, 4}}, .clearings = {{{12, 0}, 3}}};
  // The road runs along x = 0 from -25 to 25 in steps of a quarter, the full length of the ground.
  for (int step = -100; step <= 100; step++) plan.roads[0].line.emplace_back(0, step / 4.0f);

  int trees = 0;
  for (const Scenery::Prop& prop : Content::LoadAsset<Scenery>("scenery/forest")->Scatter(plan)) {
    EXPECT_GT(Distance(prop.place, {12, 0}), 3);
    // Anything lower than 2 is no tree for this test: it has to keep off the clearing, but is not
    // held to the rules below.
    if (prop.model->LocalBounds().Size().y < 2) continue;
    trees++;
    // Half the road's width of 4, plus the tree's own radius, less a small tolerance for the road
    // being a row of points.
    EXPECT_GT(std::abs(prop.place.x), 2 + prop.radius - 0.1f);
    // The field is a square reaching 8 to each side, so being outside it along one axis is enough.
    EXPECT_GT(std::max(std::abs(prop.place.x), std::abs(prop.place.y)), 8);
  }
  // With few or no trees the checks in the loop would say little.
  EXPECT_GT(trees, 50);
}

}  // namespace
}  // namespace engine
