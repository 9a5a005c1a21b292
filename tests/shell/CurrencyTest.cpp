/*
 * Follows an amount of currency through its two homes, the stored total and the counter on screen,
 * which may differ for a while. Changes say whether they touch storage, the counter or both;
 * flights of icons store the sum at once and let the counter catch up as icons land. Counters are
 * held by owners and leave when none is left. Tickets are spent in place of adverts, and the
 * events sent show which offers were reported. Tests that look at the bar, a flight or the tickets
 * must spawn the shell first, since those are reached through live instances.
 */
#include "engine/ui/EventSystem.h"
#include "engine/ui/Ui.h"
#include "foundation/animation/BaseAnimation.h"
#include "level/data/LevelSavedInfo.h"
#include "shell/ShellTest.h"
#include "shell/currency/BarCurrencyItem.h"
#include "shell/currency/CurrencyManager.h"
#include "shell/currency/FlyValueInUiController.h"
#include "shell/currency/RewardTicketUser.h"
#include "shell/save/SaveManager.h"
#include "shell/windows/WindowManager.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

using enum AddingType;
constexpr CurrencyType MONEY = CurrencyType::Money, TICKET = CurrencyType::RewardTicket;

// Stored reads the saved total and Shown the number on the counter, so a test can tell a change
// that reached one from a change that reached both.
class CurrencyTest : public ShellTest {
 protected:
  static int Stored(CurrencyType type) { return CurrencyManager::GetCurrency(type, Prefs); }
  static int Shown(CurrencyType type) { return CurrencyManager::GetCurrency(type, Ui); }
  static CurrencyItemsController& Bar() { return CurrencyItemsController::Instance(); }
  // The flight is placed under the window manager's object, so the shell has to be spawned before
  // this is called.
  static FlyValueInUiController& SpawnFlight() {
    return Instantiate(*Content::LoadTemplate<FlyValueInUiController>("shell/Flight"),
                       WindowManager::Instance().Object());
  }
};

struct Offer final : Tracked, IRewardOfferSender {
  explicit Offer(std::string name) : name(std::move(name)) {}
  bool IsNeedSendRewardOffer() const override { return isOnScreen; }
  bool IsNeedShowTicketsValueBar() const override { return isOnScreen; }
  std::string RewardOfferName() const override { return name; }
  void FailToSendRewardOffer() override { failures++; }

  std::string name;
  bool isOnScreen = true;
  int failures = 0;
};

// Of the four changes only the last is reported. The first names no place, Steel is not tracked,
// and a change of 0 moves nothing. The total in the report is 1000, taken before the 50 is
// removed.
TEST_F(CurrencyTest, OnlyTrackedChangesWithAPlaceAreReportedWithTheTotalFromBefore) {
  CurrencyManager::AddCurrency(MONEY, 1000, Prefs);
  CurrencyManager::AddCurrency(CurrencyType::Steel, 5, Prefs, "level");
  CurrencyManager::AddCurrency(CurrencyType::Gold, 0, Prefs, "level");
  CurrencyManager::RemoveCurrency(MONEY, 50, PrefsAndUi, "squad_upgrade");
  EXPECT_THAT(
      TakeEvents(),
      ElementsAre(
          R"(event resource_movement 0 0 {"movement":"outcome","resource":"money","classType":"money",)"
          R"("amount":50,"amountTotal":1000,"source":"squad_upgrade"})",
          "softOutcome 50 1000 squad_upgrade"));
}

TEST_F(CurrencyTest, SumsSaturate) {
  SpawnShell();
  // Two additions of 2,000,000,000 make 4,000,000,000, beyond an int's 2,147,483,647. Both the
  // stored and the shown sum must stop at that limit and not wrap round to a negative number.
  for (int i = 0; i < 2; i++) CurrencyManager::AddCurrency(MONEY, 2'000'000'000, PrefsAndUi);
  EXPECT_EQ(Stored(MONEY), std::numeric_limits<int>::max());
  EXPECT_EQ(Shown(MONEY), std::numeric_limits<int>::max());
}

TEST_F(CurrencyTest, LeavingAWaveTakesBackWhatWasEarnedAndReturnsWhatWasSpent) {
  // The record holds 1000 money and 10 gold from the wave. Going back to it returns the 100 money
  // spent since and takes away the 15 gold earned.
  SaveManager::SetLastWaveSavedInfo({2, 1000, 10});
  SaveManager::SetCurrency(MONEY, 900);
  SaveManager::SetCurrency(CurrencyType::Gold, 25);
  CurrencyManager::RemoveLastWaveCurrency();
  EXPECT_EQ(Stored(MONEY), 1000);
  EXPECT_EQ(Stored(CurrencyType::Gold), 10);
}

TEST_F(CurrencyTest, ALaggingCounterKeepsItsLagAndANewOneShowsTheStoredAmount) {
  SaveManager::SetCurrency(TICKET, 3);
  SpawnShell();
  // The first sum goes to storage alone, so the counter falls 100 behind. The next adds 20 to what
  // is shown and does not jump to the stored 120.
  CurrencyManager::AddCurrency(MONEY, 100, Prefs);
  CurrencyManager::AddCurrency(MONEY, 20, PrefsAndUi);
  // This change brings up the ticket counter. It starts from the stored amount after the removal,
  // 3 - 1 = 2; taking the 1 off again would show 1.
  CurrencyManager::RemoveCurrency(TICKET, 1, PrefsAndUi);
  EXPECT_EQ(Shown(MONEY), 20);
  EXPECT_EQ(Shown(TICKET), 2);

  Time::SetScale(0);
  RunSeconds(3.5f);
  EXPECT_FALSE(Bar().HasCounter(TICKET)) << "it leaves by itself, even while the game stands still";
}

TEST_F(CurrencyTest, ACounterStaysUntilItsLastOwnerLetsGoAndAFullBarMakesNone) {
  // With room for three counters, the two the bar starts with and the ticket fill it, and Steel is
  // turned away without an error.
  SpawnShell("maxCurrencyItems: 3");
  const Tracked shop, offer;
  Bar().ShowValueBar(TICKET, shop, CurrencyBarOrderType::Last, false, false);
  Bar().ShowValueBar(TICKET, offer, CurrencyBarOrderType::Last, false, false);
  Bar().ShowValueBar(CurrencyType::Steel, shop);
  EXPECT_FALSE(Bar().HasCounter(CurrencyType::Steel));

  // Four seconds is longer than a counter without an owner lasts, so its presence shows that the
  // second owner still holds it.
  Bar().HideValueBar(TICKET, shop, true);
  RunSeconds(4);
  EXPECT_TRUE(Bar().IsValueShowed(TICKET));
  Bar().HideValueBar(TICKET, offer, true);
  RunSeconds(0.5f);
  EXPECT_THAT(FindAll<BarCurrencyItem>(), SizeIs(2));
}

TEST_F(CurrencyTest, ACounterBeyondAFullFirstLineGoesOnTheNextLineWhichSwitchesWithItsPlacement) {
  Spawn("extends: shell/Managers");
  // The row is cut to two columns, which Gold and Money fill, so the ticket counter has to go into
  // Next.
  Spawn(R"({extends: shell/Interface, override: {
      CurrencyBar: {components: {CurrencyItemsController: {defaultCurrencies: [Gold, Money]}},
                    children: {Next: {rect: {top: 138, left: 30, size: [220, 92]}, grid: {cell: [220, 92]}}}},
      CurrencyBar/Row: {grid: {columns: 2},
                        components: {GridLayoutCurrencyBarSorting: {nextLine: ../Next, perLine: 2}}}}})");
  const Tracked shop;
  Bar().ShowValueBar(TICKET, shop, CurrencyBarOrderType::Last, false, false);
  std::map<std::string, std::string> lines;
  for (const auto& counter : FindAll<BarCurrencyItem>())
    lines[counter->Object().Name()] = counter->Object().Parent()->Name();
  EXPECT_EQ(lines, (std::map<std::string, std::string>{
                       {"GoldCounter", "Row"}, {"MoneyCounter", "Row"}, {"RewardTicketCounter", "Next"}}));

  // The way up from a counter to its line and then to the bar is the same for either line, so it
  // does not matter which counter is found first.
  SceneObject& next = *FindAll<BarCurrencyItem>()[0]->Object().Parent()->Parent()->Find("Next");
  Bar().ChangeSortingType(CurrencyBarSortingType::Vertical);
  EXPECT_FALSE(next.IsActiveSelf());
  Bar().ChangeSortingType(CurrencyBarSortingType::Horizontal);
  EXPECT_TRUE(next.IsActiveSelf());

  // A window that lays the bar out anew, as the end of a level does, fills the first line first again.
  Bar().DeleteItems();
  Bar().CreateCurrencies({TICKET, CurrencyType::Gold}, true);
  lines.clear();
  // No frame has run since the deletion, so the old counters can still be found. Skipping the
  // doomed ones keeps them from overwriting the new entries of the same name.
  for (const auto& counter : FindAll<BarCurrencyItem>())
    if (!counter->Object().IsDoomed()) lines[counter->Object().Name()] = counter->Object().Parent()->Name();
  EXPECT_EQ(lines,
            (std::map<std::string, std::string>{{"GoldCounter", "Row"}, {"RewardTicketCounter", "Row"}}));
}

TEST_F(CurrencyTest, AFlightPaysAtOnceAndCountsUpAsIconsLandOnTheCounter) {
  SpawnShell();
  RunSeconds(0.5f);
  std::vector<int> shown;
  // Runs as each icon lands, after that icon's share has been counted, which is why the first
  // value noted is already 4.
  const auto landed = [&](BaseAnimation& icon) {
    EXPECT_THAT(icon.Object().Position(), IsNear(Bar().GetCurrencyItemPosition(MONEY), 1));
    shown.push_back(Shown(MONEY));
  };
  // 14 over 3 icons gives each a whole share of 4, so the counter passes 4, 8 and 12. The
  // remaining 2 arrive at the end. Input stays off until then, and its return marks the end of the
  // flight.
  SpawnFlight().AddCurrencyByFlight(MONEY, 14, 3, true, nullptr, {Owner::Application(), landed});
  EXPECT_EQ(Stored(MONEY), 14);
  EXPECT_EQ(Shown(MONEY), 0);
  EXPECT_FALSE(EventSystem::IsInputOn());

  ASSERT_TRUE(RunUntil(&EventSystem::IsInputOn));
  EXPECT_THAT(shown, ElementsAre(4, 8, 12));
  EXPECT_EQ(Shown(MONEY), 14);
}

TEST_F(CurrencyTest, AFlightWithNoIconsOrOneCutShortStillDeliversAndLeavesInputOn) {
  SpawnShell();
  FlyValueInUiController& flight = SpawnFlight();
  int callbacks = 0;
  // With no icons there is nothing to wait for: the sum, the callback and the input are all
  // settled before the call returns.
  flight.AddCurrencyByFlight(MONEY, 25, 0, true, nullptr, {}, {flight, [&] { callbacks++; }});
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(Shown(MONEY), 25);
  EXPECT_TRUE(EventSystem::IsInputOn());

  flight.AddCurrencyByFlight(MONEY, 100, 10, true);
  // Waiting for the first share makes sure the flight is cut off midway. Destroying it must still
  // deliver the rest of the 100 and give input back.
  ASSERT_TRUE(RunUntil([] { return Shown(MONEY) > 25; }));
  flight.Object().Destroy();
  RunFrames();
  EXPECT_EQ(Stored(MONEY), 125);
  EXPECT_EQ(Shown(MONEY), 125);
  EXPECT_TRUE(EventSystem::IsInputOn());
}

TEST_F(CurrencyTest, AFlightCountsALabelUpToTheExactTotal) {
  SpawnShell();
  Label& label = Spawn<Label>("{label: old}");
  // The label counts from 40 in whole shares of 7 / 3 = 2, so 42 appears first; the end brings it
  // to 47 and not 46. The suffix is kept at each step.
  SpawnFlight().StartFly(label, 40, 7, 3, "/50");
  ASSERT_TRUE(RunUntil([&] { return label.Text() == "42/50"; }));
  RunSeconds(1);
  EXPECT_EQ(label.Text(), "47/50");
}

TEST_F(CurrencyTest, ATicketStandsInForTheAdvertAndOffersAreReportedOnceTicketsRunOut) {
  SaveManager::SetCurrency(TICKET, 1);
  SpawnShell();
  RewardTicketUser& tickets = RewardTicketUser::Instance();
  Offer answered("revive"), waiting("bomb"), withdrawn("heal");
  // Offers are only noted while a ticket is left. The same offer is tracked twice here to show
  // that it is reported once.
  for (Offer* offer : {&answered, &waiting, &waiting, &withdrawn})
    EXPECT_FALSE(tickets.TryTrackRewardOffer(*offer));
  withdrawn.isOnScreen = false;
  RunFrames(2);
  EXPECT_TRUE(Bar().IsValueShowed(TICKET));

  std::vector<bool> answers;
  const Callback<bool> note(answered, [&](bool isEarned) { answers.push_back(isEarned); });
  // False means the ticket paid and no advert is needed; the callback has already run with true.
  // That was the last ticket, so the offer still waiting is now reported, while the withdrawn one
  // is told of its failure instead.
  EXPECT_FALSE(tickets.TryShowRewardForTicket("revive", note));
  EXPECT_THAT(answers, ElementsAre(true));
  EXPECT_THAT(TakeEvents(), ElementsAre(HasSubstr("reward_ticket_user"), "rewardedOffer bomb"));
  EXPECT_EQ(withdrawn.failures, 1);
  RunSeconds(0.5f);
  EXPECT_FALSE(Bar().HasCounter(TICKET));

  // Without tickets the answer is true and the advert is asked for. The callback stays unanswered,
  // so the count of answers does not grow.
  EXPECT_TRUE(tickets.TryShowRewardForTicket("bomb", note));
  EXPECT_THAT(answers, SizeIs(1));
  EXPECT_THAT(TakeEvents(), ElementsAre("showRewarded bomb"));
  EXPECT_EQ(Stored(TICKET), 0);
}

}  // namespace
}  // namespace game
