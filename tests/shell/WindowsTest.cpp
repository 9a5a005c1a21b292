/*
 * Opens, hides and destroys windows in a running engine with the shell spawned, and checks what
 * callers, players and the save see of it. A test writes small window templates, shows them
 * through the window manager, steps the clock and then compares what the callbacks left in
 * `notes`, in their order of arrival. Two subjects recur: a window type has to be free again after
 * its window goes, and input must not stay locked. The later tests cover the content check, the
 * rating, claims, the announcer and the flight of coins to their bar.
 */
#include "engine/camera/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Ui.h"
#include "shell/ShellTest.h"
#include "shell/currency/ValueBar.h"
#include "shell/save/SaveManager.h"
#include "shell/services/ZorbelController.h"
#include "shell/windows/Announcer.h"
#include "shell/windows/ValueCollectedAnimation.h"
#include "shell/windows/WindowKit.h"
#include "shell/windows/WindowManager.h"

namespace game {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class WindowsTest : public ShellTest, public Tracked {
 protected:
  // POPUP gets a template with two animations and so needs frames to open and close. INSTANT has
  // none, so its callbacks arrive inside the call that causes them.
  static constexpr WindowType POPUP = WindowType::Settings, INSTANT = WindowType::Game;

  void SetUp() override {
    ShellTest::SetUp();
    // Written into the folder that lies over the other content, so these replace whatever Settings
    // and Game windows the game brings along.
    WriteContent("templates/windows/Settings.yaml",
                 "{extends: windows/Popup, components: {BaseWindow: {windowType: Settings, animations: [Dim, "
                 "Frame]}}}");
    WriteContent("templates/windows/Game.yaml", "{rect: fill, components: {BaseWindow: {windowType: Game}}}");
    SpawnShell();
  }

  static WindowManager& Windows() { return WindowManager::Instance(); }

  // The two words for a closed window tell its fates apart: "hidden" when the object is kept for
  // later, "destroyed" when it is gone.
  WindowInfoPtr NotingInfo() {
    auto info = std::make_shared<BaseWindowInfo>();
    info->onShowed.Subscribe(this, [this] { notes.emplace_back("shown"); });
    info->onHided.Subscribe(
        this, [this](bool isDestroyed) { notes.emplace_back(isDestroyed ? "destroyed" : "hidden"); });
    return info;
  }

  // Tests compare the full sequence, so a callback that comes twice, too early or not at all fails
  // them.
  std::vector<std::string> notes;
};

TEST_F(WindowsTest, AWindowLocksInputWhileItAnimatesEvenWhenTheGameStandsStill) {
  // Stops game time. The show still has to finish below, so the animation and the lock must run on
  // real time.
  Time::SetScale(0);
  const Ref<BaseWindow> window = Windows().ShowWindow(POPUP, NotingInfo());
  // The type is taken from the moment of the first show, and a second request gets null.
  EXPECT_FALSE(Windows().ShowWindow(POPUP));
  // Looks once in the middle of the animation, at 0.2 s, and once after it, at 0.4 s.
  RunSeconds(0.2f);
  EXPECT_FALSE(EventSystem::IsInputOn());
  RunSeconds(0.2f);
  EXPECT_TRUE(EventSystem::IsInputOn());
  EXPECT_THAT(window->Object().Find("Frame")->LocalScale(), IsNear(ONE));

  // This event belongs to the class and not to one window. Its note has to fall between the
  // window's own completion callback and the info's `onHided`.
  BaseWindow::OnHided.Subscribe(this, [this] { notes.emplace_back("any"); });
  window->Hide({this, [this] { notes.emplace_back("complete"); }});
  // No frame has run since `Hide`, so the lock is taken in the call itself.
  EXPECT_FALSE(EventSystem::IsInputOn());
  RunSeconds(0.3f);
  EXPECT_THAT(notes, ElementsAre("shown", "complete", "any", "destroyed"));
  // The reference reads as empty once the window is destroyed, which is what makes this check
  // possible.
  EXPECT_FALSE(window);
  EXPECT_FALSE(Windows().IsWindowActive(POPUP));
  EXPECT_TRUE(EventSystem::IsInputOn());
}

TEST_F(WindowsTest, HidingDuringTheShowDropsItsCallbackAndFreesTheTypeAtOnce) {
  Windows().ShowWindow(POPUP, NotingInfo());
  Windows().Hide(POPUP);
  // No frame lies between the hide and this show, so the type must be released by `Hide` and not
  // at the end of an animation. It passes no info, and therefore adds nothing to `notes`.
  const Ref<BaseWindow> second = Windows().ShowWindow(POPUP);
  RunSeconds(1);
  EXPECT_THAT(notes, ElementsAre("destroyed"));
  // The first window's end comes after the second has been listed and must not strike that one off
  // the list.
  EXPECT_EQ(Windows().FindWindow(POPUP), &*second);
  EXPECT_TRUE(EventSystem::IsInputOn());
}

TEST_F(WindowsTest, AHiddenWindowComesBackWithItsOldInfoAndAVisibleOneIsLeftAlone) {
  BaseWindow* window = Windows().ShowWindow(INSTANT, NotingInfo());
  // The window is visible, so this does nothing; otherwise `notes` would hold a second "shown"
  // before "hidden".
  Windows().ShowHiddenWindow(INSTANT);
  // With false the object is kept. Its type also stays taken, so `IsWindowActive` is still true
  // for a window that nobody sees.
  window->Hide({}, false);
  EXPECT_TRUE(Windows().IsWindowActive(INSTANT));
  Windows().ShowHiddenWindow(INSTANT);
  EXPECT_THAT(notes, ElementsAre("shown", "hidden", "shown"));
}

TEST_F(WindowsTest, AWindowDestroyedWhileItAnimatesReleasesInputAndItsType) {
  // Goes past `Hide` altogether, in the middle of the show animation. The lock and the entry for
  // the type have to be released by the destruction.
  Windows().ShowWindow(POPUP)->Object().Destroy();
  RunFrames();
  EXPECT_TRUE(EventSystem::IsInputOn());
  EXPECT_TRUE(Windows().ShowWindow(POPUP));
}

TEST_F(WindowsTest, AWindowThatClosesInsideItsOwnShowIsNotListed) {
  const WindowInfoPtr info = NotingInfo();
  // Runs inside `ShowWindow`, before the caller has its result. A manager that lists the window
  // after this callback without a second look would keep a closed one.
  info->onShowed.Subscribe(this, [] { FindFirst<BaseWindow>()->Hide(); });
  Windows().ShowWindow(INSTANT, info);
  EXPECT_FALSE(Windows().IsWindowActive(INSTANT));
}

TEST_F(WindowsTest, TheDeveloperSwitchVeilsWindowsWithoutHarmingTheirOwnGroups) {
  WriteContent("templates/windows/Rank.yaml",
               "{extends: windows/Screen, components: {BaseWindow: {windowType: Rank, animations: [.]}}}");
  const BaseWindow& window = *Windows().ShowWindow(WindowType::Rank);
  // Gives the veil half a second to settle, then reads the groups on the window's own object. With
  // the switch on there are two, the window's own still at 1 and an added one at 0; with it off
  // the added one is gone.
  const auto alphas = [&] {
    RunSeconds(0.5f);
    std::vector<float> all;
    for (const auto& group : window.GetComponents<CanvasGroup>()) all.push_back(group->Alpha());
    return all;
  };
  Windows().SetNeedDisableUi(true);
  EXPECT_THAT(alphas(), ElementsAre(1, 0));
  Windows().SetNeedDisableUi(false);
  EXPECT_THAT(alphas(), ElementsAre(1));
}

TEST_F(WindowsTest, ATypeThatHasNoTemplateFailsTheCheckAndItsShowIsLogged) {
  // An interface whose manager has lost the template path for Nuke. The same text serves twice,
  // first in a scene for the content check and then as a live object.
  constexpr std::string_view BARE =
      "{extends: shell/Interface, components: {WindowManager: {windowsPrefabPaths: {Nuke: remove}}}}";
  WriteContent("scenes/Bare.yaml", fmt::format("children: {{Interface: {}}}", BARE));
  const auto check = std::ranges::find(ContentCheck::All(), "windows", &ContentCheck::name);
  // Asserts, since the iterator is dereferenced further down.
  ASSERT_NE(check, ContentCheck::All().end());
  Validator validator;
  (*check)->check(validator);
  EXPECT_THAT(validator.problems,
              ElementsAre("scenes/Bare: Nuke needs a window template in windowsPrefabPaths"));

  auto& bare = Spawn<WindowManager>(std::string(BARE));
  EXPECT_FALSE(bare.ShowWindow(WindowType::Nuke));
  // Taking the error also marks it as expected; left in the log, it would fail the test in
  // `TearDown`.
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("no window template for Nuke")));
}

TEST_F(WindowsTest, ARatingIsAskedForOnceAndOpensTheGateOnInterstitials) {
  const Callback<bool> note(this,
                            [this](bool wasAsked) { notes.emplace_back(wasAsked ? "asked" : "not asked"); });
  // Comes before the rating was shown and must leave no event, while the same call at the end must
  // leave one.
  ZorbelController::ShowInterstitial("early");
  Windows().ShowRateUs(note);
  RunSeconds(1);
  // The window is open and unanswered, so the callback is still waiting.
  EXPECT_THAT(notes, IsEmpty());
  Windows()
      .FindWindow(WindowType::RateUs)
      ->Object()
      .FindDescendant("Close")
      ->GetComponent<Button>()
      ->OnClick.Raise();
  RunSeconds(1);
  // The rating is already noted in the save, so this answers "not asked" and opens nothing.
  Windows().ShowRateUs(note);
  ZorbelController::ShowInterstitial("late");

  EXPECT_THAT(notes, ElementsAre("asked", "not asked"));
  EXPECT_TRUE(SaveManager::WasRateUsShown());
  EXPECT_THAT(TakeEvents(),
              AllOf(Contains("showInterstitial late"), Not(Contains("showInterstitial early"))));
}

TEST_F(WindowsTest, TheRatingCallbackRunsEvenIfItsWindowIsRefused) {
  // Takes the type, so that the window `ShowRateUs` wants is refused. Its callback must still run,
  // or a caller that waits for the answer would be stuck.
  Windows().ShowWindow(WindowType::RateUs);
  Windows().ShowRateUs({this, [this] { notes.emplace_back("answered"); }});
  EXPECT_THAT(notes, ElementsAre("answered"));
}

TEST_F(WindowsTest, ClaimingCountsTheCoinsOutOfTheLabelAndReportsThemOnce) {
  WriteContent("templates/windows/Win.yaml", R"(
    rect: fill
    components:
      BaseBonusBaseEndWindow:
        {windowType: Win, claimButton: Claim, coinText: Coins, addedTextInCoins: +, isNeedUseCoinTextInAnimation: true}
    children:
      Coins: {label: old}
      Claim: {extends: ui/Button, components: {ClaimButton: {button: ., buttonText: Text}}})");
  // Notes the amount reported with the claim, to show that it is the full 103 and not what the
  // label has counted down to.
  BaseEndLevelWindow::OnClaimClicked.Subscribe(
      this, [this](WindowType, int coins) { notes.push_back(std::to_string(coins)); });
  auto info = std::make_shared<EndLevelInfo>();
  info->coinsCount = 103;
  const BaseWindow& window = *Windows().ShowWindow(WindowType::Win, info);
  const Label& coins = *window.GetComponentInChildren<Label>();
  Button& claim = window.GetComponentInChildren<ClaimButton>()->Button();
  EXPECT_EQ(coins.Text(), "+103");

  claim.OnClick.Raise();
  // The button goes dead with the first click, so a second one cannot claim again.
  EXPECT_FALSE(claim.IsEnabled());
  // The report waits for the coins to be counted out of the label.
  EXPECT_THAT(notes, IsEmpty());
  RunSeconds(3);
  EXPECT_EQ(coins.Text(), "+0");
  EXPECT_FALSE(coins.Object().IsActive());
  EXPECT_THAT(notes, ElementsAre("103"));
  EXPECT_TRUE(EventSystem::IsInputOn());
}

TEST_F(WindowsTest, AnAnnouncementHidesAfterTheSumOfItsShowTimes) {
  // The show times add up to 0.3 + 0.5 = 0.8 s. At 0.75 s the crest must still have its full size,
  // which it would not if the hide followed the longer animation alone; at 1.1 s it must be gone.
  Announcer& announcer = Spawn<Announcer>(R"(
    image: icon_gold
    components:
      ScaleAnimation: {showUiAnimationInfo: 0.3}
      FadeAnimation: {showUiAnimationInfo: 0.5}
      Announcer:
        announcers:
          - {image: ., announcerSprites: [crest_win], showHideAnimations: [.#ScaleAnimation, .#FadeAnimation]})");
  announcer.Show();
  RunSeconds(0.75f);
  EXPECT_EQ(announcer.GetComponent<Image>()->GetSprite()->Name(), "crest_win");
  EXPECT_THAT(announcer.Object().LocalScale(), IsNear(ONE));
  RunSeconds(0.35f);
  EXPECT_THAT(announcer.Object().LocalScale(), IsNear(ZERO));
}

TEST_F(WindowsTest, CoinsFlyThroughTheWorldToWhereTheirBarHasSlid) {
  const Camera& camera = Spawn<Camera>("{at: [0, 0, -10], components: {Camera: {}}}");
  Windows().ShowValueBar(0);
  const ValueBar& bar = *FindFirst<ValueBar>();
  // Asked for while the bar is still on its way in. It has to name the place where the coin will
  // come to rest, since flights are aimed at it.
  const Vec3 foretold = bar.CoinViewPortPosition();
  RunSeconds(1);
  // Pixels divided by the screen's size give a share from 0 to 1, so an x below 1 shows that the
  // bar has slid in from the right.
  const Vec2 coin = Vec2(bar.CoinPosition()) / Screen::Size();
  EXPECT_LT(coin.x, 1);
  EXPECT_THAT(foretold, IsNear(Vec3(coin, 0)));

  int delivered = 0;
  ValueCollectedAnimation flight{.startAnimationPosition = camera.ViewportToWorldPoint({0.5f, 0.2f, 10}),
                                 .reward = 37,
                                 .isUiAnimation = false};
  // The reward arrives in shares, and their sum must be exactly 37, with nothing lost to rounding.
  flight.coinAnimationCallbacks.onEndFly = {this, [&](int share) { delivered += share; }};
  Windows().StartValueCollectedAnimation(std::move(flight));
  RunSeconds(4);
  EXPECT_EQ(delivered, 37);
  EXPECT_TRUE(EventSystem::IsInputOn());
  Windows().HideAllValueBars();
  RunSeconds(1);
  EXPECT_FALSE(bar.Object().IsActive());
}

TEST_F(WindowsTest, ALoseWindowWithNoCoinLabelReportsItsClaimAtOnce) {
  WriteContent("templates/windows/Win.yaml", R"(
    rect: fill
    components: {BaseLoseWindow: {windowType: Win, claimButton: Claim, loseText: Title}}
    children:
      Title: {label: old}
      Claim: {extends: ui/Button, components: {ClaimButton: {button: ., buttonText: Text}}})");
  BaseEndLevelWindow::OnClaimClicked.Subscribe(this, [this] { notes.emplace_back("claimed"); });
  // Shown without an info, which a lose window has to bear.
  const BaseWindow& window = *Windows().ShowWindow(WindowType::Win);
  EXPECT_EQ(window.GetComponentInChildren<Label>()->Text(), "LEVEL FAILED");
  window.GetComponentInChildren<ClaimButton>()->Button().OnClick.Raise();
  // No frame has run since the click: with no label to count down, the claim does not wait.
  EXPECT_THAT(notes, ElementsAre("claimed"));
}

}  // namespace
}  // namespace game
