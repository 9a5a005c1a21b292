/*
 * Drives the towers tab with taps and scripted commands, and compares what it shows with the
 * upgrade table and with what the card and skill storages hold. The tests put levels, cards, money
 * and skills into static storages first and open the tab afterwards, so the tab starts from known
 * state. Where a disabled button would hide the logic behind it, they raise the window's event
 * directly. The last test goes on into a level, to compare the built tower with the figures read
 * from the tab.
 */
#include "battlefield/holograms/VisualObject.h"
#include "battlefield/places/UpgradedTowerController.h"
#include "battlefield/upgrades/TowersInfoManager.h"
#include "combat/components/CharacterSkillsComponent.h"
#include "combat/skills/BaseSkillSettings.h"
#include "combat/units/BaseCharacter.h"
#include "engine/ui/Ui.h"
#include "menu/MenuTest.h"
#include "menu/towers/SkillUiElement.h"
#include "menu/towers/TowerButtons.h"
#include "menu/towers/TowerParametersPanel.h"
#include "menu/towers/TowersMenuWindow.h"
#include "shell/cards/TowerStorages.h"
#include "shell/cards/UpgradeTables.h"
#include "shell/flow/ProgressManager.h"
#include "shell/save/SaveManager.h"

namespace game {
namespace {

constexpr TowerUnitType GUN = TowerUnitType::MachineGun;

class TowersTabTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    OpenMenu(2);
  }

  // The machine gun must have an entry in the table, since the pointer that the lookup returns is
  // dereferenced at once.
  static const TowerUpgrades& Table() { return *TowersInfoManager::FindTowerUpgrades(GUN); }
  static int Level() { return TowerCardsStorage::GetTowerCardInfo(GUN)->levelNumber; }
  // Sets both amounts outright instead of adding to them, so repeated calls within one test don't
  // pile up.
  static void Hold(int cards, int money) {
    TowerCardsStorage::GetTowerCardInfo(GUN)->cardsCount = cards;
    SaveManager::SetCurrency(CurrencyType::Money, money);
  }
  static bool CanPressUpgrade() { return The<TowersMenuWindow>().UpgradeButton().GetButton().IsEnabled(); }
  // Slots count from 0: the FirstSkill button fills slot 0 and SecondSkill fills slot 1.
  static std::string SkillIn(int slot, TowerUnitType tower = GUN) {
    return TowerSkillsStorage::GetEquippedAbilityForTower(tower, slot);
  }
};

TEST_F(TowersTabTest, AnUpgradeThatIsOneShortIsRefusedByTheButtonAndByTheController) {
  // The table has one entry for each level, so a tower at level 1 pays the price in entry 1 to
  // reach level 2.
  const UpgradedMultiplier& step = Table().upgradeMultipliers[1];
  // Each pair lacks just one thing, so neither condition can hide behind the other. For a step of
  // 5 cards and 100 money they would be (4, 100) and (5, 99).
  for (const auto& [cards, money] : {std::pair{step.cardsCount - 1, step.price.currencyValue},
                                     {step.cardsCount, step.price.currencyValue - 1}}) {
    Hold(cards, money);
    Tap("TowersButton");
    // Closing the details shows the button again, which must not unlock it.
    Tap("More");
    Tap("Less");
    EXPECT_FALSE(CanPressUpgrade());

    // The event goes round the disabled button, so here the handler itself has to refuse. Checking
    // the money as well catches a charge made without an upgrade.
    The<TowersMenuWindow>().OnUpgradeClicked.Raise(GUN);
    EXPECT_EQ(Level(), 1);
    EXPECT_EQ(SaveManager::GetCurrency(CurrencyType::Money), money);
    // Leaves the tab, so that the next round opens it again with the other pair of amounts.
    Tap("GameButton");
  }
}

TEST_F(TowersTabTest, TheLastLevelHasNoPriceAndNoUpgrade) {
  const int lastLevel = static_cast<int>(Table().upgradeMultipliers.size());
  // The second argument is added to the level: starting at 1, a table of 10 entries needs 9 more
  // to reach level 10.
  TowerCardsStorage::ChangeUpgradeLevel(GUN, lastLevel - 1);
  // With this much in hand, being at the last level is the only reason left for refusing.
  Hold(9999, 999999);
  for (const char* target : {"TowersButton", "Upgrade", "More", "Less"}) Tap(target);
  player.Run("expect visible text:fully upgraded");
  EXPECT_FALSE(CanPressUpgrade());

  The<TowersMenuWindow>().OnUpgradeClicked.Raise(GUN);
  EXPECT_EQ(Level(), lastLevel);

  // The state of a fully upgraded tower must not stick to the window when another card is chosen.
  Tap("PillBoxCard");
  player.Run("expect not visible text:fully upgraded \n expect visible Upgrade");
}

TEST_F(TowersTabTest, EveryTowerShowsOneModelAndItsNumbersAtEveryStar) {
  OpenMenu(4);
  Tap("TowersButton");
  for (const TowerUnitType tower : TowersInfoManager::AllAvailableTowersNonCached()) {
    // The barracks shows the numbers of its soldiers, not those of its table.
    if (tower == TowerUnitType::SoldierBarrack) continue;
    The<TowersMenuWindow>().OnCardClicked.Raise(tower);
    const auto& byStars = TowersInfoManager::FindTowerUpgrades(tower)->parametersByStars;
    // Star 1 is at index 0 and star 3 at index 2. The towers tried here need a Health entry,
    // because the iterator is dereferenced without a comparison to the end.
    const auto expectHealthAt = [&](int stars) {
      const auto& values = byStars.at(stars - 1).parameters;
      const auto health = std::ranges::find(values, CharacterParameterType::Health,
                                            &UpgradedParameterInfo::characterParameterType);
      player.Run(fmt::format("expect visible text:{}", health->GetResultValue()));
    };
    player.Wait(0.5f);
    expectHealthAt(1);
    Tap("ThreeStars");
    expectHealthAt(3);
    // A model left behind by the previous tower would make this 2 on the second round.
    EXPECT_EQ(FindAll<VisualObject>().size(), 1u) << NameOf(tower);
  }
  // Coming back to the tab selects the machine gun again, whichever tower the loop chose last.
  Tap("GameButton");
  Tap("TowersButton");
  player.Run("expect visible text:machine gun");
}

TEST_F(TowersTabTest, WhatIsStillLockedSaysHowItOpens) {
  Tap("TowersButton");
  player.Run(fmt::format("expect visible text:reach level {}", Table().levelNumberForSecondAbility));
  Tap("SecondSkill");
  player.Run("expect not window ChooseAbility \n drag PillBoxCard -500 0 \n wait 1");
  Tap("HowitzerCannonCard");
  // The machine gun's name is still there, so tapping a locked card explains the lock without
  // changing the selection.
  player.Run("expect visible text:complete location 3 \n expect visible text:machine gun");
}

TEST_F(TowersTabTest, ASkillFillsAsManySlotsAsThePlayerOwnsCopies) {
  // Added to the starting level of 1, this ends one level above the threshold, so both slots are
  // open.
  TowerCardsStorage::ChangeUpgradeLevel(GUN, Table().levelNumberForSecondAbility);
  TowerSkillsStorage::AddSkill("freezing", 2, "");
  for (const char* target : {"TowersButton", "FirstSkill"}) Tap(target);
  player.Run("expect visible text:x2");
  // The player owns no copy of this skill, so the tap must leave the slot empty.
  Tap("explosive");
  EXPECT_EQ(SkillIn(0), "");
  EXPECT_EQ(The<SkillUiElement>().Key(), "freezing") << "what can be had is listed first";
  for (const char* target : {"freezing", "Close", "SecondSkill", "freezing", "Close"}) Tap(target);
  EXPECT_EQ(SkillIn(0), "freezing");
  EXPECT_EQ(SkillIn(1), "freezing");

  // Both copies now sit on the machine gun, so a third slot gets nothing even though it belongs to
  // another tower.
  for (const char* target : {"PillBoxCard", "FirstSkill", "freezing"}) Tap(target);
  EXPECT_EQ(SkillIn(0, TowerUnitType::PillBox), "");

  // Pressing the skill that is in the slot takes it off, which frees that copy.
  for (const char* target : {"Close", "MachineGunCard", "FirstSkill", "freezing", "Close"}) Tap(target);
  EXPECT_EQ(SkillIn(0), "");
  EXPECT_EQ(SkillIn(1), "freezing");
  // Of the two copies one is still in slot 1 of the machine gun, which leaves one for this tower.
  for (const char* target : {"PillBoxCard", "FirstSkill", "freezing"}) Tap(target);
  EXPECT_EQ(SkillIn(0, TowerUnitType::PillBox), "freezing");
}

TEST_F(TowersTabTest, TheNextLevelBuildsTheTowerWithTheDamageAndTheSkillThatTheTabShowed) {
  Hold(9999, 999999);
  TowerSkillsStorage::AddSkill("poison", 1, "");
  for (const char* target : {"TowersButton", "Upgrade", "Upgrade", "FirstSkill", "poison", "Close"})
    Tap(target);
  // Read after both upgrades and before the tab is left, so the text belongs to the level that the
  // tower will be built with.
  const std::string shownDamage =
      The<TowerParametersPanel>().Object().FindDescendant("Value")->GetComponent<Label>()->Text();

  ProgressManager::SetLastCompletedLevel(0);
  SaveManager::SetLevelTutorialCompleted(true);
  for (const char* target : {"GameButton", "Play"}) Tap(target);
  player.Run("until 5 scene SampleScene \n until 15 unlocked");
  UpgradedTowerController& place = The<UpgradedTowerController>();
  place.SpawnUnit(false);
  player.Wait(2);

  const auto& tower = dynamic_cast<BaseCharacter&>(*place.SpawnedUnit());
  // Shows that the upgrades count at all; the comparison below would also hold if the tab and the
  // tower both ignored them.
  EXPECT_GT(tower.Damage(), tower.BaseBulletDamage());
  // The tab rounds damage up, so 12.3 would be shown as 13.
  EXPECT_EQ(NumberText(std::ceil(tower.Damage())), shownDamage);
  const auto& skills = tower.GetComponent<CharacterSkillsComponent>()->AppliedSkillSettings();
  // Stops the test on an empty list, on which front() must not be called.
  ASSERT_EQ(skills.size(), 1u);
  EXPECT_EQ(skills.front().Get(), TowersSkills::GetAbilityByKey("poison"));
}

}  // namespace
}  // namespace game
