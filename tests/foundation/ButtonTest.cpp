/*
 * Drives buttons with simulated presses and checks what each press brings about: a click, a sound,
 * a vibration pulse, a change of scale or of sprite. The fixture's two counters are fed by
 * subscriptions, so a test acts, lets frames or seconds pass, and then compares totals. The totals
 * run on through a whole test, which makes each expected number depend on the steps before it.
 */
#include "foundation/InterfaceTest.h"
#include "foundation/audio/SoundManager.h"
#include "foundation/buttons/CustomButton.h"
#include "foundation/haptics/HapticButton.h"
#include "foundation/haptics/HapticsManager.h"

namespace game {
namespace {

class CustomButtonTest : public InterfaceTest {
 protected:
  void SetUp() override {
    InterfaceTest::SetUp();
    HapticsManager::Instance();
    // The comparison yields 0 or 1, so a pulse of zero strength is received but not counted.
    Haptics::OnPulse.Subscribe(Owner::Application(),
                               [this](HapticPulse pulse) { pulses += pulse.strength > 0; });
  }

  // The given text is joined after the `extends` line, so it has to begin with a top-level key.
  CustomButton& AddButton(const std::string& yaml) {
    auto& button = Add<CustomButton>("extends: ui/Button\n" + yaml);
    button.OnClick.Subscribe(Owner::Application(), [this] { clicks++; });
    return button;
  }

  int clicks = 0;
  int pulses = 0;
};

TEST_F(CustomButtonTest, ATapShrinksItClicksSoundsAndVibrates) {
  CustomButton& button = AddButton("components: {CustomButton: {}}");
  Press(button);
  RunSeconds(0.2f);
  EXPECT_LT(button.Object().LocalScale().x, 0.95f);
  Release();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(pulses, 1);
  EXPECT_EQ(SoundManager::Instance().ActiveSounds().size(), 1u);
  // The scale needs time to spring back after the release, and the next check is for exactly ONE.
  RunSeconds(0.3f);
  EXPECT_EQ(button.Object().LocalScale(), ONE);
}

TEST_F(CustomButtonTest, ALockedButtonLooksLockedAndIgnoresTaps) {
  CustomButton& button =
      AddButton("components: {CustomButton: {lockedSprite: button_grey, isLockedOnStart: true}}");
  Press(button);
  RunSeconds(0.2f);
  EXPECT_EQ(button.Object().LocalScale(), ONE);
  Release();
  // Neither counter ever goes down, so a sum of zero proves that both are zero.
  EXPECT_EQ(clicks + pulses, 0);
  EXPECT_EQ(button.GetImage()->GetSprite()->Name(), "button_grey");

  button.Unlock();
  Tap(button);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button.GetImage()->GetSprite()->Name(), "button_green");
}

// Hiding without animation reports within the call itself. The tap after 8 frames comes while the
// show is still running and is ignored; the one 0.3 s later counts. The final 3 calls are hide,
// show and hide.
TEST_F(CustomButtonTest, ItTakesClicksFromTheEndOfItsShowToTheStartOfItsHide) {
  CustomButton& button = AddButton("motion: pop\ncomponents: {CustomButton: {}}");
  int calls = 0;
  button.Hide(false, Counting(calls));
  EXPECT_EQ(calls, 1);
  button.Show(Counting(calls));
  RunFrames(8);
  Tap(button);
  EXPECT_EQ(clicks, 0);
  RunSeconds(0.3f);
  Tap(button);
  EXPECT_EQ(clicks, 1);
  button.Hide(false, Counting(calls));
  Tap(button);
  RunSeconds(0.3f);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(calls, 3);
}

// The second pulse comes in the same frame as the first and is dropped. In 1.1 s the loop
// completes four steps of 0.25 s, so the total is 1 + 4 = 5, and the second after the stop adds
// none.
TEST_F(CustomButtonTest, PulsesThatFollowTooSoonAreDropped) {
  HapticsManager::Haptic(HapticKind::Selection);
  HapticsManager::Haptic(HapticKind::HeavyImpact);
  EXPECT_EQ(pulses, 1);
  HapticsManager::HapticLoop(HapticKind::Selection, 0.25f, "engine");
  RunSeconds(1.1f);
  HapticsManager::StopHapticLoop("engine");
  RunSeconds(1);
  EXPECT_EQ(pulses, 5);
}

TEST_F(CustomButtonTest, TheVibrationSwitchShowsItsStateAndIsRemembered) {
  const std::string yaml = R"(
extends: ui/IconButton
components:
  HapticSettingsButton: {}
  ChangeImageButtonComponent: {firstImage: Lit, secondImage: Dark}
children: {Lit: {image: icon_check}, Dark: {image: icon_close}})";
  const auto isLit = [](const Component& button) { return button.Object().Find("Lit")->IsActiveSelf(); };
  auto& button = Add<HapticSettingsButton>(yaml);
  EXPECT_TRUE(isLit(button));
  Tap(button);
  EXPECT_FALSE(isLit(button));

  Restart();
  HapticsManager::Instance();
  EXPECT_FALSE(HapticsManager::IsHapticEnable());
  // Spawned without the fixture's canvas, which was made in SetUp before the restart.
  EXPECT_FALSE(isLit(Spawn<HapticSettingsButton>(yaml)));
}

}  // namespace
}  // namespace game
