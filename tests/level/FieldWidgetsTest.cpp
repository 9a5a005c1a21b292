/*
 * Checks the widgets that show the state of the field: health bars, damage and pickup notes, price
 * popups, the rush and the vignette. SetUp builds managers, interface and one soldier, in that
 * order; the tests then change a unit or call a widget, let frames run and read fills, texts and
 * child counts back from the scene. Much of it turns on timing, so how long a test runs between
 * two steps is part of what it checks.
 */
#include <functional>

#include "combat/CombatTest.h"
#include "combat/units/UnitDataBehaviour.h"
#include "engine/ui/Image.h"
#include "foundation/animation/BaseAnimation.h"
#include "level/bars/UiHealthBar.h"
#include "level/bars/UiUnitDoubleHealthBar.h"
#include "level/bars/UiUnitHealthBar.h"
#include "level/hud/Vignette.h"
#include "level/notifications/NotificationItems.h"
#include "level/notifications/UiNotifications.h"
#include "level/prices/GateCurrencyPopup.h"
#include "level/prices/InGameResourceCurrencyPopup.h"
#include "level/rush/RushModeController.h"
#include "shell/currency/CurrencyManager.h"
#include "support/Labels.h"

namespace game {

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

/// The bars, numbers and prices of the field, around a squad of one.
class FieldWidgetsTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    Spawn("extends: shell/Managers");
    interface =
        Spawn("{extends: shell/Interface, override: {Underlay: {children: {Hud: {extends: hud/Hud}}}}}");
    soldier = BuildSquadOf(CharacterType::Soldier);
    RunFrames();
  }

  void SetHealth(float factor) { soldier->SetCurrentHealth(soldier->MaxHealthPoints() * factor); }
  // The part is looked up by name and used without a check, so it must exist under the bar and
  // carry an Image.
  static float FillOf(const Component& bar, std::string_view part = "Fill") {
    return bar.Object().FindDescendant(part)->GetComponent<Image>()->FillAmount();
  }
  void Collect(CurrencyType type, int amount) {
    UiNotifications::Instance().ShowCollectResourceNotification(*soldier, type, amount);
  }

  Ref<SceneObject> interface;
  Ref<FollowerPlayer> soldier;
};

TEST_F(FieldWidgetsTest, AUnitsBarShowsWhenItIsHurtAndSlidesOnlyForALargeChange) {
  const UiHealthBar& bar = *soldier->GetComponentInChildren<UiHealthBar>();
  const BaseAnimation& look = *bar.GetComponent<BaseAnimation>();
  EXPECT_FALSE(look.IsShow());

  soldier->Hit(nullptr, soldier->MaxHealthPoints() * 0.02f, false);
  RunFrames();
  EXPECT_TRUE(look.IsShow());
  EXPECT_FLOAT_EQ(FillOf(bar), 0.98f);

  // A drop from 0.98 to 0.4 slides: one frame later the fill is still above 0.9, and half a second
  // later it has arrived. The 2 percent above went straight to its value.
  SetHealth(0.4f);
  RunFrames();
  EXPECT_GT(FillOf(bar), 0.9f);
  RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(FillOf(bar), 0.4f);

  soldier->KillInstant();
  RunFrames();
  EXPECT_FALSE(look.IsShow());
}

TEST_F(FieldWidgetsTest, AUnitsBarLeftAloneFollowsEveryKindOfChangeOnTheNextFrame) {
  const UiHealthBar& bar = *soldier->GetComponentInChildren<UiHealthBar>();
  const BaseAnimation& look = *bar.GetComponent<BaseAnimation>();
  const float full = soldier->MaxHealthPoints();
  struct Change {
    std::string_view name;
    std::function<void()> apply;
    float fill;
    bool isShown;
  };
  // The cases build on one another, so their order matters: the fill falls to 0.98 and 0.97, a
  // heal brings back 0.98, death hides the bar without moving it, and respawning fills it. Heal
  // takes whole points, so a hundredth of the maximum must be a whole number for that 0.98 to
  // hold.
  const std::vector<Change> changes = {
      {"a hit", [&] { soldier->Hit(nullptr, full * 0.02f, false); }, 0.98f, true},
      {"a write", [&] { SetHealth(0.97f); }, 0.97f, true},
      {"a heal", [&] { soldier->Heal(static_cast<int>(full * 0.01f)); }, 0.98f, true},
      {"a death", [&] { soldier->KillInstant(); }, 0.98f, false},
      {"a respawn", [&] { soldier->Respawn(true); }, 1, false},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    // Long enough for the bar to have nothing left to do.
    RunFrames(5);
    change.apply();
    RunFrames();
    EXPECT_FLOAT_EQ(FillOf(bar), change.fill);
    EXPECT_EQ(look.IsShow(), change.isShown);
  }
}

TEST_F(FieldWidgetsTest, ThePanelKeepsOneBarForAUnitUntilThatHasHealedOrIsGone) {
  const UiUnitHealthBar& source = *Template("extends: hud/TowerHealthBar").GetComponent<UiUnitHealthBar>();
  UnitHealthBarsPanel& panel = UnitHealthBarsPanel::Instance();
  BasePlayer& tower = SpawnTarget({0, 0, 40}, 100);
  tower.SetCurrentHealth(30);
  panel.AddBar(source, tower);
  panel.AddBar(source, tower);
  RunSeconds(1);
  EXPECT_EQ(panel.Object().ChildCount(), 1);
  EXPECT_FLOAT_EQ(FillOf(panel), 0.3f);

  tower.SetCurrentHealth(100);
  RunSeconds(1);
  EXPECT_EQ(panel.Object().ChildCount(), 0);

  // Killed in the frame of its first hit, before the bar has shown.
  panel.AddBar(source, tower);
  // The bar exists at once, at full health too, and DestroyBar must remove it although no frame
  // has run since.
  EXPECT_EQ(panel.Object().ChildCount(), 1);
  panel.DestroyBar(tower);
  RunSeconds(1);
  EXPECT_EQ(panel.Object().ChildCount(), 0);
}

TEST_F(FieldWidgetsTest, TwoQuickHitsLeaveOneTrailThatThenFades) {
  const SceneObject& source = Template("extends: hud/BaseBar");
  PlayerBaseBar& bar = Instantiate(*source.GetComponent<PlayerBaseBar>(), *interface);
  BasePlayer& base = SpawnTarget({0, 0, 40}, 100);
  bar.Initialize(base);
  base.SetCurrentHealth(80);
  RunSeconds(0.1f);
  base.SetCurrentHealth(50);
  RunSeconds(0.3f);
  // The second hit lands while the first trail is still there and moves that one on to 0.5 instead
  // of adding another, so there is a single child more than in the template.
  EXPECT_EQ(bar.Object().ChildCount(), source.ChildCount() + 1);
  EXPECT_FLOAT_EQ(FillOf(bar, "Trail(Clone)"), 0.5f);
  EXPECT_THAT(TextsOf(bar, "Text"), ElementsAre("50"));

  RunSeconds(1);
  EXPECT_EQ(bar.Object().ChildCount(), source.ChildCount());
}

TEST_F(FieldWidgetsTest, DamageNumbersComeFromThePoolAndNotOverAUnitOutOfView) {
  const auto show = [&](int damage) {
    UiNotifications::Instance().ShowDamageNotificationForUnit(*soldier, damage, false, {});
  };
  show(1550);
  EXPECT_THAT(TextsOf(*soldier, "Text"), ElementsAre("1.5K"));
  RunSeconds(1);
  EXPECT_THAT(TextsOf(*soldier, "Text"), IsEmpty());

  // Counted once the first number has gone, so an equal count after the next one means its object
  // was used again.
  const int objects = SceneObject::LiveCount();
  show(999);
  EXPECT_EQ(SceneObject::LiveCount(), objects);

  soldier->UnitDataBehaviour()->EnableVisual(false);
  show(5);
  EXPECT_THAT(TextsOf(*soldier, "Text"), ElementsAre("999"));
}

TEST_F(FieldWidgetsTest, CollectedAmountsMergeByCurrencyAndStack) {
  Collect(CurrencyType::Money, 5);
  RunSeconds(0.6f);
  Collect(CurrencyType::Steel, 1);
  // Money joins the note that is still showing, 5 + 3 = 8, and that note keeps its place ahead of
  // steel.
  Collect(CurrencyType::Money, 3);
  EXPECT_THAT(TextsOf(*soldier, "Amount"), ElementsAre("8", "1"));

  RunSeconds(0.8f);
  Collect(CurrencyType::Gold, 2);
  const auto notes = soldier->GetComponentsInChildren<CollectResourceNotification>();
  // Three currencies have been collected but two notes remain, 70 apart, with the gold on a reused
  // one.
  ASSERT_THAT(notes, SizeIs(2));
  EXPECT_THAT(notes[0]->Object().LocalPosition(), IsNear({0, 70, 0}));
  EXPECT_THAT(notes[1]->Object().LocalPosition(), IsNear({0, 140, 0}));
  EXPECT_EQ(notes[1]->Object().Child(0).LocalPosition().y, 15)
      << "a reused note starts from the bottom again";
}

TEST_F(FieldWidgetsTest, NotesSurviveAShortStopButAreForgottenInALongOne) {
  UiNotifications& notifications = UiNotifications::Instance();
  Collect(CurrencyType::Money, 5);
  notifications.StopAllNotifications();
  // Collected while stopped, so it never gets a note, though the 5 shown before lives through the
  // pause of 0.2 seconds.
  Collect(CurrencyType::Steel, 1);
  RunSeconds(0.2f);
  notifications.ContinueAllNotifications();
  RunSeconds(0.3f);
  EXPECT_THAT(TextsOf(*soldier, "Amount"), ElementsAre("5"));

  notifications.StopAllNotifications();
  RunSeconds(0.5f);
  notifications.ContinueAllNotifications();
  Collect(CurrencyType::Money, 2);
  // After half a second stopped the 5 is forgotten; had it been kept, the amounts would merge to
  // 7.
  EXPECT_THAT(TextsOf(*soldier, "Amount"), ElementsAre("2"));
}

TEST_F(FieldWidgetsTest, APriceCountsDownAndIsRebuiltOnlyWhenAskedTo) {
  auto& price = Spawn<InGameResourceCurrencyPopup>("extends: hud/PricePopup");
  price.Initialize({{CurrencyType::Steel, 12}}, {{CurrencyType::Steel, 30}}, false, true);
  // Without the rebuild flag this call changes nothing, so 30 - 12 = 18 stays. With the flag the
  // price becomes 99, and paying 9 leaves 90.
  price.Initialize({}, {{CurrencyType::Steel, 99}}, false, true);
  EXPECT_THAT(TextsOf(price, "Amount"), ElementsAre("18"));
  price.Initialize({}, {{CurrencyType::Steel, 99}}, true, true);
  price.UpdateValue(CurrencyType::Steel, 9);
  EXPECT_THAT(TextsOf(price, "Amount"), ElementsAre("90"));

  auto& gate = Spawn<GateCurrencyPopup>("extends: hud/GatePricePopup");
  gate.Initialize({}, {{CurrencyType::Money, 20}, {CurrencyType::Steel, 50}, {CurrencyType::Gold, 10}}, false,
                  true);
  gate.UpdateValue(CurrencyType::Gold, 4);
  // Steel is listed before money although it was passed second, and the gold is down to 10 - 4 =
  // 6.
  EXPECT_THAT(TextsOf(gate, "Amount"), ElementsAre("50", "20", "6"));
}

TEST_F(FieldWidgetsTest, ARewardedPricePaysOnlyAfterAnUnbrokenFill) {
  for (const char* popup : {"extends: hud/PricePopup", "extends: hud/GatePricePopup"}) {
    CurrencyManager::SetCurrency(CurrencyType::RewardTicket, 2, AddingType::Prefs);
    auto& price = Spawn<BaseCurrencyPopup>(popup);
    int rewards = 0;
    price.OnRewardGot.Subscribe(price, [&] { rewards++; });
    price.MakeRewarded(false);

    price.StartFillReward();
    RunSeconds(0.6f);
    price.StopFillReward();
    // The stop throws the first 0.6 seconds away, so this fill begins at zero and has earned
    // nothing 0.6 seconds later.
    price.StartFillReward();
    RunSeconds(0.6f);
    EXPECT_EQ(rewards, 0) << popup;
    // Starting a fill that is already running does not reset it: it goes on towards 1.2 seconds
    // and pays once, taking one of the two tickets.
    price.StartFillReward();
    RunSeconds(0.6f);
    EXPECT_EQ(rewards, 1) << popup;
    EXPECT_EQ(CurrencyManager::GetCurrency(CurrencyType::RewardTicket), 1) << popup;
    price.Object().Destroy();
  }
}

TEST_F(FieldWidgetsTest, ASecondRushRestartsTheTimeAndNeverBoostsTwice) {
  RushModeController& rush = RushModeController::Instance();
  const float speed = Squad().MainPointSpeed();
  const float fireRate = soldier->FireRate();
  rush.StartRushMode(Squad().AllCharacters(), 2);
  RunSeconds(1.5f);
  rush.StartRushMode(Squad().AllCharacters(), 2);
  RunSeconds(1.5f);
  // Three seconds in, the first rush would be over, but the second runs until 3.5. The speed is
  // 1.5 times the old one, not 1.5 * 1.5 = 2.25.
  EXPECT_FLOAT_EQ(Squad().MainPointSpeed(), speed * 1.5f);
  EXPECT_FALSE(soldier->CanReceiveDamage());

  RunSeconds(0.6f);
  EXPECT_FLOAT_EQ(Squad().MainPointSpeed(), speed);
  EXPECT_FLOAT_EQ(soldier->FireRate(), fireRate);
  EXPECT_TRUE(soldier->CanReceiveDamage());
}

TEST_F(FieldWidgetsTest, TheVignetteStaysUntilTwoSecondsAfterTheLastHit) {
  Vignette& vignette = Vignette::Instance();
  EXPECT_FALSE(vignette.Object().IsActive());
  vignette.TryShow(true);
  RunSeconds(1.5f);
  vignette.TryShow(true);
  RunSeconds(1.9f);
  // The second hit at 1.5 moves the end to 3.5, so the vignette is still there at 3.4 and gone by
  // 3.8.
  EXPECT_TRUE(vignette.Object().IsActive());
  RunSeconds(0.4f);
  EXPECT_FALSE(vignette.Object().IsActive());
}

}  // namespace

}  // namespace game
