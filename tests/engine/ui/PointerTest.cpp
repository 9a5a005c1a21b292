/*
 * Checks the way from a finger, wheel or key to the control that answers it. Tests feed Input, run
 * frames so that the event system can find a target and send it events, and then read what a
 * PointerDiary heard or what a control now holds. Hit tests also ask EventSystem::HitAt directly,
 * and InterfaceProbe finds elements by their text. Nothing reacts until frames have run, so a
 * check placed before RunFrames would see the old state.
 */
#include "engine/camera/Camera.h"
#include "engine/ui/Controls.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InterfaceProbe.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiTest.h"

namespace engine {
namespace {

class PointerDiary : public Component {
 public:
  // Words add up in the order of the calls until TakeHeard empties the string, so a check sees
  // just what came since the last one.
  std::string heard;

 protected:
  void WhenPointerDown(const PointerEvent&) override { heard += "down "; }
  void WhenPointerUp(const PointerEvent&) override { heard += "up "; }
  void WhenClicked(const PointerEvent&) override { heard += "click "; }

  STEELHOLD_FIELDS(PointerDiary, Component)
};

STEELHOLD_REGISTER(PointerDiary)

class PointerTest : public UiTest {
 protected:
  static constexpr Vec2 MIDDLE{540, 960};
  const std::string pad = "Pad: {rect: [200, 200], components: {PointerDiary: {}}}";
  const std::string list =
      "List: {extends: ui/ScrollList, rect: [400, 400], children: {Content: {children: {" + pad +
      ", Rest: {rect: {height: 2000}}}}}}";

  std::string TakeHeard() { return std::exchange(Part<PointerDiary>("Pad").heard, ""); }
  std::string HitName(Vec2 point) {
    const SceneObject* hit = EventSystem::HitAt(point);
    return hit ? hit->Name() : "";
  }
};

TEST_F(PointerTest, APressKeepsThePointerAndClicksOnlyIfReleasedOnItsTarget) {
  Show(pad);
  Tap(MIDDLE);
  EXPECT_EQ(TakeHeard(), "down up click ");
  // The release is at x = 840, well outside the pad, which ends at 640. The pad still gets its up,
  // but no click.
  Drag(MIDDLE, {300, 0});
  EXPECT_EQ(TakeHeard(), "down up ");
  Drag({100, 960}, {440, 0});
  EXPECT_EQ(TakeHeard(), "");
}

TEST_F(PointerTest, SwitchingInputOffEndsThePressButNotThePolling) {
  Show(pad + ", Events: {components: {EventSystem: {}}}");
  Input::PressPointer(0, MIDDLE);
  RunFrames();
  // Switching the event system off in mid-press gives the pad its up without a click, while Input
  // still reports the finger as held. The real release later must not bring a second up.
  Part<EventSystem>("Events").SetEnabled(false);
  RunFrames();
  EXPECT_EQ(TakeHeard(), "down up ");
  EXPECT_TRUE(Input::IsPointerHeld());

  Part<EventSystem>("Events").SetEnabled(true);
  Input::ReleasePointer(0, MIDDLE);
  RunFrames();
  EXPECT_EQ(TakeHeard(), "");
}

// The later sibling wins unless a canvas order lifts the other. An image alone takes no hits, and
// a transparent button still does. The mask at x offset 200 covers 690 to 790 and so misses the
// middle, but a child with its own canvas escapes it.
TEST_F(PointerTest, OrderGroupsAndMasksDecideWhatIsHit) {
  const std::pair<std::string, std::string> cases[] = {
      {"A: {button: true}, B: {button: true}", "B"},
      {"A: {button: true}, B: {image: panel}", "A"},
      {"A: {button: true, canvas: 5}, B: {extends: ui/Dim}", "A"},
      {"A: {button: true}, B: {button: true, alpha: 0}", "B"},
      {"A: {button: true}, B: {button: true, alpha: {blocksTouches: false}}", "A"},
      {"A: {button: true}, B: {button: true, scale: 0}", "A"},
      {"A: {button: true}, B: {button: true, canvas: {enabled: false}}", "A"},
      {"M: {rect: [100, 100, 200, 0], mask: true, children: {B: {rect: -500, button: true}}}", ""},
      {"M: {rect: [100, 100], mask: {inverted: true}, children: {B: {rect: -500, button: true}}}", ""},
      {"M: {rect: [100, 100, 200, 0], mask: true, children: {B: {rect: -500, button: true, canvas: 1}}}",
       "B"},
  };
  for (const auto& [children, expected] : cases) {
    Show(children);
    EXPECT_EQ(HitName(MIDDLE), expected) << children;
    // Show leaves the previous canvas in the scene, where its buttons could still be hit in the
    // next case.
    canvas->SetActive(false);
  }
}

TEST_F(PointerTest, AButtonLyingInTheWorldIsHitThroughTheCamera) {
  const auto& camera = Spawn<Camera>("{at: [0, 20, -20], turn: [45, 0, 0], components: {Camera: {}}}");
  Spawn(
      "{canvas: world, at: [2, 0, 0], turn: [90, 0, 0], rect: [200, 200], children: {Pad: {button: true}}}");
  // The canvas lies flat with 100 units to a world unit, so it reaches from -1 to 1 in z: 0.9 is
  // on the pad and 1.1 is past its edge.
  EXPECT_EQ(HitName(camera.WorldToScreenPoint({2.9f, 0, 0.9f})), "Pad");
  EXPECT_EQ(HitName(camera.WorldToScreenPoint({2.9f, 0, 1.1f})), "");
}

TEST_F(PointerTest, ADragFromAButtonScrollsCoastsAndDoesNotClick) {
  Show(list);
  auto& view = Part<ScrollView>("List");
  EXPECT_FLOAT_EQ(view.VerticalPosition(), 1);
  Drag(CentreOf("Pad"), {0, 80});
  EXPECT_EQ(TakeHeard(), "down up ");

  const float atRelease = view.VerticalPosition();
  EXPECT_LT(atRelease, 0.97f);
  RunSeconds(0.3f);
  // No finger is down any more, so this further movement comes from the speed kept at release. The
  // tap below must bring it to rest.
  EXPECT_LT(view.VerticalPosition(), atRelease - 0.02f);
  Tap(MIDDLE);
  EXPECT_EQ(view.Velocity(), Vec2(0));
}

TEST_F(PointerTest, AScrollViewSpringsBackAndFollowsTheWheelWhileTheGameIsPaused) {
  Time::SetScale(0);
  Show(list);
  auto& view = Part<ScrollView>("List");
  Drag(MIDDLE, {0, -300});
  EXPECT_GT(view.VerticalPosition(), 1.02f);
  // The time scale is 0, so the spring back to 1 has to run on unscaled time.
  RunSeconds(1);
  EXPECT_FLOAT_EQ(view.VerticalPosition(), 1);

  Input::TurnWheel(MIDDLE, {0, -100});
  RunFrames();
  EXPECT_NEAR(Part("Rest").ScreenRect().min.y, 760 + 12, 0.1);
}

TEST_F(PointerTest, ControlsRaiseTheirEventsForThePlayerButNotForAQuietSet) {
  Show(R"(Toggle: {extends: ui/Toggle, rect: {y: 300}}, Slider: {extends: ui/Slider},
          Drop: {extends: ui/Dropdown, rect: {bottom: 0}, components: {Dropdown: {options: [One, Two]}}})");
  std::string heard;
  Part<Toggle>("Toggle").OnValueChanged.Subscribe(canvas, [&](bool on) { heard += fmt::format("{} ", on); });
  Part<Slider>("Slider").OnValueChanged.Subscribe(canvas,
                                                  [&](float value) { heard += fmt::format("{} ", value); });
  Part<Dropdown>("Drop").OnValueChanged.Subscribe(canvas,
                                                  [&](int index) { heard += fmt::format("#{}", index); });

  // The handlers are subscribed already, so a quiet set that raised an event would show up in the
  // text. It also fixes the starting state: the tap turns the toggle from on to off, hence
  // "false".
  Part<Toggle>("Toggle").SetOn(true, Notify::No);
  Part<Slider>("Slider").SetValue(0.9f, Notify::No);
  Tap(CentreOf("Toggle"));
  Tap(MIDDLE);
  Tap(CentreOf("Drop"));
  Tap(InterfaceProbe::Find("text:two").value().rect.Centre());
  EXPECT_EQ(heard, "false 0.5 #1");
  EXPECT_FALSE(InterfaceProbe::Find("text:one"));

  canvas->AddComponent<CanvasGroup>().SetInteractable(false);
  Tap(CentreOf("Toggle"));
  EXPECT_FALSE(Part<Toggle>("Toggle").IsOn());
}

TEST_F(PointerTest, ALongDropdownListKeepsWithinTheScreenAndScrollsToItsLastOption) {
  std::vector<std::string> names;
  for (int number = 1; number <= 44; number++) names.push_back(fmt::format("Option {}", number));
  // Near the top, near the bottom, and in the middle of the screen.
  for (const char* place : {"top: 100", "bottom: 100", "y: 0"}) {
    SCOPED_TRACE(place);
    // Doubled braces come out of fmt as single ones, so the first place gives rect: {top: 100}.
    Show(fmt::format("Drop: {{extends: ui/Dropdown, rect: {{{}}}}}", place));
    auto& drop = Part<Dropdown>("Drop");
    drop.SetOptions(names);
    Tap(CentreOf("Drop"));
    const Rect panel = Part("Items").ScreenRect();
    EXPECT_GE(panel.min.y, 0);
    EXPECT_LE(panel.max.y, 1920);
    EXPECT_GT(panel.Size().y, 500) << "it opens on the side with more room";
    const auto reachable = [](std::string_view text) {
      const auto found = InterfaceProbe::Find(text);
      return found && InterfaceProbe::ReachablePoint(*found);
    };
    EXPECT_TRUE(reachable("text:Option 1"));
    EXPECT_FALSE(reachable("text:Option 44"));

    // The fast upward drag and the two seconds of coasting bring the end of the list into view.
    // Values count from 0, so Option 44 is 43.
    Drag(panel.Centre(), {0, 4000}, 20);
    RunSeconds(2);
    ASSERT_TRUE(reachable("text:Option 44"));
    Tap(*InterfaceProbe::ReachablePoint(*InterfaceProbe::Find("text:Option 44")));
    EXPECT_EQ(drop.Value(), 43);
    canvas->Destroy();
    RunFrames();
  }
}

TEST_F(PointerTest, ATextInputEditsWholeCharactersWhileItHasTheFocus) {
  Show("Name: {extends: ui/TextInput}");
  Tap(MIDDLE);
  Input::TypeText("aé日");
  // Left puts the caret between é and 日, and Backspace then removes é. Both take several bytes in
  // UTF-8, so an edit by single bytes would leave broken text.
  for (const Key key : {Key::Left, Key::Backspace}) Input::PressKey(key);
  RunFrames();
  Input::TypeText("<s>");
  RunFrames();
  EXPECT_EQ(Part<Label>("Line").PlainText(), "a<s>日");

  Tap({10, 10});
  Input::TypeText("x");
  RunFrames();
  EXPECT_EQ(Part<TextInput>("Name").Text(), "a<s>日");
  EXPECT_FALSE(Input::IsTextWanted());
}

TEST_F(PointerTest, TheProbePrefersWhatCanBePressedAndKnowsWhatIsCovered) {
  Show("Buy: {extends: ui/Button, text: Buy now}, Note: {label: buy}, Dim: {extends: ui/Dim, active: false}");
  // The search ignores case. Note matches the text exactly and comes later, yet the button is
  // chosen because it can be pressed.
  const SeenElement found = InterfaceProbe::Find("text:BUY").value();
  EXPECT_EQ(found.object->Name(), "Buy");
  EXPECT_TRUE(InterfaceProbe::ReachablePoint(found));
  Named("Dim").SetActive(true);
  EXPECT_FALSE(InterfaceProbe::ReachablePoint(found));
}

}  // namespace
}  // namespace engine
