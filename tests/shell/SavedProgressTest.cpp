/*
 * Checks what a player's progress looks like in the store and how it is read back when it is
 * absent, old or damaged. Storages for unit cards, towers and skills keep records in memory above
 * SaveManager, which reads and writes the raw keys. Tests that plant raw text must therefore do so
 * before the first read, or drop the caches. Missing values quietly become defaults, damaged ones
 * do so with one warning each, and a wipe has to empty the memory along with the store.
 */
#include "engine/storage/Store.h"
#include "level/data/LevelSavedInfo.h"
#include "menu/data/PackageType.h"
#include "shell/ShellTest.h"
#include "shell/cards/TowerStorages.h"
#include "shell/cards/UnitCardsStorage.h"
#include "shell/data/CharacterParameters.h"
#include "shell/flow/ProgressManager.h"
#include "shell/save/SaveManager.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::SizeIs;

using SavedProgressTest = ShellTest;

TEST_F(SavedProgressTest, ANewPlayerHasOneEquippedSoldierAndNothingIsReported) {
  EXPECT_EQ(ProgressManager::CurrentLevelNumber(), 1);
  EXPECT_EQ(SaveManager::RankLevel(), 1);
  EXPECT_TRUE(SaveManager::IsLandFromHelicopter());
  // Saving writes out the default squad, so its stored form can be compared. Absent keys are
  // normal for a new player and must leave no warning.
  UnitCardsStorage::SaveUnitsCards();
  EXPECT_EQ(Store::GetString("CardsSavedInfos"),
            R"([{"characterType":1,"cardLevel":1,"key":"FIRST_SOLDIER_KEY","isEquipped":true,)"
            R"("fieldPlaceIndex":0,"cardRarity":1}])");
  EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(SavedProgressTest, TheCollectionIsStoredInItsFixedFormAndSurvivesARestart) {
  UnitCardsStorage::AddUpgradeCards(CharacterType::Shotgun, 4, "");
  const std::string sniper = UnitCardsStorage::AddUnitCard(CharacterType::Sniper, 2, "")->key;
  TowerCardsStorage::AddCardsCount(TowerUnitType::MachineGun, 5, "");
  TowerCardsStorage::ChangeUpgradeLevel(TowerUnitType::MachineGun, 2);
  // The skill was never added, yet equipping it gives a record with a count of 1.
  TowerSkillsStorage::EquipAbility("poison", TowerUnitType::PillBox, 1);
  SaveManager::SetCharacterUpgradeInfo(CharacterType::RobotSolder, {});
  // Restarting makes the later reads come from the store and not from records still in memory.
  Restart();

  // Comparing exact text pins the numbers of the kinds, the order of the fields and the unquoted
  // keys. Changing any of them would make saves already written read differently.
  EXPECT_EQ(Store::GetString("UpgradeCardsSavedInfo"), R"({"upgradeCardsCountByType":{3:4}})");
  EXPECT_EQ(Store::GetString("TowersSavedInfo"), R"({1:{"levelNumber":2,"cardsCount":5}})");
  EXPECT_EQ(Store::GetString("TowersSkillsSavedInfo"),
            R"([{"key":"poison","count":1,"equippedTower":[{"unitType":3,"placeIndex":1}]}])");
  EXPECT_EQ(Store::GetString("UnitUpgradeLevelRobotSolder"), R"({"upgradeLevelNumber":0})");
  // A card's key is its kind, the date and time of its making, and a number.
  EXPECT_THAT(sniper, MatchesRegex(R"(Sniper\|[0-9]{2}/[0-9]{2}/[0-9]{4} [0-9:]{8}\|1)"));
  EXPECT_EQ(UnitCardsStorage::GetCardSavedInfo(sniper)->cardLevel, 2);
  EXPECT_EQ(TowerSkillsStorage::GetEquippedAbilityForTower(TowerUnitType::PillBox, 1), "poison");
}

TEST_F(SavedProgressTest, MoneyOfAnEarlyBuildMovesToItsNewKey) {
  Store::SetInt("Money", 250);
  // The read itself does the move: it finds the old key, writes the amount under the new one and
  // deletes the old, so the sum cannot be counted twice.
  EXPECT_EQ(SaveManager::GetCurrency(CurrencyType::Money), 250);
  EXPECT_EQ(Store::GetInt("MoneyCurrencyCount"), 250);
  EXPECT_FALSE(Store::HasKey("Money"));
}

TEST_F(SavedProgressTest, DamagedValuesReadAsDefaultsAndAreReportedOnce) {
  // Each key is damaged in its own way. The largest int leaves no room for a next level, text and
  // a fraction stand where whole numbers belong, and one bad field, waveIndex -4, costs the saved
  // level its valid name too.
  Store::SetInt("last_completed_level", std::numeric_limits<int>::max());
  Store::SetString("RankLevel", "seven");
  Store::SetFloat("GoldCurrencyCount", 2.5f);
  Store::SetString("SavedLevelInfo", R"({"levelName":"level_1","waveIndex":-4})");
  Store::SetString("TowersSavedInfo", "{{{");
  Store::SetString("SpecialPackDateTimerStart", "noon");

  // The second pass must give the same defaults without adding warnings. Those expected below
  // stand in the order of these reads.
  for (int read = 0; read < 2; read++) {
    EXPECT_EQ(ProgressManager::CurrentLevelNumber(), 1);
    EXPECT_EQ(SaveManager::RankLevel(), 1);
    EXPECT_EQ(SaveManager::GetCurrency(CurrencyType::Gold), 0);
    EXPECT_EQ(SaveManager::LevelSavedInfo().levelName, "");
    EXPECT_TRUE(SaveManager::TowersInfo().empty());
    EXPECT_EQ(SaveManager::SpecialPackDateTimerStart(), DateTime{});
  }
  EXPECT_THAT(TakeWarnings(),
              ElementsAre(HasSubstr("last_completed_level"), HasSubstr("RankLevel"),
                          HasSubstr("GoldCurrencyCount"), HasSubstr("SavedLevelInfo"),
                          HasSubstr("TowersSavedInfo"), HasSubstr("SpecialPackDateTimerStart")));
}

TEST_F(SavedProgressTest, ADamagedCardListKeepsItsGoodCardsAndAlwaysFieldsASquad) {
  const std::string sniper = R"({"characterType":2,"cardLevel":3,"key":"s","cardRarity":0})";
  // An unknown kind, 77, is dropped without losing the sniper beside it. A list with no usable
  // card, or something that is no list, falls back to the first soldier.
  const std::pair<std::string, std::string> cases[] = {
      {R"([{"characterType":77,"cardLevel":1,"key":"x"},)" + sniper + "]", "s"},
      {"[1,2]", "FIRST_SOLDIER_KEY"},
      {"[]", "FIRST_SOLDIER_KEY"},
      {R"({"wave":1})", "FIRST_SOLDIER_KEY"}};
  for (const auto& [stored, survivor] : cases) {
    SCOPED_TRACE(stored);
    Store::SetString("CardsSavedInfos", stored);
    // The cards of the previous case are still in memory and would hide the text just stored.
    UnitCardsStorage::DropCaches();
    ASSERT_THAT(UnitCardsStorage::UnitsCards(), SizeIs(1));
    const CardSavedInfo& card = *UnitCardsStorage::UnitsCards().front();
    EXPECT_EQ(card.key, survivor);
    // The sniper's record does not say it is equipped, but as the only card it has to be, or the
    // squad would be empty. Its rarity of 0 is raised to Common.
    EXPECT_TRUE(card.isEquipped);
    EXPECT_EQ(card.cardRarity, RarityType::Common);
  }
}

TEST_F(SavedProgressTest, AFreePackagesWaitStartsAtTheFirstReadEvenOverGarbage) {
  Store::SetString("FreePackageLastOpenTimeGold", "?!");
  // Regular has no stored time and Gold has an unreadable one. Either way the first read stores
  // the present moment; if it did not, the second read, 60 seconds on, would give a later start
  // and the wait would never end.
  for (const PackageType package : {PackageType::Regular, PackageType::Gold}) {
    const DateTime start = SaveManager::GetFreePackageLastOpenTime(package);
    EXPECT_EQ(start, WallClock::Now());
    WallClock::Advance(TimeSpan::FromSeconds(60));
    EXPECT_EQ(SaveManager::GetFreePackageLastOpenTime(package), start);
  }
}

TEST_F(SavedProgressTest, CardKeysStayUniqueWhenCardsComeAndGoWithinASecond) {
  // The clock stands still here, so only the number can tell the keys apart. Numbering by how many
  // cards there are would fail: after one is removed, the next would get the number of the second
  // again.
  const CardPtr first = UnitCardsStorage::AddUnitCard(CharacterType::Sniper, 1, "");
  const CardPtr second = UnitCardsStorage::AddUnitCard(CharacterType::Sniper, 1, "");
  EXPECT_TRUE(UnitCardsStorage::RemoveCardSavedInfo(first->key));
  EXPECT_FALSE(UnitCardsStorage::RemoveCardSavedInfo(first->key));
  EXPECT_NE(UnitCardsStorage::AddUnitCard(CharacterType::Sniper, 1, "")->key, second->key);
}

TEST_F(SavedProgressTest, AMissingCardIsCreatedOnlyForAKeyThatNamesAKind) {
  // This lookup comes before the card exists and must not create it. None and SOME_KEY name no
  // kind, so even permission to create gives nothing.
  EXPECT_FALSE(UnitCardsStorage::GetCardSavedInfo("sniper|old", false));
  EXPECT_FALSE(UnitCardsStorage::GetCardSavedInfo("None|old", true));
  EXPECT_FALSE(UnitCardsStorage::GetCardSavedInfo("SOME_KEY", true));
  // The kind is matched without regard to case. The two cards counted next are the first soldier
  // and this one, so the failed lookups left nothing behind.
  EXPECT_EQ(UnitCardsStorage::GetCardSavedInfo("sniper|old", true)->characterType, CharacterType::Sniper);
  EXPECT_THAT(SaveManager::CardsSavedInfos(), SizeIs(2));
}

TEST_F(SavedProgressTest, ATowerRecordThatIsHeldSeesLaterChangesButAPeekStoresNothing) {
  // Passing false gives a default record at level 1 without saving it.
  EXPECT_EQ(TowerCardsStorage::GetTowerCardInfo(TowerUnitType::TeslaGun, false)->levelNumber, 1);
  EXPECT_FALSE(Store::HasKey("TowersSavedInfo"));

  const auto held = TowerCardsStorage::GetTowerCardInfo(TowerUnitType::TeslaGun);
  // Adding another tower first makes the collection grow while the record is held; the holder must
  // still see the 3 cards added afterwards.
  TowerCardsStorage::AddCardsCount(TowerUnitType::PillBox, 1, "");
  TowerCardsStorage::AddCardsCount(TowerUnitType::TeslaGun, 3, "");
  EXPECT_EQ(held->cardsCount, 3);
}

TEST_F(SavedProgressTest, AWipeLeavesNothingForTheStoragesToWriteBack) {
  UnitCardsStorage::AddUnitCard(CharacterType::Sniper, 1, "");
  TowerCardsStorage::AddCardsCount(TowerUnitType::PillBox, 9, "");
  TowerSkillsStorage::AddSkill("poison", 2, "");
  // Clearing the store alone would not be enough: a storage that kept its records would write them
  // back at its next save.
  SaveManager::Clear();
  EXPECT_FALSE(UnitCardsStorage::HasAnyUnitCard(CharacterType::Sniper));
  EXPECT_TRUE(TowerCardsStorage::TowerUnitInfos().empty());
  EXPECT_EQ(TowerSkillsStorage::GetSkillsCountByKey("poison"), 0);
}

}  // namespace
}  // namespace game
