/*
 * Drives the shop by touch, from buying a package through its opening window and the boost to the
 * claim, and checks the balance, the store and what is on screen. A test first puts its settings
 * and saved values in place with Sell and player.Run, then calls OpenShop, which starts the game
 * anew so that they are read. From there it goes on by taps, by script lines that wait for a
 * condition, or by raising a window's event where a late click is meant. Tests that check pictures
 * must turn drawing on before the shop opens.
 */
#include "engine/storage/Store.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "menu/MenuTest.h"
#include "menu/main/MainMenuManager.h"
#include "menu/packages/PackageRewardUiItem.h"
#include "menu/packages/PackageStage.h"
#include "menu/shop/DailyRewardPanel.h"
#include "menu/shop/PackageUiPanel.h"
#include "menu/shop/ShopMenuWindow.h"
#include "services/purchases/Purchases.h"
#include "shell/currency/CurrencyManager.h"
#include "shell/currency/RewardTicketChanger.h"
#include "shell/save/SaveManager.h"
#include "support/Labels.h"

namespace game {
namespace {

using testing::ElementsAre;

// Goes into Sell as an argument and not as a format, so its braces are single, unlike those in
// Currency.
constexpr std::string_view UNIT = R"({"chance":1,"rewardInfo":{"packageRewardType":1}})";

// The configuration stores enums as numbers, hence the cast. Equal bounds give a fixed amount,
// such as 50 and 50.
std::string Currency(CurrencyType type, int least, int most) {
  return fmt::format(R"({{"chance":1,"rewardInfo":{{"packageRewardType":3,"currencyType":{},)"
                     R"("minMaxCount":{{"minValue":{},"maxValue":{}}}}}}})",
                     static_cast<int>(type), least, most);
}

class ShopTest : public MenuTest {
 protected:
  /// Leaves one package in the shop, for 100 Money.
  void Sell(std::string_view entries, std::string_view moreFields = "", int firstOpening = 1) {
    // moreFields lands directly before the next key, so text passed there must end in a comma. The
    // entries are joined by the caller, and firstOpening is the opening from which their table
    // applies.
    player.Run(fmt::format(
        R"(config shop_packages_infos {{"Regular":{{"priceValue":{{"currencyType":1,"currencyValue":100}},{})"
        R"("packageRewardInfoByOpensCount":[{{"opensCount":{},"rewardInfoList":{{"rewardInfos":[{}]}}}}]}}}})",
        moreFields, firstOpening, entries));
  }
  void OpenShop(int money) {
    // The balance is written before OpenMenu, which quits a running game and starts the scene
    // again with one level won.
    player.Run(fmt::format("set MoneyCurrencyCount int {}", money));
    OpenMenu(1);
    Tap("ShopButton");
  }
  void BuyAndSkipToResult() {
    Tap("Regular/Buttons/Buy");
    // The tap on the backdrop starts the opening, and Skip takes a moment to become touchable, so
    // it is waited for.
    player.Run("tap Backdrop \n until 3 touchable Skip \n wait 0.5 \n tap Skip");
  }
  static void SetMoney(int amount) {
    // Changes the balance of the running game together with its display, where OpenShop would
    // restart it.
    CurrencyManager::SetCurrency(CurrencyType::Money, amount, AddingType::PrefsAndUi);
  }
};

// Ten packages cost 10 * 100 = 1000, so the button for ten is missing at 999 and appears at 1000.
// It goes away again when an opening turns free. With 99 Money one package is out of reach, yet
// the free opening needs no money at all.
TEST_F(ShopTest, TheButtonsFollowTheBalanceAndAnOpeningThatTurnsFree) {
  Sell(UNIT, R"("isFreeAfterTime":true,"delayForFreePackage":60,)");
  OpenShop(999);
  player.Run("expect not visible BuyTen");
  SetMoney(1000);
  // 61 seconds just pass the delay of 60. The clock is then set back, or the purchase with 99
  // Money below would be free and succeed.
  player.Run("until 1 visible BuyTen \n clock 61 \n until 1 not visible BuyTen \n clock -61");

  SetMoney(99);
  Tap("Regular/Buttons/Buy");
  player.Run("expect not window OpenPackage");
  OpenShop(0);
  player.Run("clock 70 \n wait 0.1 \n tap Regular/Buttons/Buy \n expect window OpenPackage");
}

// Once the opening is free the advert button must go, and a click that was already on its way must
// take the free opening. The count of advert openings therefore stays at its full 3.
TEST_F(ShopTest, AnOpeningThatTurnsFreeTakesTheAdvertButtonAwayAndSpendsNoAdvertOpening) {
  Sell(UNIT, R"("isFreeAfterTime":true,"delayForFreePackage":60,"isLimitedAdsAvailable":true,)"
             R"("limitedAdsCount":3,"limitedAdsRefreshingDelay":600,)");
  OpenShop(0);
  player.Run("expect visible Regular/Buttons/Watch \n clock 61 \n wait 0.1 \n expect not visible Watch");
  // A click that left the advert button just before it went.
  The<ShopMenuWindow>().OnBuyPackageClicked.Raise(PackageType::Regular, 1, true);
  player.Run("wait 0.8 \n expect window OpenPackage \n expect store LimitedAdsPackageOpensCountRegular == 3");
}

// With the first table at opening 5 and the guarantee put off by the record, opening 0 has nothing
// to draw from. The shop must notice this before it takes the 100 Money, and leave the record as
// it was.
TEST_F(ShopTest, APackageWithNoTableIsRefusedBeforeItIsPaidFor) {
  // A guarantee at every opening covers the openings before the first table, but the guarantee that this
  // player's record holds is due later, as an earlier configuration set it.
  Sell(UNIT,
       fmt::format(R"("hasGuaranteedReward":true,"openingsCountForReward":1,"guaranteedRewardList":[{}],)",
                   UNIT),
       /*firstOpening=*/5);
  constexpr std::string_view RECORD = R"({"openingsCount":0,"openingsCountForGuaranteedReward":3})";
  player.Run(fmt::format("set Regular string {}", RECORD));
  // The refusal logs this message, which is expected here and must not fail the run.
  player.Tolerate("Didn't find package reward info for Regular package. Numbers of openings: 0");
  OpenShop(500);
  Tap("Regular/Buttons/Buy");
  player.Run("expect not window OpenPackage \n expect store MoneyCurrencyCount == 500");
  EXPECT_EQ(Store::GetString("Regular"), RECORD);
}

// The 100-200 Money is listed after the 50 but shown before it, and a range with equal ends is
// shown as one number. The unit's own chance is 0.1, yet the label says 41% after seven openings
// of the ten, and 46% after one more.
TEST_F(ShopTest, TheContentsPutLargeAmountsFirstAndTheShownChanceRisesTowardsTheGuarantee) {
  Sell(fmt::format(R"({},{},{},{{"chance":0.1,"rewardInfo":{{"packageRewardType":1}}}})",
                   Currency(CurrencyType::Gold, 5, 10), Currency(CurrencyType::Money, 50, 50),
                   Currency(CurrencyType::Money, 100, 200)),
       R"("hasGuaranteedReward":true,"openingsCountForReward":10,)");
  // The guarantee is due at opening 10 and seven have been made, so the chance shown is already
  // raised.
  player.Run(R"(set Regular string {"openingsCount":7,"openingsCountForGuaranteedReward":10})");
  OpenShop(100);
  EXPECT_THAT(TextsOf(The<PackageUiPanel>(), "Amount"), ElementsAre("5-10", "100-200", "50", "41%"));

  Tap("Regular/Buttons/Buy");
  EXPECT_THAT(TextsOf(The<PackageUiPanel>(), "Amount"), ElementsAre("5-10", "100-200", "50", "46%"));
}

// The first boost needs neither ticket nor advert, so no showRewarded event may appear. It turns
// 50 Gold into 3 * 50 = 150, in the store as well as on the label, and Claim stays out of reach
// until the boost is over.
TEST_F(ShopTest, ASingleRewardRevealedByATapIsBoostedForFreeAndStaysInView) {
  Sell(Currency(CurrencyType::Gold, 50, 50));
  OpenShop(100);
  BuyAndSkipToResult();
  Tap("Backdrop");
  player.Run("tap Boost \n wait 2 \n expect not touchable Claim \n until 5 visible Claim \n wait 1");

  EXPECT_THAT(TextsOf(The<PackageRewardUiItem>(), "Count"), ElementsAre("+150"));
  EXPECT_GT(The<PackageRewardUiItem>().Object().LocalScale().x, 1);
  player.Run(
      "expect store GoldCurrencyCount == 150 \n expect not event showRewarded \n expect not visible Boost");
}

// With WasPackageBoostClaimed set the boost is no longer free and takes the one ticket.
TEST_F(ShopTest, ABoostStartedBeforeTheClaimArrivesKeepsItAwayUntilTheBoostIsOver) {
  Sell(Currency(CurrencyType::Gold, 50, 50));
  player.Run("set WasPackageBoostClaimed int 1 \n set RewardTicketCurrencyCount int 1");
  OpenShop(100);
  Tap("Regular/Buttons/Buy");
  // Does the steps of BuyAndSkipToResult by hand so that Boost is tapped as soon as it can be
  // touched, before Claim has come. Claim must then stay away while the boost runs.
  player.Run(R"(tap Backdrop
                until 3 touchable Skip
                wait 0.5
                tap Skip
                until 1 touchable Boost
                tap Boost
                wait 0.5
                expect not visible Claim
                expect store RewardTicketCurrencyCount == 0
                until 8 touchable Claim
                expect store GoldCurrencyCount == 150)");
}

// The game is killed right after the tap, with no wait between. After the restart the ticket is
// gone and all 150 Gold is there, so both must be stored together and not when the roulette ends.
TEST_F(ShopTest, ABoostIsPaidInTheFrameThatTakesItsTicketSoAQuitDuringTheRouletteLosesNothing) {
  Sell(Currency(CurrencyType::Gold, 50, 50));
  player.Run("set WasPackageBoostClaimed int 1 \n set RewardTicketCurrencyCount int 1");
  OpenShop(100);
  BuyAndSkipToResult();
  player.Run(R"(until 3 touchable Boost
                tap Boost
                kill
                start SquadScene
                expect store RewardTicketCurrencyCount == 0
                expect store GoldCurrencyCount == 150)");
}

// A unit has no amount to multiply, so no Boost is offered. The final check makes sure that
// closing the window gives touches back to the menu.
TEST_F(ShopTest, WithNothingToBoostTheResultOffersOnlyTheClaim) {
  Sell(UNIT);
  OpenShop(100);
  BuyAndSkipToResult();
  player.Run(
      "wait 2 \n expect not visible Boost \n tap Claim \n until 1 not window OpenPackage \n expect unlocked");
}

// The picture is released after the window has gone and not before, since it is still shown while
// the window closes. The 200 Money pays for the two packages.
TEST_F(ShopTest, ThePackagesPictureHoldsNoPixelsOnceItsWindowHasHidden) {
  player.SetDrawing(true);
  Sell(UNIT);
  OpenShop(200);
  BuyAndSkipToResult();
  EXPECT_TRUE(The<PackageStage>().HoldsPicture());
  player.Run("wait 2 \n tap Claim \n until 1 not window OpenPackage \n wait 0.5");
  EXPECT_FALSE(The<PackageStage>().HoldsPicture());

  // The next package is filmed afresh.
  player.Run("wait 1 \n tap Regular/Buttons/Buy \n wait 0.8");
  EXPECT_TRUE(The<PackageStage>().HoldsPicture());
}

// The window shows the package 1150 across on its 1080x1920 canvas, and a tenth larger as it pops in.
TEST_F(ShopTest, ThePackageIsFilmedNoSmallerThanItsWindowShowsItNorMuchLarger) {
  player.SetDrawing(true);
  Sell(UNIT);
  OpenShop(200);
  BuyAndSkipToResult();
  // The cast gives null for a texture of another kind, which the assertion stops before it is
  // used.
  const auto* film = dynamic_cast<const RenderTexture*>(The<PackageStage>().Picture().Source()());
  ASSERT_NE(film, nullptr);
  // The canvas fits the tighter side of the screen. On 1080x1920 the package is 1150 pixels
  // across, so the film must be 1265 to 1380 wide: at least the tenth larger that it pops to, and
  // little more.
  const float shown = 1150 * std::min(Screen::Width() / 1080.0f, Screen::Height() / 1920.0f);
  EXPECT_GE(film->Buffer().Width(), shown * 1.1f);
  EXPECT_LE(film->Buffer().Width(), shown * 1.2f);
  EXPECT_EQ(film->Buffer().Height(), film->Buffer().Width());
}

TEST_F(ShopTest, AdvertIconsShowATicketOnlyWhileThePlayerHasOneAndTheCounterStays) {
  OpenShop(0);
  // Sets the tickets, lets the icon's change play out, and returns the name of its sprite. The
  // scale check catches an icon left shrunk by that change.
  const auto iconWith = [this](int tickets) {
    CurrencyManager::SetCurrency(CurrencyType::RewardTicket, tickets, AddingType::PrefsAndUi);
    player.Wait(0.5f);
    const RewardTicketChanger& icon = *The<ShopMenuWindow>().GetComponentInChildren<RewardTicketChanger>();
    EXPECT_GE(icon.Object().LocalScale().x, 1);
    return icon.GetComponent<Image>()->GetSprite()->Name();
  };
  EXPECT_EQ(iconWith(2), "icon_ticket");
  EXPECT_EQ(iconWith(0), "icon_advert");
  // Long after the last ticket has gone the counter must still be on show.
  player.Wait(5);
  EXPECT_TRUE(CurrencyItemsController::Instance().IsValueShowed(CurrencyType::RewardTicket));
}

// A draw holds three indexes. The stored ones fail in turn by being too few, past the end of the
// offers, and negative. The lock of the first offer is stored apart from the draw and has to
// outlive the new one.
TEST_F(ShopTest, AStoredDailyDrawThatNoLongerFitsIsMadeAgainAndKeepsTheLocks) {
  OpenShop(0);
  for (const std::string_view stale : {"[0]", "[0,99,0]", "[0,-1,0]"}) {
    SCOPED_TRACE(stale);
    player.Run(fmt::format("set last_free_reward_lock_0 int 1 \n set LastOffers string {}", stale));
    OpenShop(0);
    const auto& views = The<DailyRewardPanel>().DailyRewardViews();
    // Stops the test before the views are read by index.
    ASSERT_EQ(views.size(), 3u);
    EXPECT_TRUE(views[0]->RewardButton().IsLocked());
    EXPECT_FALSE(views[1]->RewardButton().IsLocked());
    EXPECT_EQ(SaveManager::RewardOfferIndexes().size(), 3u);
  }
}

// A pack of 15 with a first-time factor of 1.5 is shown as 22.5 and pays 22 whole tickets. Only
// one setting is given, so the medium pack has none and is hidden. The purchase is answered after
// the shop has closed, and must still pay once and be counted once.
TEST_F(ShopTest, APackIsGrantedOnceEvenWhenTheShopHasGoneAndOneWithNoSettingIsHidden) {
  player.Run(R"(config shop_packages_infos {}
                config buy_reward_tickets_settings [{"amount":15,"firstBuyTicketsMultiply":1.5}])");
  OpenShop(0);
  player.Run("expect visible text:22.5 \n expect not visible TicketMedium");
  Tap("TicketSmall");
  The<MainMenuManager>().GoToMenuPart(MenuPartType::Game);
  player.Run("wait 1 \n expect not window ShopMenu \n purchase succeed \n wait 3");
  player.Run("expect store RewardTicketCurrencyCount == 22 \n expect store buy_cyrrency_tickets_small0 == 1");
}

TEST_F(ShopTest, WithNoConnectionAPurchaseSaysSoAndGrantsNothing) {
  // Answers within the call to Buy itself, so the window has to cope with a refusal that comes at
  // once.
  struct Offline final : services::PurchaseProvider {
    bool IsConnected() const override { return false; }
    std::string PriceText(const services::Product&) const override { return ""; }
    void Buy(const services::Product&, std::function<void(bool)> answer) override { answer(false); }
  };
  player.Run("config shop_packages_infos {}");
  OpenShop(0);
  // Put in place after the shop has opened, so the lost connection is met at the purchase.
  services::Purchases::SetProvider(std::make_unique<Offline>());
  Tap("TicketSmall");
  player.Run("expect visible text:nothing has been charged \n expect not visible Spinner");
  Tap("Ok");
  player.Run("expect not window WaitingWindow \n expect store RewardTicketCurrencyCount == 0");
}

}  // namespace
}  // namespace game
