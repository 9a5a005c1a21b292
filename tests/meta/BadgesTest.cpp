/*
 * Checks when the menu's badges appear, where they hang and what removes them. The first test
 * works directly on the queue of a single element, while the others change stored cards, balances,
 * offers or skills and walk through the tabs as a player would. Expectations are made by object
 * name: the fixture counts the badges whose scene path runs through that name. Since one badge
 * counts for each of its ancestors, the same helper serves for a card, a tab button or a whole
 * window.
 */
#include "battlefield/upgrades/TowersInfoManager.h"
#include "menu/MenuTest.h"
#include "menu/merge/MergeUtility.h"
#include "menu/shop/ShopMenuController.h"
#include "meta/badges/AlertElement.h"
#include "meta/badges/MenuNotificationsController.h"
#include "shell/cards/TowerStorages.h"
#include "shell/cards/UnitCardsStorage.h"
#include "shell/cards/UpgradeTables.h"
#include "shell/currency/CurrencyManager.h"

namespace game {
namespace {

constexpr CharacterType SOLDIER = CharacterType::Soldier;
constexpr TowerUnitType GUN = TowerUnitType::MachineGun;

class BadgesTest : public MenuTest {
 protected:
  /// How many badges show at or below objects of that name, once the menu has caught up.
  int Shown(std::string_view name) {
    player.Wait(0.1f);
    // The slashes make the name match a whole part of the path, so "Gold" does not count a badge
    // below "GoldPack".
    return static_cast<int>(std::ranges::count_if(FindAll<AlertElement>(), [name](const auto& alert) {
      return alert->Object().Path().find(fmt::format("/{}/", name)) != std::string::npos;
    }));
  }
  // Replaces the balance rather than adding to it. The tests also call it with a window open and
  // expect the badges there to follow.
  static void Hold(CurrencyType type, int amount) {
    CurrencyManager::SetCurrency(type, amount, AddingType::PrefsAndUi);
  }
};

TEST_F(BadgesTest, OnlyTheHeadOfAnElementsQueueShows) {
  using enum NotificationPriority;
  OpenMenu(1);
  auto& badges = MenuNotificationsController::Instance();
  SceneObject& element = *The<MainMenuManager>().GetMenuPartButtonTransform(MenuPartType::None);
  // Priorities and orders are mixed on purpose, so the order of creation alone cannot produce the
  // expected string.
  for (const auto& [name, priority, order] : {std::tuple{"A", Low, 0},
                                              {"B", High, 20},
                                              {"C", High, 10},
                                              {"N", None, 0},
                                              {"E", High, 30},
                                              {"F", Low, 0},
                                              {"M", Medium, 0}}) {
    badges.CreateAlert(priority, order, element).Object().SetName(name);
  }

  std::string shown;
  // Releasing the visible badge lets the next one in the queue appear, so the children are fetched
  // again after each release. The loop ends when nothing is left to show, and the assertion inside
  // stops it if two show at once.
  for (auto alerts = element.GetComponentsInChildren<AlertElement>(); !alerts.empty();
       alerts = element.GetComponentsInChildren<AlertElement>()) {
    ASSERT_EQ(alerts.size(), 1u);
    shown += alerts.front()->Object().Name();
    badges.ReleaseAlert(*alerts.front());
  }
  // High badges come by falling order: E (30), B (20), C (10). Medium M comes straight after the
  // head instead of behind all the high ones. The low A and F keep their order of creation, and N,
  // with priority None, does not show.
  EXPECT_EQ(shown, "EMBCAF");
}

TEST_F(BadgesTest, TheShopsBadgeFollowsTheBalanceAndComesBackWhenAWaitEnds) {
  // Emptying the free offers and marking the starter pack as bought keeps them from adding badges
  // to the counts below.
  player.Run("config give_free_reward_ticket_info {} \n set purchased_starter_pack int 1 \n advert complete");
  OpenMenu(1);
  Tap("ShopButton");
  EXPECT_EQ((std::array{Shown("Regular"), Shown("Gold"), Shown("ThankU")}), (std::array{1, 0, 1}));
  // 60 gold is just enough and 59 is too little, and the badge follows the balance both ways while
  // the shop stays open.
  Hold(CurrencyType::Gold, 60);
  EXPECT_EQ(Shown("Gold"), 1);
  Hold(CurrencyType::Gold, 59);
  EXPECT_EQ(Shown("Gold"), 0);

  // From here the reasons for a badge are removed one after another: a package is opened, ThankU
  // is bought with the ticket set after the restart, and the gold goes back to 0.
  The<ShopMenuController>().OpenPackage(0, false);
  player.Run("quit \n start SquadScene \n wait 1 \n set RewardTicketCurrencyCount int 1");
  Tap("ShopButton");
  player.Wait(1);
  Tap("ThankU/Buttons/Buy");
  Hold(CurrencyType::Gold, 0);
  // Counts cannot be negative, so a sum of 0 proves that both are 0.
  EXPECT_EQ(Shown("ShopMenu(Clone)") + Shown("ShopButton"), 0);

  OpenMenu(1);
  EXPECT_EQ(Shown("ShopButton"), 0);
  // The shop is not opened again: the passing of time alone must bring the badge back to its
  // button.
  player.Run("clock 900");
  EXPECT_EQ(Shown("ShopButton"), 1);
}

TEST_F(BadgesTest, ADailyOfferIsMarkedUntilItIsTakenAndAgainAtTheNextDraw) {
  // With the packages emptied and the starter pack bought, the daily offers are what is left to
  // mark. The first has no price and the second costs 9, so Slot1 gets a badge and Slot2 does not.
  player.Run(R"(config shop_packages_infos {}
    set purchased_starter_pack int 1
    config give_free_reward_ticket_info {"timeToRefresh":500,"giveFreeRewardInfos":[{"dailyRewardInfos":[{"giveCurrencyType":1,"amount":5}]},{"dailyRewardInfos":[{"giveCurrencyType":1,"amount":5,"priceCurrencyType":5,"price":9}]}]})");
  OpenMenu(1);
  Tap("ShopButton");
  EXPECT_EQ((std::array{Shown("ShopButton"), Shown("Slot1"), Shown("Slot2")}), (std::array{1, 1, 0}));
  Tap("Slot1");
  EXPECT_EQ(Shown("ShopButton") + Shown("Slot1"), 0);
  Tap("GameButton");
  EXPECT_EQ(Shown("ShopButton"), 0);
  // Exactly the timeToRefresh of the config, so the new draw is due at this moment and the free
  // offer can be taken again.
  player.Run("clock 500");
  EXPECT_EQ(Shown("ShopButton"), 1);
}

TEST_F(BadgesTest, OnlyACardOfTheSquadWithALevelToBuyIsMarkedForAnUpgrade) {
  // Each card differs in one condition: "fresh" is in the squad and can rise, "best" is in the
  // squad at level 20 with no level left to buy, and "spare" could rise but is not in the squad.
  player.Run(R"(set UpgradeCardsSavedInfo string {"upgradeCardsCountByType":{1:9999}}
    set CardsSavedInfos string [{"key":"fresh","characterType":1,"cardLevel":1,"isEquipped":true,"fieldPlaceIndex":0},{"key":"best","characterType":1,"cardLevel":20,"isEquipped":true,"fieldPlaceIndex":1,"cardRarity":2},{"key":"spare","characterType":1,"cardLevel":1}])");
  OpenMenu(1);
  // The upgrade cards are plentiful already, but without the money nothing is marked.
  EXPECT_EQ(Shown("SquadButton"), 0);
  Hold(CurrencyType::Money, 999999);
  Tap("SquadButton");
  EXPECT_EQ((std::array{Shown("SquadButton"), Shown("fresh"), Shown("best"), Shown("spare")}),
            (std::array{1, 1, 0, 0}));

  // Closing the merge window makes the tab's window anew.
  Tap("Merge");
  Tap("Close");
  EXPECT_EQ(Shown("fresh"), 1);
  // Takes the card out of the squad, which ends its claim to a badge although its upgrade could
  // still be paid for.
  Tap("Squad/fresh");
  Tap("fresh/Equip");
  EXPECT_EQ(Shown("SquadButton") + Shown("fresh"), 0);
}

TEST_F(BadgesTest, NewCardsAreMarkedOneAtEachVisit) {
  OpenMenu(1);
  // The storage makes up the keys, and the card objects in the menu carry them as names, so they
  // are kept for the lookups below.
  const std::string first = UnitCardsStorage::AddUnitCard(CharacterType::Sniper, 1, "")->key;
  const std::string second = UnitCardsStorage::AddUnitCard(CharacterType::Shotgun, 1, "")->key;
  EXPECT_EQ(Shown("SquadButton"), 1);
  Tap("SquadButton");
  // Opening the tab clears the badge on its button and marks only the first new card; the second
  // has to wait for the next visit.
  EXPECT_EQ((std::array{Shown("SquadButton"), Shown(first), Shown(second)}), (std::array{0, 1, 0}));

  Tap("GameButton");
  Tap("SquadButton");
  EXPECT_EQ((std::array{Shown(first), Shown(second)}), (std::array{0, 1}));
  Tap("Reserve/" + second);
  EXPECT_EQ(Shown(second), 0);
}

TEST_F(BadgesTest, ThreeOfAKindAreMarkedUnlessTheyHaveTheirLastRarity) {
  // "a", "b" and "c" are alike and can be merged, while "odd" has another rarity. That is why 3 of
  // the 4 cards are marked in the merge window.
  player.Run(
      R"(set CardsSavedInfos string [{"key":"a","characterType":1,"cardLevel":1,"isEquipped":true,"fieldPlaceIndex":0},{"key":"b","characterType":1,"cardLevel":1},{"key":"c","characterType":1,"cardLevel":1},{"key":"odd","characterType":1,"cardLevel":1,"cardRarity":2}])");
  OpenMenu(1);
  Tap("SquadButton");
  EXPECT_EQ((std::array{Shown("SquadButton"), Shown("Merge")}), (std::array{1, 1}));
  Tap("Merge");
  EXPECT_EQ(Shown("MergeWindow(Clone)"), 3);
  Tap("Cards/a");
  // The chosen card loses its badge, and the two that can complete the merge keep theirs.
  EXPECT_EQ(Shown("MergeWindow(Clone)"), 2);

  // The pointers lead to the stored cards, so this changes them in place. The window is closed
  // afterwards, and the badges must then reflect the new rarity.
  for (const CardPtr& card : UnitCardsStorage::UnitsCards()) {
    card->cardRarity = MergeUtility::GetMaxRarityTypeForType(SOLDIER);
  }
  Tap("Close");
  EXPECT_EQ(Shown("SquadButton") + Shown("Merge"), 0);
}

TEST_F(BadgesTest, ANewTowerIsMarkedOnceItsTabOpensAndUntilItIsTapped) {
  OpenMenu(1);
  EXPECT_EQ(Shown("TowersButton"), 0);
  OpenMenu(2);
  Tap("TowersButton");
  EXPECT_EQ((std::array{Shown("TowersButton"), Shown("MachineGunCard"), Shown("TeslaGunCard")}),
            (std::array{1, 1, 0}));
  Tap("MachineGunCard");
  EXPECT_EQ(Shown("MachineGunCard"), 0);

  // After the menu is opened anew the tapped tower stays unmarked, so the tap was remembered,
  // while the untouched watcher tower is marked.
  OpenMenu(2);
  Tap("TowersButton");
  EXPECT_EQ((std::array{Shown("MachineGunCard"), Shown("WatcherTowerCard")}), (std::array{0, 1}));
}

TEST_F(BadgesTest, ASpareSkillAndAPayableLevelMarkTheTowerAndItsButtons) {
  // Lists the towers as already looked at, so that badges for new towers do not mix with those for
  // skills and upgrades.
  player.Run("set WatchedTowerUnits string [1,2,3,4,5,6,7,8,9]");
  OpenMenu(2);
  const std::string skill = TowersSkills::GetAvailableAbilitiesForTowers(GUN).Keys().at(0);
  TowerSkillsStorage::AddSkill(skill, 1, "");
  Tap("TowersButton");
  EXPECT_EQ((std::array{Shown("MachineGunCard"), Shown("FirstSkill"), Shown("SecondSkill")}),
            (std::array{1, 1, 0}));
  // The only copy now sits on another tower, so it is no longer spare and the marks for it must
  // go.
  TowerSkillsStorage::EquipAbility(skill, TowerUnitType::WatcherTower, 0);
  EXPECT_EQ(Shown("TowersButton") + Shown("TowersMenu(Clone)"), 0);

  const UpgradedMultiplier& step = TowersInfoManager::FindTowerUpgrades(GUN)->upgradeMultipliers.at(1);
  // Exactly the cards for one step, which without the money must not bring a badge.
  TowerCardsStorage::AddCardsCount(GUN, step.cardsCount, "");
  EXPECT_EQ(Shown("TowersButton"), 0);
  Hold(step.price.currencyType, step.price.currencyValue);
  Tap("GameButton");
  Tap("TowersButton");
  EXPECT_EQ((std::array{Shown("TowersButton"), Shown("MachineGunCard"), Shown("Upgrade")}),
            (std::array{1, 1, 1}));
  // Cards and money covered one step only, so after it nothing payable remains and no badge may be
  // left.
  Tap("Upgrade");
  EXPECT_EQ(Shown("TowersButton") + Shown("TowersMenu(Clone)"), 0);
}

}  // namespace
}  // namespace game
