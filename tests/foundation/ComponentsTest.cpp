/*
 * Builds small scene and interface components from short YAML snippets, lets frames run, and
 * compares the outcome with values worked out by hand. Interface elements are added to the
 * fixture's canvas, while world objects are spawned on their own. Much of the behaviour under test
 * happens over time, so the lengths of the runs matter as much as the checks: each is chosen to
 * fall before or after a given moment.
 */
#include "engine/camera/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/Fonts.h"
#include "engine/ui/Controls.h"
#include "foundation/InterfaceTest.h"
#include "foundation/animation/ShowHideAnimations.h"
#include "foundation/debug/ConsoleWindow.h"
#include "foundation/language/ChangeLanguageComponent.h"
#include "foundation/meshes/MeshCombiner.h"
#include "foundation/meshes/String3D.h"
#include "foundation/scene/Relays.h"
#include "foundation/scene/Rotators.h"
#include "foundation/screen/CameraScaler.h"
#include "foundation/screen/ScreenFitting.h"
#include "foundation/text/TypewriterRichTextEffect.h"
#include "services/publisher/Localisation.h"

namespace game {
namespace {

using ::testing::_, ::testing::Contains, ::testing::ElementsAre, ::testing::FieldsAre, ::testing::FloatNear,
    ::testing::IsEmpty, ::testing::Pointwise, ::testing::SizeIs;
using UtilityComponentsTest = InterfaceTest;

TEST_F(UtilityComponentsTest, TheInterfaceAndTheViewFitALongPhoneAndATablet) {
  Screen::Resize(1080, 2340);
  Screen::SetSafeArea({{30, 0}, {1050, 2240}});
  const RectTransform& safe = Add<RectTransform>("{rect: fill, components: {SafeArea: {}}}");
  EXPECT_EQ(safe.AnchorMin(), Vec2(0));
  // Only the height follows the safe area. The 30 pixels cut from each side leave the horizontal
  // anchors at 0 and 1, while the top anchor becomes 2240 / 2340, about 0.957.
  EXPECT_EQ(safe.AnchorMax(), Vec2(1, 2240.f / 2340));

  auto& scaler = Spawn<CameraScaler>(
      "components: {Camera: {fieldOfView: 60}, CameraScaler: {mainCameras: [{camera: .}]}}");
  scaler.SetScaleMultiplier(2);
  scaler.SetScaleMultiplier(1.1f);
  // The screen's ratio 2340 / 1080 is 1.21875 times that of 1920 / 1080, and 60 * 1.21875 =
  // 73.125. The second multiplier replaces the first: the result is 73.125 * 1.1, not a further 2
  // times that.
  EXPECT_NEAR(scaler.GetComponent<Camera>()->FieldOfView(), 73.125f * 1.1f, 1e-3f);

  const std::string tabletCanvas = "{canvas: screen, components: {TabletCanvasScaler: {}}}";
  EXPECT_EQ(Spawn<Canvas>(tabletCanvas).ReferenceResolution(), Vec2(1080, 1920));
  Screen::Resize(1536, 2048);
  // A new canvas is spawned after the resize, so this checks the resolution chosen at the start,
  // not a live change.
  EXPECT_EQ(Spawn<Canvas>(tabletCanvas).ReferenceResolution(), Vec2(1440, 1660));
  EXPECT_TRUE(TabletCanvasScaler::IsTablet());
}

TEST_F(UtilityComponentsTest, TheTypewriterInsertsTagsWholeAndKeepsTheFittedSize) {
  auto& typewriter = Add<TypewriterRichTextEffect>(
      "{rect: [40, 60], label: '', components: {TypewriterRichTextEffect: {durationBetweenLetters: 0.1}}}");
  const Label& label = *typewriter.GetComponent<Label>();
  // Read before typing starts, because StartTyping shrinks the font to fit the whole text into the
  // 40 by 60 box while the label is still empty.
  const float fullSize = label.FontSize();
  int ends = 0;
  typewriter.StartTyping("é<color=red>b</color><s", Counting(ends));
  const float fittedSize = label.FontSize();
  EXPECT_LT(fittedSize, fullSize);

  // Starting with the current text keeps `back()` valid on the first call of the predicate, and
  // records that typing begins from an empty label.
  std::vector<std::string> shown{label.Text()};
  ASSERT_TRUE(RunUntil([&] {
    if (label.Text() != shown.back()) shown.push_back(label.Text());
    return ends == 1;
  }));
  // A complete tag never shows in part: it arrives together with the letter after it. The two-byte
  // "é" is one step as well. The "<s" at the end has no closing bracket, so it is typed as two
  // plain letters.
  EXPECT_THAT(shown,
              ElementsAre("", "é", "é<color=red>b", "é<color=red>b</color><", "é<color=red>b</color><s"));
  typewriter.StartTyping("i");
  typewriter.ForceEndTyping();
  // A text that fits gets the original size back, so the shrinking for one text does not carry
  // over to the next.
  EXPECT_EQ(label.FontSize(), fullSize);
}

TEST_F(UtilityComponentsTest, TheConsoleMergesRepeatsAndKeepsTheNewestThousand) {
  QUORConsole::Initialize();
  for (const char* text : {"a", "a", "b\nwhy", "a"}) LogWarning("{}", text);
  // Only neighbours merge. The first two "a" become one entry with a count of 2, but the last "a"
  // comes after "b" and starts a new entry. The first line break divides a text into message and
  // trace.
  EXPECT_THAT(QUORConsole::Logs(), ElementsAre(FieldsAre("a", "", LogType::Warning, 2),
                                               FieldsAre("b", "why", _, 1), FieldsAre("a", "", _, 1)));

  // Held in a Ref because tapping Close destroys the window, and the test reads that from the
  // reference turning false.
  const Ref<ConsoleWindow> window = Add<ConsoleWindow>("extends: debug/ConsoleWindow");
  RunFrames();
  Tap(*window->GetComponentsInChildren<ConsoleItem>().at(1));
  EXPECT_EQ(window->Object().Find("Frame/Body/Detail/Trace")->GetComponent<Label>()->Text(), "why");
  Tap(RectOf(*window->Object().FindDescendant("Clear")));
  EXPECT_THAT(window->GetComponentsInChildren<ConsoleItem>(), IsEmpty());
  Tap(RectOf(*window->Object().FindDescendant("Close")));
  EXPECT_FALSE(window);

  // This writes 1001 messages, 0 to 1000. With room for a thousand, "0" is dropped and "1" becomes
  // the oldest.
  for (int i = 0; i <= 1000; i++) LogInfo("{}", i);
  ASSERT_THAT(QUORConsole::Logs(), SizeIs(1000));
  EXPECT_EQ(QUORConsole::Logs().front().message, "1");
}

TEST_F(UtilityComponentsTest, ALanguageIsRememberedAndItsFontGoesFirstOnce) {
  WriteContent("templates/managers/FontManager.yaml", R"(
components:
  FontManager:
    overridenFontsInfo:
      - {systemLanguage: Japanese, fontPath: Mplus1-Black.otf}
      - {systemLanguage: Korean, fontPath: Mplus1-ExtraBold.otf}
      - {systemLanguage: Thai, fontPath: Missing.ttf})");
  Restart();
  using enum QuorLanguage;
  for (const QuorLanguage language : {Japanese, Korean, Thai, Japanese})
    ChangeLanguageComponent::ChangeLanguage(language);
  // Japanese is chosen twice, yet its font is listed once and stands first. Thai adds nothing, as
  // its font file cannot be found.
  EXPECT_THAT(Fonts::FirstFallbacks(), ElementsAre("Mplus1-Black.otf", "Mplus1-ExtraBold.otf"));

  Restart();
  ChangeLanguageComponent::InitializeSavedLanguage();
  EXPECT_EQ(services::Localisation::CurrentLanguage(), 22);
  // The last choice before the restart was Japanese, and both the service and the picker must take
  // it up from the saved value.
  EXPECT_EQ(Spawn<Dropdown>("extends: debug/LanguagePicker").SelectedText(), "Japanese");
}

TEST_F(UtilityComponentsTest, ATriggerRelayReportsWhoEntersAndLeaves) {
  auto& trigger = Spawn<LocalTrigger>(
      "{layer: LeaderZone, components: {BoxCollider: {isTrigger: true}, LocalTrigger: {}}}");
  SceneObject& visitor = Spawn("{layer: Leader, components: {SphereCollider: {}}}");
  int inside = 0;
  // The comparison adds 1 only for the visitor, so contact with some other collider would leave
  // the count at zero. Both objects start at the origin and therefore overlap from the first
  // physics step.
  trigger.OnEnterTrigger.Subscribe(
      trigger, [&](Collider&, Collider& other) { inside += &other.Object() == &visitor; });
  trigger.OnExitTrigger.Subscribe(trigger, [&] { inside--; });
  RunSeconds(0.1f);
  EXPECT_EQ(inside, 1);
  visitor.SetPosition(RIGHT * 9.f);
  RunSeconds(0.1f);
  EXPECT_EQ(inside, 0);
}

TEST_F(UtilityComponentsTest, ObjectsTurnAndScaleByTheirOwnRules) {
  auto& offset = Spawn<ObjectCenterOffset>("components: {ObjectCenterOffset: {centerOffset: [0, 0, 1]}}");
  offset.RotateAround(90, UP);
  // The centre lies at (0, 0, 1), so the object starts at (0, 0, -1) from it. A quarter turn about
  // UP takes that to (-1, 0, 0), and adding the centre gives (-1, 0, 1).
  EXPECT_THAT(offset.Object().Position(), IsNear({-1, 0, 1}));

  SceneObject& cart = Spawn("children: {Beacon: {components: {LoopRotation: {rotateSpeed: [0, 90, 0]}}}}");
  cart.SetEuler({0, 130, 0});
  RunSeconds(1);
  // The parent is turned by 130 degrees, yet after one second at 90 degrees the child faces RIGHT
  // in the world. This rotator therefore ignores its parent's turn; the tolerance allows for
  // frames that do not add up to exactly one second.
  EXPECT_THAT(cart.Child(0).Forward(), IsNear(RIGHT, 0.05f));

  SceneObject& tilted = Spawn("{turn: [90, 0, 0], components: {ObjectRotator: {rotateVector: [0, 90, 0]}}}");
  RunSeconds(1);
  // Here the turn is about the object's own up axis, which the tilt has laid along FORWARD. That
  // axis must stay where it is while the object's front swings from down to RIGHT.
  EXPECT_THAT(tilted.Up(), IsNear(FORWARD));
  EXPECT_THAT(tilted.Forward(), IsNear(RIGHT, 0.03f));

  auto& pop = Spawn<ScaleAnimation>(
      "{scale: 2, children: {Sign: {motion: pop, components: {AnimationWorldScaleController: {}}}}}");
  pop.Show(true);
  // The parent's scale of 2 is cancelled out, so the sign's own scale has to be a half. No frame
  // runs between the call and the check: Show(true) reaches the end size at once.
  EXPECT_THAT(pop.Object().WorldScale(), IsNear(ONE));
}

TEST_F(UtilityComponentsTest, AMeshAloneSpinsWhereItIsDrawnJustAsItsObjectWouldTurnAndStopsWhereItWasShown) {
  const View view =
      Spawn<Camera>("{at: [0, 12, -12], turn: [45, 0, 0], components: {Camera: {}}}").MakeView();
  SceneObject& shown = Spawn(R"(
{at: [1, 0, 2], turn: [30, 0, 0], scale: [1, 2, 0.5],
 components: {ObjectRotator: {rotateVector: [0, 90, 0]}, MeshRenderer: {mesh: plane, castsShadows: false}}})");
  // With a child on it, the rotator turns the object itself each frame.
  SceneObject& turned = Spawn(R"(
{at: [1, 0, 2], turn: [30, 0, 0], scale: [1, 2, 0.5],
 components: {ObjectRotator: {rotateVector: [0, 90, 0]}}, children: {Tag: {}}})");
  // Both are taken before the first frame. They must still match after the spinning, which shows
  // that the turn went only into the drawn matrix and never into the object's pose.
  const Quat start = shown.LocalRotation();
  const std::uint32_t version = shown.PoseVersion();
  // Compares what is drawn for `shown` with the world matrix of `turned`. Only `shown` has a mesh,
  // so the list holds one instance. Its data stores the matrix by rows and Mat4 is indexed by
  // columns, so each column is gathered from three rows; column 3 is the position. A failed ASSERT
  // leaves only this lambda, and the test goes on.
  const auto drawnAsTurned = [&](const char* when) {
    DrawList list;
    list.Build(view);
    const std::vector<Vec4>& data = list.InstanceData();
    ASSERT_EQ(data.size(), 5u) << when;  // tint, rim, and the three rows of the root
    const Mat4& expected = turned.WorldMatrix();
    for (int column = 0; column < 4; column++) {
      const Vec3 drawn(data[2][column], data[3][column], data[4][column]);
      EXPECT_THAT(drawn, IsNear(Vec3(expected[column]), 1e-3f)) << when << ", column " << column;
    }
  };

  // Every third frame lasts 0.03 s and the others the nominal time, so the drawn angle has to
  // follow the time that has passed, not the number of frames.
  for (int frame = 0; frame < 60; frame++) application->RunFrame(frame % 3 ? Time::NOMINAL_FRAME : 0.03f);
  drawnAsTurned("running");
  Time::SetScale(0.4f);
  RunFrames(30);
  Time::SetScale(1);
  // One frame at normal speed follows the slow ones, so the comparison also covers the step back
  // from slow time, where the angle must not jump.
  RunFrames(1);
  drawnAsTurned("on slow time");
  EXPECT_EQ(shown.LocalRotation(), start);
  EXPECT_EQ(shown.PoseVersion(), version);

  // Switching the rotator off has to write the angle reached into the object itself. The checks
  // below therefore read the pose of `shown` directly, besides what is drawn.
  for (SceneObject* each : {&shown, &turned}) each->GetComponent<ObjectRotator>()->SetEnabled(false);
  RunFrames(20);
  drawnAsTurned("stopped");
  EXPECT_THAT(shown.Up(), IsNear(turned.Up()));
  EXPECT_THAT(shown.Forward(), IsNear(turned.Forward()));

  for (SceneObject* each : {&shown, &turned}) each->GetComponent<ObjectRotator>()->SetEnabled(true);
  RunSeconds(0.7f);
  // Spinning must go on from the angle at which it stopped. A start from the old pose or from the
  // total running time would part the two objects here.
  drawnAsTurned("started again");
}

TEST_F(UtilityComponentsTest, CombiningAgainRenewsTheColliderToo) {
  auto& combiner = Spawn<MeshCombiner>(R"(
components: {MeshCombiner: {meshFilters: [A, B]}}
children: {A: {components: {MeshRenderer: {mesh: plane}}}, B: {at: [5, 0, 0], components: {MeshRenderer: {mesh: plane}}}})");
  combiner.Combine();
  // The reference is kept across the second Combine, so the result object has to be reused, not
  // replaced.
  const auto& result = *combiner.GetComponentInChildren<MeshRenderer>();
  EXPECT_EQ(result.Object().Name(), "ResultMeshFilter");
  EXPECT_EQ(result.GetMesh()->SubmeshCount(), 2);
  EXPECT_EQ(result.MaterialCount(), 2);

  combiner.Object().Find("B")->SetPosition({20, 0, 0});
  combiner.Combine();
  // The plane reaches 0.5 to each side of its centre, so moving B to x = 20 puts a corner at
  // (20.5, 0, 0.5). A collider left over from the first run would still end at 5.5.
  EXPECT_THAT(result.GetComponent<MeshCollider>()->Points(), Contains(IsNear({20.5f, 0, 0.5f})));
}

TEST_F(UtilityComponentsTest, SolidTextIsLaidOutInARowAndReplacesTheLast) {
  WriteContent("templates/Digit.yaml", "components: {MeshRenderer: {mesh: quad}}");
  auto& text =
      Spawn<String3D>("components: {String3D: {allChars: [{number: '1', meshFilterPrefab: $Digit}]}}");
  text.SetString("1");
  text.SetString("11?1");
  // The frame lets the characters of the first text go before the children are read.
  RunFrames();
  std::vector<float> places;
  for (const SceneObject* character : text.Object().Children()) places.push_back(character->Position().x);
  // The "?" has no entry in `allChars` and takes up no room, so three characters stand 1.2 apart.
  // A fourth place would mean that the old "1" had stayed.
  EXPECT_THAT(places, Pointwise(FloatNear(1e-4f), {-0.7f, 0.5f, 1.7f}));
}

TEST_F(UtilityComponentsTest, ContactAndTouchRelaysReportUntilTheyAreSwitchedOff) {
  auto& floor = Spawn<LocalCollider>("{layer: Wall, components: {BoxCollider: {}, LocalCollider: {}}}");
  int contacts = 0;
  floor.OnEnterCollision.Subscribe(floor, [&] { contacts++; });
  // The relay is disabled at the end of the first pass, so the second ball lands on it unreported
  // and the count stays at 1.
  for (int drop = 0; drop < 2; drop++) {
    SceneObject& ball =
        Spawn("{layer: Player, at: [0, 2, 0], components: {RigidBody: {}, SphereCollider: {}}}");
    RunSeconds(1);
    ball.Destroy();
    floor.Disable();
  }
  EXPECT_EQ(contacts, 1);

  auto& pad =
      Add<LocalTouchController>("{rect: [200, 200], image: pill, components: {LocalTouchController: {}}}");
  int held = 0;
  pad.OnTouchDown.Subscribe(pad, [&] { held++; });
  pad.OnTouchUp.Subscribe(pad, [&] { held--; });
  Press(pad);
  EXPECT_EQ(held, 1);
  Release();
  EXPECT_EQ(held, 0);
}

// The event at 0.5 s asks for list 7 of two and must do nothing. At 1 s list 1 swaps idle for run,
// and at 2 s list 0 swaps it back.
TEST_F(UtilityComponentsTest, AClipEventRunsItsListOfActionsWhichCanSwapAClip) {
  const SceneObject& stage = Spawn(R"(
    components:
      EventsInvoker: {events: [[Actor.UnReplace], [Actor.Replace]]}
    animator:
      layers:
        - states:
            Cues:
              clip:
                length: 3
                events:
                  - {time: 0.5, call: InvokeEventByIndex, argument: 7}
                  - {time: 1, call: InvokeEventByIndex, argument: 1}
                  - {time: 2, call: InvokeEventByIndex, argument: 0}
    children:
      Actor:
        model: units/soldier
        animator: soldier
        components: {AnimationClipReplacer: {replacedAnimations: {soldier/idle: soldier/run}}})");
  const SceneObject& leg = *stage.FindDescendant("LegL");
  // A leg swinging by more than 20 degrees tells the run clip from the idle one.
  const auto isRunning = [&] { return Angle(leg.LocalRotation(), NO_ROTATION) > 20; };
  // These windows fit around the events. Up to 0.9 s only the bad index has fired; the swap at 1 s
  // falls into the next 0.6 s; another 1.3 s leads past the swap back at 2 s.
  EXPECT_FALSE(RunUntil(isRunning, 0.9f));
  EXPECT_TRUE(RunUntil(isRunning, 0.6f));
  RunSeconds(1.3f);
  EXPECT_FALSE(RunUntil(isRunning, 1));
}

}  // namespace
}  // namespace game
