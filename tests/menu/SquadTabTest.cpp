/*
 * Drives the squad tab by touch: choosing, placing, upgrading, salvaging and merging cards, and
 * the adverts that pay for them. OpenSquad writes the cards as saved data and opens the tab on
 * them, so each test starts from a known list. Results are read from the saved list through
 * Stored, from the figures on the field through Place, and from the text of the pop-up. Several
 * tests raise an event directly or touch twice, because the handlers must refuse a request even
 * when a button no longer guards it.
 */
#include "combat/squad/FollowerPlayer.h"
#include "combat/squad/PlayerController.h"
#include "engine/ui/Ui.h"
#include "menu/MenuTest.h"
#include "menu/cards/CardInfoPopup.h"
#include "menu/cards/CardsPanel.h"
#include "menu/cards/ReusableButton.h"
#include "menu/cards/SprayingInfoPopUp.h"
#include "menu/cards/UnitCard.h"
#include "menu/data/SavedCountdowns.h"
#include "menu/merge/MergeCardsPanel.h"
#include "menu/merge/MergeUtility.h"
#include "menu/squad/CardVisualUnit.h"
#include "menu/squad/CardVisualUnitPlace.h"
#include "menu/squad/CardsVisualUnitsField.h"
#include "menu/squad/SquadMenuController.h"
#include "menu/squad/SquadMenuWindow.h"
#include "menu/widgets/BuyPackageButton.h"
#include "playtest/driver/Touches.h"
#include "shell/cards/UnitCardsStorage.h"
#include "shell/currency/CurrencyManager.h"
#include "shell/save/SaveManager.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using enum CharacterType;

// The stored place of a card that is not in the squad.
constexpr int RESERVE = CardSavedInfo::NO_PLACE;

// The fields of a saved card that these tests vary. The defaults give a common Soldier of level 1
// in the reserve, so a test names only what matters to it.
struct Card {
  // Also the name of the card's widget, which is how the tests tap it.
  std::string key;
  int place = RESERVE;
  CharacterType kind = Soldier;
  int level = 1;
  RarityType rarity = RarityType::Common;
};

class SquadTabTest : public MenuTest {
 protected:
  // Replaces all saved cards and the money, then restarts the menu, so a second call in one test
  // starts from the new list. A card counts as equipped when it has a place, even one that is
  // locked or does not exist, which some tests need.
  void OpenSquad(const std::vector<Card>& cards, int money = 0) {
    std::string json;
    for (const Card& card : cards) {
      json += fmt::format(
          R"({}{{"key":"{}","characterType":{},"cardLevel":{},"isEquipped":{},"fieldPlaceIndex":{},"cardRarity":{}}})",
          json.empty() ? "" : ",", card.key, static_cast<int>(card.kind), card.level, card.place != RESERVE,
          card.place, static_cast<int>(card.rarity));
    }
    player.Run(
        fmt::format("set CardsSavedInfos string [{}] \n set MoneyCurrencyCount int {} \n"
                    "set MetaTutorialStateIndex int -1 \n set IsTutorialCompleted int 1",
                    json, money));
    OpenMenu(1);
    Tap("SquadButton");
  }
  // The first tap selects the card, which brings up its Info button for the second.
  void OpenInfo(std::string_view key) {
    Tap(key);
    Tap(fmt::format("{}/Info", key));
  }
  /// Both touches land where the target was at the first, whatever has become of it.
  void DoubleTap(std::string_view target) {
    // Found once, before the first touch, because that touch may remove the target or put
    // something else under the finger.
    const Vec2 point = playtest::PointOf(player, target);
    playtest::TapAt(player, point);
    playtest::TapAt(player, point);
    player.Wait(1);
  }
  // A key that comes twice is chosen and then taken out again. The Cards prefix picks the widget
  // in the merge grid.
  void ChooseForMerge(const std::vector<std::string>& keys) {
    Tap("Merge");
    for (const std::string& key : keys) Tap("Cards/" + key);
  }

  static UnitCard& Widget(std::string_view key) { return *Ref(The<CardsPanel>().FindCard(key)); }
  // Counted from 0, while the names in the scene count from 1: Place(1) is touched as "Place 2".
  static CardVisualUnitPlace& Place(int index) { return *The<CardsVisualUnitsField>().Places().at(index); }
  static int Money() { return CurrencyManager::GetCurrency(CurrencyType::Money); }
  static int SoldierCards() { return UnitCardsStorage::GetUpgradesCardByType(Soldier); }
  // Finds a line of the open pop-up by name and returns the text of one of its labels, such as
  // Value or Gain.
  static std::string InPopUp(std::string_view line, std::string_view part) {
    return The<CardInfoPopup>().Object().FindDescendant(line)->Find(part)->GetComponent<Label>()->Text();
  }
  /// Each stored card as "key", or as "key@place" while it is equipped.
  static std::vector<std::string> Stored() {
    // Keeps the order of the saved list, so the tests check that order as well.
    std::vector<std::string> cards;
    for (const CardSavedInfo& card : SaveManager::CardsSavedInfos()) {
      cards.push_back(card.isEquipped ? fmt::format("{}@{}", card.key, card.fieldPlaceIndex) : card.key);
    }
    return cards;
  }
  // Names the children of the card's parent in their order, the card itself included.
  static std::vector<std::string> Siblings(const Component& card) {
    std::vector<std::string> names;
    for (const SceneObject* sibling : card.Object().Parent()->Children()) names.push_back(sibling->Name());
    return names;
  }
};

// The Rare Soldier leads by rarity, the Sniper follows by kind, and then the Soldiers go from
// level 99 down to 1. The two equal ones keep their stored order. The hero is equipped and the
// tank cannot be shown, so neither is in the row.
TEST_F(SquadTabTest, TheReserveIsSortedByRarityThenKindThenLevelAndSkipsWhatCannotBeShown) {
  OpenSquad({{"hero", 0},
             {"first"},
             {"second"},
             {"tank", RESERVE, Tank},
             {"trained", RESERVE, Soldier, 99},
             {"sniper", RESERVE, Sniper},
             {"rare", RESERVE, Soldier, 1, RarityType::Rare}});

  EXPECT_THAT(Siblings(Widget("rare")), ElementsAre("rare", "sniper", "trained", "first", "second"));
  // The index follows the stored list and not the sorted row: hero is 0 and first is 1.
  EXPECT_EQ(The<SquadMenuController>().GetUnitCardByIndex(1), &Widget("first"));
  EXPECT_EQ(UnitCardsStorage::GetCardSavedInfo("trained")->cardLevel, 99);
}

// An empty squad must be impossible. The only equipped card can hand its place to another, but it
// cannot leave by itself or be salvaged.
TEST_F(SquadTabTest, TheLastCardOfTheSquadCanBeReplacedButNeitherRemovedNorSalvaged) {
  OpenSquad({{"old", 0}, {"new"}});
  Tap("old");
  EXPECT_FALSE(Widget("old").EquipButton().GetButton().IsEnabled());
  // Goes past the disabled button, as does the salvage below, so it is the handlers themselves
  // that must refuse.
  The<CardsPanel>().OnUnitCardEquippedClicked.Raise(Widget("old"), true);
  SprayingInfoPopUp::OnSprayClicked.Raise(SprayUtility::Convert(Widget("old")));
  EXPECT_THAT(Stored(), ElementsAre("old@0", "new"));
  EXPECT_EQ(SoldierCards(), 0);
  Tap("old");

  Tap("new");
  Tap("new/Equip");
  // Placing a card on a taken place sends the card that stood there to the reserve.
  Tap("\"Place 1/Touch\"");
  EXPECT_THAT(Stored(), ElementsAre("old", "new@0"));

  // The lock that it had as the last of the squad is gone.
  Tap("old");
  Tap("old/Equip");
  player.Run("expect window PlacingCard");
}

// The figure on the field and the card in the panel are two views of one card: touching the figure
// selects both, and taking the card out removes the figure and the selection.
TEST_F(SquadTabTest, TappingAFigureOpensItsCardWhichCanThenLeaveTheSquad) {
  OpenSquad({{"stays", 0}, {"leaves", 1}});
  Tap("\"Place 2/Touch\"");
  EXPECT_TRUE(Place(1).IsSelected());
  Tap("leaves/Equip");

  EXPECT_THAT(Stored(), ElementsAre("stays@0", "leaves"));
  EXPECT_TRUE(Place(1).IsEmpty());
  EXPECT_FALSE(Place(1).IsSelected());
  EXPECT_EQ(FindAll<CardVisualUnit>().size(), 1u);
}

// After the return a touch on the free place must do nothing, since the placing ended with the
// tab.
TEST_F(SquadTabTest, LeavingTheTabStopsThePlacingAndKeepsTheFigures) {
  OpenSquad({{"hero", 0}, {"spare"}});
  const Ref<CardVisualUnit> figure = Place(0).CardVisualUnit();
  Tap("spare");
  Tap("spare/Equip");
  Tap("GameButton");
  player.Run("expect not window PlacingCard");

  Tap("SquadButton");
  Tap("\"Place 2/Touch\"");
  EXPECT_THAT(Stored(), ElementsAre("hero@0", "spare"));
  // Compared by address, so a figure built anew for the same card would not pass.
  EXPECT_EQ(Place(0).CardVisualUnit(), &*figure);
}

// The card already on place 0 keeps it, so the one from the locked place 4 gets place 1. With that
// the open places are full, and the card on the missing place 40 and the second one on place 0 go
// to the reserve.
TEST_F(SquadTabTest, CardsOnLockedMissingOrTakenPlacesMoveToAFreeOneOrLeaveTheSquad) {
  OpenSquad({{"locked", 4}, {"fine", 0}, {"missing", 40}, {"taken", 0}});
  EXPECT_THAT(Stored(), ElementsAre("locked@1", "fine@0", "missing", "taken"));
}

// With one open place the card from place 1 moves to place 0, and the card from place 2 finds no
// room.
TEST_F(SquadTabTest, WithoutSettingsOnlyTheFirstPlaceIsOpen) {
  player.Run("config locked_places_settings []");
  OpenSquad({{"moved", 1}, {"benched", 2}});
  EXPECT_THAT(Stored(), ElementsAre("moved@0", "benched"));
}

// At rank 3 the third place is open and the fifth still locked. The rank is stored, so the opening
// counts as shown.
TEST_F(SquadTabTest, APlaceOpensAtItsRankAndIsRememberedAsShown) {
  player.Run("set RankLevel int 3");
  OpenSquad({{"hero", 0}});
  EXPECT_FALSE(Place(2).IsLocked());
  EXPECT_TRUE(Place(4).IsLocked());
  EXPECT_EQ(SaveManager::LastOpeningPlaceRank(), 3);
}

// The place costs 1000. With 999 the request is refused; then 999 + 1001 = 2000 would pay for it
// twice, so the 1000 left after a double tap proves that the second touch bought nothing.
TEST_F(SquadTabTest, APlaceIsSoldOnceAndOnlyToWhoeverCanPay) {
  OpenSquad({{"hero", 0}}, 999);
  Place(3).OnUnlockButtonClicked.Raise(Place(3));
  EXPECT_TRUE(Place(3).IsLocked());

  CurrencyManager::AddCurrency(CurrencyType::Money, 1001, AddingType::PrefsAndUi);
  DoubleTap("Place 4/Signs/Buy");
  EXPECT_EQ(Money(), 1000);
  EXPECT_THAT(SaveManager::UnlockedByPricePlacesIndices(), ElementsAre(3));

  // Starts the menu again to show that the place was saved as open.
  OpenMenu(1);
  EXPECT_FALSE(Place(3).IsLocked());
}

// The step from level 1 costs 2 cards and 50 Money. The first case lacks one card, the second
// lacks one Money, and the third has plenty of both but is past the last level.
TEST_F(SquadTabTest, AnUpgradeThatIsShortOrPastTheLastLevelIsRefused) {
  struct Case {
    int level, cards, money;
  };
  for (const auto [level, cards, money] : {Case{1, 1, 50}, Case{1, 2, 49}, Case{20, 999, 99999}}) {
    player.Run(
        fmt::format(R"(set UpgradeCardsSavedInfo string {{"upgradeCardsCountByType":{{1:{}}}}})", cards));
    OpenSquad({{"hero", 0, Soldier, level}}, money);
    OpenInfo("hero");
    EXPECT_FALSE(The<CardInfoPopup>().IsUpgradeActive());

    // Sent although the button is inactive: the handler has to check the cost again and leave
    // level, cards and money as they were.
    CardInfoPopup::OnUpgradeButtonClicked.Raise(Widget("hero"));
    EXPECT_EQ(std::tuple(Widget("hero").CardLevel(), SoldierCards(), Money()),
              std::tuple(level, cards, money));
    // The next case writes its cards before OpenMenu would quit the game, so it is quit here.
    player.Quit();
  }
}

// Follows one upgrade from the pop-up into battle. It takes exactly the 2 cards and 50 Money there
// are, and the soldier in the level must have the health and damage that the pop-up showed.
TEST_F(SquadTabTest, TheNextLevelFieldsTheUpgradedSoldierWithTheNumbersOfHisCard) {
  OpenSquad({{"hero", 0}}, 50);
  UnitCardsStorage::AddUpgradeCards(Soldier, 2, "");
  OpenInfo("hero");
  DoubleTap("Cost/Upgrade");
  EXPECT_EQ(std::pair(SoldierCards(), Money()), std::pair(0, 0));
  // Read while the pop-up is open and kept as text, so the battle's values go through NumberText
  // to be compared.
  const std::pair shown(InPopUp("Health", "Value"), InPopUp("Damage", "Value"));
  Tap("Frame/Close");
  EXPECT_EQ(Place(0).CardVisualUnit()->Level(), 2);

  Tap("GameButton");
  player.Run("tap Play \n until 10 scene SampleScene \n until 10 standing 1");
  const FollowerPlayer& soldier = *The<PlayerController>().AllCharacters().at(0);
  EXPECT_EQ(soldier.Damage(), 11);
  EXPECT_EQ(std::pair(NumberText(soldier.MaxHealthPoints()), NumberText(soldier.Damage())), shown);
}

// The Shotgun's damage is the sum over its pellets, 40 at level 2 and 45 at the next. The chance
// is shown times a hundred, and its gain has no percent sign.
TEST_F(SquadTabTest, ThePopUpCountsEveryPelletAndShowsAChanceInPercent) {
  OpenSquad({{"hero", 0, Shotgun, 2}});
  OpenInfo("hero");
  EXPECT_EQ(InPopUp("Damage", "Value"), "40");
  EXPECT_EQ(InPopUp("Damage", "Gain"), "+5");
  EXPECT_EQ(InPopUp("Critical", "Value"), "5%");
  EXPECT_EQ(InPopUp("Critical", "Gain"), "+1");
}

// The refund is what the levels cost, 50 and then 120 Money with 2 and then 4 cards, plus 3 cards
// for the Soldier itself. That makes 170 Money and 9 cards, paid once although the salvage is
// confirmed twice and raised a third time.
TEST_F(SquadTabTest, SalvagePaysBackEveryLevelOnceAndClearsThePlace) {
  OpenSquad({{"stays", 0}, {"goes", 1, Soldier, 3}});
  OpenInfo("goes");
  // Taken before the salvage, because the widget it is made from is gone afterwards.
  const SprayUnitCard worth = SprayUtility::Convert(Widget("goes"));
  Tap("Salvage");
  DoubleTap("Confirm");
  SprayingInfoPopUp::OnSprayClicked.Raise(worth);

  EXPECT_EQ(Money(), 50 + 120);
  EXPECT_EQ(SoldierCards(), 3 + 2 + 4);
  EXPECT_THAT(Stored(), ElementsAre("stays@0"));
  EXPECT_TRUE(Place(1).IsEmpty());
}

// The second tap on high takes it out, so main, extra and low are merged. The main card keeps
// place 1 and takes the highest level of the three, which is low's 2.
TEST_F(SquadTabTest, AMergeHappensOnceAndKeepsTheMainCardsPlace) {
  OpenSquad({{"extra", 0}, {"main", 1}, {"high", RESERVE, Soldier, 7}, {"low", RESERVE, Soldier, 2}});
  ChooseForMerge({"main", "high", "high", "extra", "low"});
  DoubleTap("Confirm");

  EXPECT_THAT(Stored(), ElementsAre("high", "main@1"));
  // Not the level of the card that was taken out again.
  EXPECT_EQ(UnitCardsStorage::GetCardSavedInfo("main")->cardLevel, 2);
  // The two cards that were used up give 3 each; low's level is not paid back, as it lives on in
  // the main card.
  EXPECT_EQ(SoldierCards(), 3 + 3);

  Tap("Continue");
  Tap("Close");
  // The place of the used-up extra card is free again, and the main card's figure shows the new
  // level.
  EXPECT_TRUE(Place(0).IsEmpty());
  EXPECT_EQ(Place(1).CardVisualUnit()->Level(), 2);
}

// Without refund settings the worth of the used-up cards is unknown. This must be found out before
// a card is taken, so all three are still stored and the figure stays.
TEST_F(SquadTabTest, AMergeThatCannotBeValuedChangesNothing) {
  player.Run("config cards_spraying_by_type [] \n tolerate There is no CardsSprayingByType");
  OpenSquad({{"a", 0}, {"b"}, {"c"}});
  ChooseForMerge({"a", "b", "c"});
  Tap("Confirm");

  EXPECT_TRUE(player.HasLogged("There is no CardsSprayingByType"));
  EXPECT_THAT(Stored(), ElementsAre("a@0", "b", "c"));
  EXPECT_FALSE(Place(0).IsEmpty());
}

// The three equal Soldiers can be merged and come first. The lone Epic follows despite its higher
// rarity, and the Legendary has no next rarity to become.
TEST_F(SquadTabTest, TheMergeGridLeadsWithFullSetsAndLeavesOutTheLastRarity) {
  OpenSquad({{"epic", 0, Soldier, 1, RarityType::Epic},
             {"top", RESERVE, Soldier, 1, RarityType::Legendary},
             {"a"},
             {"b"},
             {"c"}});
  Tap("Merge");
  EXPECT_THAT(Siblings(*The<MergeCardsPanel>().MergeUnitCards().front()), ElementsAre("a", "b", "c", "epic"));
  // The kind's own ladder counts, which skips SuperRare.
  EXPECT_EQ(MergeUtility::GetNextRarity(Soldier, RarityType::Rare), RarityType::Epic);
}

// Adds a short, known setting for the reward buttons of the pop-up, and a way to watch adverts or
// leave them running.
class SquadRewardsTest : public SquadTabTest {
 protected:
  void OpenRewardButtons() {
    // Money pays 70 for each of two uses and the cards pay 5 for one, each with a rest of 600
    // seconds.
    player.Run(
        R"(config upgrade_pop_up_buttons_info {"isNeedShowPoUpButtons":true,)"
        R"("moneyButtonInfo":{"reuseAmount":2,"secondsToReuseAmountUpdate":600,"currencyAddAmount":70},)"
        R"("cardsButtonInfo":{"reuseAmount":1,"secondsToReuseAmountUpdate":600,"currencyAddAmount":5}})");
    OpenSquad({{"hero", 0}});
    OpenInfo("hero");
  }
  void Watch(std::string_view button) {
    // The advert's outcome is set before the tap that starts it.
    player.Run(fmt::format("advert complete \n tap {} \n wait 3", button));
  }
  /// Lets the advert that is on screen run to its end.
  void FinishAdvert() { player.Run("advert complete \n wait 10"); }
};

// Two uses give 2 * 70 = 140 Money and one gives 5 cards, enough for the 2 cards and 50 Money of
// the next level. The rest has to be stored as it begins, since the game is killed without a
// chance to save.
TEST_F(SquadRewardsTest, APopUpButtonRestsAfterItsUsesEvenIfTheGameIsKilled) {
  OpenRewardButtons();
  EXPECT_FALSE(The<SquadMenuWindow>().AdButton().Object().IsActive());
  Watch("AddCards");
  Watch("Rewards/AddMoney");
  Watch("Rewards/AddMoney");
  EXPECT_EQ(std::pair(Money(), SoldierCards()), std::pair(140, 5));
  EXPECT_TRUE(The<CardInfoPopup>().IsUpgradeActive());

  // Leaves the last 20 of the 600 seconds, so the button is still locked after the restart and
  // opens during the wait below.
  player.Run("kill \n clock 580");
  OpenRewardButtons();
  EXPECT_TRUE(The<UpgradePopUpCurrencyButton>().IsLocked());
  player.Wait(20);
  EXPECT_FALSE(The<UpgradePopUpCurrencyButton>().IsLocked());
  // Both uses are back at once.
  EXPECT_EQ(InPopUp("AddMoney", "Uses/Text"), "2");
}

// The pop-up is hidden while the advert plays, so neither the payment nor the count of uses may
// depend on it.
TEST_F(SquadRewardsTest, AnAdvertThatOutlivesItsPopUpStillPaysAndCounts) {
  OpenRewardButtons();
  The<UpgradePopUpCardsButton>().Click();
  The<CardInfoPopup>().Hide(/*isImmediate=*/true);
  FinishAdvert();

  EXPECT_EQ(SoldierCards(), 5);
  EXPECT_TRUE(SaveManager::UpgradeCardsPopUpCardData().isCountdown);
}

// A skipped advert pays nothing. One that is watched to its end pays 200 even though the tab was
// left meanwhile, and the button is found resting on the return.
TEST_F(SquadRewardsTest, AnAdvertThatOutlivesTheTabStillPaysAndASkippedOneDoesNot) {
  OpenSquad({{"hero", 0}});
  player.Run("advert skip \n tap Sheet/AddMoney \n wait 3");
  EXPECT_EQ(Money(), 0);

  The<SquadMenuWindow>().AdButtonOnClicked.Raise();
  The<SquadMenuController>().Exit();
  FinishAdvert();
  EXPECT_EQ(Money(), 200);
  The<SquadMenuController>().Enter();
  EXPECT_TRUE(The<SquadMenuWindow>().AdButton().IsLocked());
}

// The level is limited for display only. Quitting must store the 77 again and not the level that
// was shown.
TEST_F(SquadTabTest, ACardBeyondItsTableIsShownWithoutRewritingItsLevel) {
  OpenSquad({{"hero", 0, Soldier, 77}, {"spare"}});
  OpenInfo("hero");
  player.Run("quit \n expect store CardsSavedInfos contains cardLevel:77");
}

// Each entry pairs one faulty setting with the problem it must raise. In the first, for example,
// the levels 1, 2 and 4 leave out 3.
TEST_F(SquadTabTest, TheContentCheckFindsEachGapInTheSquadTables) {
  const std::pair<std::string_view, std::string_view> gaps[] = {
      {R"(cards_upgrades_by_type {"Soldier":{"cardUpgradesByLevel":{"1":{},"2":{"upgradeCardsNeeded":2},"4":{}}}})",
       "the levels of Soldier must run from 1 to at least 15"},
      {R"(cards_upgrades_by_type {"Soldier":{"cardUpgradesByLevel":{"1":{"upgradeCardsNeeded":1}}}})",
       "level 1 of Soldier must cost no cards"},
      {R"(cards_spraying_by_type [{"characterType":1,"cardsRefunds":[{"rarity":1,"refund":3}]}])",
       "Soldier has no refund for Rare"},
      {R"(locked_character_by_rank {"Soldier":1})", "no rank unlocks Sniper"},
      {R"(locked_character_by_rank {"Soldier":1,"Shotgun":3,"Sniper":3,"GrenadeThrower":3})",
       "rank 3 unlocks more than 3 things"},
      {R"(locked_places_settings [{"neededRank":1},{"neededRank":2}])",
       "the first two places of the squad field must open at rank 1"},
  };
  for (const auto& [config, problem] : gaps) {
    SCOPED_TRACE(config);
    // A driver of its own for each setting, so that one faulty table cannot hide or cause the
    // problem of the next.
    playtest::Driver game;
    game.Run(fmt::format("config {} \n start SquadScene \n wait 1", config));
    Validator validator;
    for (const ContentCheck* check : ContentCheck::All()) {
      // Runs this one check by its name, as other checks have nothing to say about the squad.
      if (check->name == "squad tables") check->check(validator);
    }
    // One setting may raise further problems, so the list need only contain the expected one.
    EXPECT_THAT(validator.problems, ::testing::Contains(problem));
    // TearDown finishes only the fixture's player, so this driver is finished here.
    game.Finish();
  }
}

}  // namespace
}  // namespace game
