/*
 * Plays short levels with the game window open and checks what its parts show as waves, rushes,
 * falls and endings go by. A test writes its level as a few lines of YAML, starts it, drives it
 * through the waves, the squad or a raised event, lets game time pass and reads the widgets back.
 * Parts of the window are found by object name in the live scene, so renaming an object there
 * breaks the lookups. Configuration, equipment and screen size that a test depends on are set
 * before the level starts.
 */
#include "battlefield/places/UpgradedTowerController.h"
#include "combat/CombatTest.h"
#include "combat/camera/CameraController.h"
#include "combat/squad/FollowerPlayer.h"
#include "engine/camera/Camera.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InterfaceProbe.h"
#include "engine/ui/Label.h"
#include "foundation/animation/BaseAnimation.h"
#include "level/LevelTest.h"
#include "level/hud/AlertAnnouncers.h"
#include "level/hud/CharacterRechargingUiController.h"
#include "level/hud/WaveStateAnnouncer.h"
#include "level/hud/WavesProgressBar.h"
#include "level/rush/RushModeController.h"
#include "level/rush/StartRushModeButton.h"
#include "level/windows/GameWindow.h"
#include "meta/rank/RankPointsUiController.h"
#include "meta/tutorial/LevelTutorialController.h"
#include "shell/currency/CurrencyManager.h"
#include "shell/windows/WindowManager.h"
#include "support/Labels.h"

namespace game {

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

/// The game window in a running level.
class HudTest : public LevelTest {
 protected:
  // Searches the scene at every call, so it gives the current window even after Resume has loaded
  // the scene again.
  static GameWindow& Window() { return *Ref(FindFirst<GameWindow>()); }
  // Both the named object and the component on it must exist, because each reference is
  // dereferenced at once.
  template <class T>
  static T& Part(std::string_view name) {
    const Ref<SceneObject> part = Window().Object().FindDescendant(name);
    return *Ref<T>(part->GetComponent<T>());
  }
  static CustomButton& StartWave() { return Part<CustomButton>("StartWave"); }
  // Gives one fill per wave in the order in which the pieces are found, so a test can compare the
  // whole bar with a list such as 1, 0, 0.
  static std::vector<float> WaveFills() {
    std::vector<float> fills;
    for (const auto& piece : FindAll<MiniWaveProgressBar>()) {
      for (const auto& image : piece->GetComponentsInChildren<Image>()) {
        if (image->Object().Name() == "Ring") fills.push_back(image->FillAmount());
      }
    }
    return fills;
  }
  // Needs a wave that has already put out at least one enemy. Calling it repeatedly works through
  // a wave because the dead leave the list and the next enemy moves to its front.
  static void KillOneEnemy() { Ref(Waves().SpawnedInWaveEnemies().at(0))->KillInstant(); }
};

TEST_F(HudTest, TheStartButtonComesBackAfterEveryWaveButTheLast) {
  StartLevel("waves: [North: [Soldier], North: [Soldier]]");
  int banners = 0;
  // Counts the banners as they hide. Two seconds into wave 1 the count must be 1 and into wave 2
  // it must be 2, so a wave shows exactly one.
  WaveStateAnnouncer::OnAnnouncerHided.Subscribe(listener, [&] { banners++; });
  for (int wave = 1; wave <= 2; wave++) {
    ASSERT_TRUE(RunUntil([] { return StartWave().GetButton().IsEnabled(); }));
    StartWave().GetButton().OnClick.Raise();
    EXPECT_FALSE(StartWave().IsShow());
    EXPECT_THAT(TextsOf(*FindFirst<WaveStateAnnouncer>(), "Text"), ElementsAre(fmt::format("WAVE {}", wave)));
    RunSeconds(2);
    EXPECT_EQ(banners, wave);
    // The wave holds a single soldier, so this kill ends it and lets the next round of the loop
    // wait for the button.
    KillOneEnemy();
  }
  // No wave is left to start, so the button has to stay away for the whole 4 seconds.
  EXPECT_FALSE(RunUntil([] { return StartWave().IsShow(); }, 4));

  Part<Button>("Settings").OnClick.Raise();
  EXPECT_FALSE(WindowManager::Instance().IsWindowActive(WindowType::Settings)) << "the level has ended";
}

TEST_F(HudTest, TheTutorialHoldsTheStartButtonBackAndThenHandsItToTheWaves) {
  // Made while the tutorial counts as done, so that none of its steps runs.
  StartLevel(R"(children:
  Chest: {extends: chests/Starting, at: [-4, 0, 6]}
  Gun: {extends: places/MachineGun, at: [-4, 0, 12]}
  Tutorial:
    extends: tutorial/Tutorial
    components: {LevelTutorialController: {waveController: /, resourceBuilding: /Chest, upgradedInGameUnit: /Gun}})");
  // StartLevel has just stored the tutorial as completed, so the flag can be cleared only after
  // it. The window is then hidden and shown again to open with the flag unset.
  SaveManager::SetLevelTutorialCompleted(false);
  WindowManager::Instance().Hide(WindowType::Game);
  RunSeconds(1);
  WindowManager::Instance().ShowWindow(WindowType::Game);
  BeatWave();
  EXPECT_FALSE(RunUntil([] { return StartWave().IsShow(); }, 4));

  // The event alone brings the button back. From then on it follows the waves again: gone right
  // after one is beaten, and back within 4 seconds.
  LevelTutorialController::OnAllStatesCompleted.Raise();
  EXPECT_TRUE(StartWave().IsShow());
  BeatWave();
  EXPECT_FALSE(StartWave().IsShow());
  EXPECT_TRUE(RunUntil([] { return StartWave().IsShow(); }, 4));
}

TEST_F(HudTest, TheWaveBarFollowsTheKillsAndResumesWithTheBeatenWavesFull) {
  StartLevel("waves: [North: [Soldier], North: [Soldier x4 every 0.1], North: [Soldier]]");
  BeatWave();
  // The window is a new one after this, so the full first ring can come only from the stored state
  // and not from kills that the bar has seen.
  Resume();
  EXPECT_THAT(WaveFills(), ElementsAre(1, 0, 0));

  Waves().ForceStartWave();
  RunSeconds(1);
  // One of the second wave's four soldiers falls: 1 / 4 fills its ring to 0.25 and the label reads
  // 25%.
  KillOneEnemy();
  RunSeconds(0.3f);
  EXPECT_THAT(WaveFills(), ElementsAre(1, 0.25f, 0));
  EXPECT_THAT(TextsOf(*FindFirst<WavesProgressBar>(), "Text"), ElementsAre("25%"));
}

TEST_F(HudTest, PointersLeadToTheNextWaveFromTheScreensEdgeUntilItHasCome) {
  StartLevel(R"(
children:
  East: {lane: [[80, 8], [3, 3]]}
waves: [East: [Soldier x2 every 1], North: [Soldier]])");
  RunSeconds(2);
  const auto pointers = FindAll<WaveAlertAnnouncer>();
  // Two waves lie ahead, but only the lane of the next one gets a pointer.
  ASSERT_THAT(pointers, SizeIs(1));
  // The lane begins at x 80, far off to the right, so the pointer is held at 0.4 of the window's
  // width: 400 for a window 1000 wide.
  EXPECT_NEAR(pointers[0]->Rectangle().AnchoredPosition().x, RectOf(Window()).Width() * 0.4f, 0.1f);

  Waves().ForceStartWave();
  // The two soldiers come a second apart. After 0.8 seconds one is still due and the pointer must
  // stand; after 1.8 seconds the wave is complete and the pointer must be gone.
  RunSeconds(0.8f);
  EXPECT_TRUE(pointers[0]);
  RunSeconds(1);
  EXPECT_THAT(FindAll<WaveAlertAnnouncer>(), IsEmpty());
}

TEST_F(HudTest, PointersKeepOutOfTheNotchesBandsWhetherTheirPlaceIsInViewUnderItOrFarAbove) {
  Screen::Resize(540, 960);
  const Rect safe{{0, 60}, {540, 850}};
  Screen::SetSafeArea(safe);
  StartLevel(R"(
children:
  UnderTheNotch: {lane: [[0, 36], [0, 3]]}
  FarAbove: {lane: [[0, 120], [0, 3]]}
waves: [{UnderTheNotch: [Soldier], FarAbove: [Soldier]}])");
  const CameraController& view = CameraController::Instance();
  const Vec3 underTheNotch{0, 0, 36};
  // The first place must be in the camera's view and yet above the safe area, or the test would
  // not reach the case in its name. Both are asserted before a pointer is judged.
  ASSERT_TRUE(view.IsInCameraBounds(underTheNotch));
  ASSERT_GT(view.WorldToScreenPoint(underTheNotch).y, safe.max.y);
  RunSeconds(2);
  const auto pointers = FindAll<WaveAlertAnnouncer>();
  ASSERT_THAT(pointers, SizeIs(2));
  for (const auto& pointer : pointers) {
    const Rect rect = pointer->Rectangle().ScreenRect();
    // Both corners are checked, so the whole picture of the pointer has to fit and not just its
    // centre.
    EXPECT_TRUE(safe.Contains(rect.min) && safe.Contains(rect.max))
        << "a pointer from " << rect.min.y << " to " << rect.max.y << " pixels up";
  }
  Screen::Resize(540, 960);
}

TEST_F(HudTest, APointerWhosePlaceIsInViewUnderTheBarsAtTheTopStandsClearOfThem) {
  // A taller phone shows more of the field, so a place that a shorter one keeps out of view can lie under
  // the counters and the wave bar.
  Screen::Resize(540, 1200);
  StartLevel(R"(
children:
  UnderTheBars: {lane: [[0, 36], [0, 3]]}
waves: [UnderTheBars: [Soldier]])");
  const Vec3 place{0, 0, 36};
  const Rect bar = Part<RectTransform>("Waves").ScreenRect();
  // The place has to be in view and higher than the bar's lower edge, so that a pointer put
  // straight on it would overlap the bar.
  ASSERT_TRUE(CameraController::Instance().IsInCameraBounds(place));
  ASSERT_GT(CameraController::Instance().WorldToScreenPoint(place).y, bar.min.y);
  RunSeconds(2);
  const auto pointers = FindAll<WaveAlertAnnouncer>();
  ASSERT_THAT(pointers, SizeIs(1));
  const Rect pointer = pointers[0]->Rectangle().ScreenRect();
  // The pointer must end below the bar without dropping too far: its lower edge stays above 600 on
  // a screen 1200 high.
  EXPECT_LT(pointer.max.y, bar.min.y) << "the pointer reaches " << pointer.max.y << " pixels up";
  EXPECT_GT(pointer.min.y, Screen::Height() / 2.f) << "it still points from the upper half";
  Screen::Resize(540, 960);
}

TEST_F(HudTest, RushIsOfferedFromOneCountOfEnemiesDownToAnother) {
  Configure("auto_rush_mode_info",
            R"({"rushModeDuration":2,"showButtonEnemiesCount":3,"hideButtonEnemiesCount":1})");
  StartLevel("waves: [North: [Soldier x3 every 0.5], North: [Soldier x3 every 0.1]]");
  // The squad holds its fire, so only KillOneEnemy changes the number of enemies.
  Squad().SetCanShot(false);
  auto& rush = Part<StartRushModeButton>("Rush");
  Waves().ForceStartWave();
  RunSeconds(0.8f);
  EXPECT_FALSE(rush.IsShow());
  RunSeconds(0.8f);
  // The button appears at 3 enemies and leaves at 1. Counting down, it is shown at 3, still shown
  // at 2 and hidden at 1; the last kill then empties the wave.
  for (const bool isOffered : {true, true, false}) {
    EXPECT_EQ(rush.IsShow(), isOffered);
    KillOneEnemy();
    RunFrames(2);
  }

  // With one RewardTicket set, the click alone has the rush running half a second later.
  CurrencyManager::SetCurrency(CurrencyType::RewardTicket, 1, AddingType::Prefs);
  Waves().ForceStartWave();
  RunSeconds(1);
  rush.GetButton().OnClick.Raise();
  RunSeconds(0.5f);
  EXPECT_TRUE(RushModeController::Instance().IsRushModeStarted());
  EXPECT_FALSE(rush.IsShow());
  // Half a second into a rush of 2 seconds, 1.5 are left, and the timer shows whole seconds
  // rounded down.
  EXPECT_THAT(TextsOf(*FindFirst<UiTimer>(), "Text"), ElementsAre("00:01"));
  RunSeconds(2);
  // The rush has run out while enough enemies are still there, so the button is offered again.
  EXPECT_TRUE(rush.IsShow());
}

TEST_F(HudTest, ARushThatAsksFirstFreezesTheGameUntilItIsConfirmed) {
  StartLevel();
  RushModeController& rush = RushModeController::Instance();
  rush.TryStartRushMode(Squad().AllCharacters());
  RunSeconds(1);
  // The scale stays at 0 for as long as the window waits for an answer, and the rush has not
  // begun.
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_FALSE(rush.IsRushModeStarted());

  const Ref<BaseWindow> window = WindowManager::Instance().FindWindow(WindowType::RushMode);
  window->GetComponentInChildren<Button>()->OnClick.Raise();
  RunSeconds(1.5f);
  EXPECT_TRUE(rush.IsRushModeStarted());
  // The fill is at half 1.5 seconds after the confirmation, so 2 more seconds outlast the rest.
  // The window is destroyed by then, which makes its reference read false.
  EXPECT_NEAR(window->Object().FindDescendant("Fill")->GetComponent<Image>()->FillAmount(), 0.5f, 0.02f);
  RunSeconds(2);
  EXPECT_FALSE(window);
}

TEST_F(HudTest, AFallenMemberIsListedUntilItIsBack) {
  // The squad is made while the level loads, so it has to be equipped first.
  CombatTest::Equip({CharacterType::Soldier, CharacterType::Sniper});
  StartLevel();
  FollowerPlayer& member = *Squad().AllCharacters().front();
  member.KillInstant();
  // Checks both sides of the return: one second before it the member is listed, and half a second
  // after it the list is empty.
  RunSeconds(member.RespawnTime() - 1);
  EXPECT_THAT(FindAll<CharacterRechargingElement>(), SizeIs(1));
  RunSeconds(1.5f);
  EXPECT_THAT(FindAll<CharacterRechargingElement>(), IsEmpty());
}

TEST_F(HudTest, RankPointsAreStoredAtOnceAndCountedAsTheirStarsLand) {
  StartLevel();
  RankPointsUiController::Instance().AddStars(Squad().Position(), 2);
  // The stored amount rises within the call, while the Ui amount waits for the stars: 2 against 0
  // at first, and 2 in both once they have landed.
  EXPECT_EQ(CurrencyManager::GetCurrency(CurrencyType::RankPoint), 2);
  EXPECT_EQ(CurrencyManager::GetCurrency(CurrencyType::RankPoint, AddingType::Ui), 0);
  RunSeconds(2);
  EXPECT_EQ(CurrencyManager::GetCurrency(CurrencyType::RankPoint, AddingType::Ui), 2);
}

TEST_F(HudTest, APlainLevelPointsAtAFallenTowerWhileAnEnemyIsNearTheBase) {
  StartLevel(R"(
components: {SaveBaseLevel: {levelType: Default}}
children: {Gun: {extends: places/MachineGun, at: [7, 0, 17]}})");
  // Without this the squad could shoot the enemy before it gets near the base.
  Squad().SetCanShot(false);
  UpgradedTowerController& place = *Level().UpgradedDefenceUnits().at(0);
  const auto isPointing = [] { return InterfaceProbe::Find("Tower(Clone)/Icon").has_value(); };
  // The first payment builds the tower, which is then destroyed to leave a fallen one to point at.
  place.SpawnAllResourcesDebug();
  RunSeconds(1);
  place.SpawnedUnit()->KillInstant();
  LandFirstEnemy();
  // The enemy has only just landed and is not yet near the base, so the fallen tower alone must
  // not bring up the icon.
  EXPECT_FALSE(isPointing());
  EXPECT_TRUE(RunUntil(isPointing));
  // Building the tower again takes the icon away within a second, though the enemy is still about.
  place.SpawnAllResourcesDebug();
  EXPECT_TRUE(RunUntil([&] { return !isPointing(); }, 1));
}

TEST_F(HudTest, TheSettingsDoNotOpenOnceTheLevelHasEnded) {
  StartLevel("waves: [North: [Soldier]]");
  RunSeconds(1);
  BeatWave();
  Part<Button>("Settings").OnClick.Raise();
  EXPECT_FALSE(WindowManager::Instance().IsWindowActive(WindowType::Settings));
  // An open settings window would be one sign of the click getting through; a changed time scale
  // would be another.
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(HudTest, AWaveTimerShowsTheSecondsThatItIsToldUntilAWaveStarts) {
  StartLevel();
  SceneObject& timer = Instantiate(Template("extends: hud/waves/Timer"), Window().Object());
  // The events are raised by hand, so no wave has to be waited for. With 2.5 seconds left the
  // label must contain a 2.
  WaveController::OnTimeToSpawnWaveChanged.Raise(2.5f, 0);
  RunSeconds(1);
  EXPECT_THAT(timer.LocalScale(), IsNear(ONE));
  EXPECT_THAT(timer.GetComponentInChildren<Label>()->Text(), ::testing::HasSubstr("2"));
  WaveController::OnWaveStartSpawn.Raise(false, 0);
  RunSeconds(1);
  EXPECT_FALSE(timer.IsActive());
}

}  // namespace

}  // namespace game
