/*
 * Checks what a package draws when it is opened, what reaches the player from it, and how waiting
 * frees openings. Tests that need a package either write a small one with Define, whose chances
 * are 0 or 1 so that luck plays no part, or take a real one with Shipped. Draws are read from the
 * Opening that OpenPackage returns, while grants go through PackageRewards or PackageReward and
 * are read back from the card storages, the currency and the reported events. Rank, last completed
 * level and clock are shared state that decides what may drop, so the tests set them before they
 * open or look.
 */
#include "battlefield/upgrades/TowersInfoManager.h"
#include "foundation/storage/CustomPlayerPrefs.h"
#include "menu/cards/ReusableButton.h"
#include "menu/data/SavedCountdowns.h"
#include "menu/packages/PackageObject.h"
#include "menu/packages/PackageRewards.h"
#include "menu/packages/RewardDroppingCalculator.h"
#include "menu/shop/DailyRewardPanel.h"
#include "shell/ShellTest.h"
#include "shell/cards/TowerStorages.h"
#include "shell/cards/UnitCardsStorage.h"
#include "shell/cards/UpgradeTables.h"
#include "shell/config/AbTestController.h"
#include "shell/currency/CurrencyManager.h"
#include "shell/flow/ProgressManager.h"
#include "shell/save/SaveManager.h"

namespace game {
namespace {

using Calculator = RewardDroppingCalculator;
using Kind = PackageRewardType;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class PackageTest : public ShellTest {
 protected:
  // The package gets the type Gold whatever the YAML holds, so its saved record lies under the key
  // Gold, which a test can write beforehand.
  PackageObject Define(const std::string& yaml) {
    WriteContent("Package.yaml", yaml);
    return {PackageType::Gold, Content::Read<PackageObjectInfo>(Content::Data("Package.yaml"))};
  }
  // Takes the game's own settings for that type, so a test built on it also holds the real tables
  // to what it expects.
  static PackageObject Shipped(PackageType type) {
    return {type, AbTestController::ShopPackagesInfos().At(type)};
  }
  // Moves the wall clock at once instead of waiting; a negative number sets it back.
  static void Pass(double seconds) { WallClock::Advance(TimeSpan::FromSeconds(seconds)); }
};

// Kept outside the RewardAllowance that counts in it, since the allowance is given only the
// address.
Global<int> usesSpent;

// Counts rewards, not amounts: one reward of four cards counts once.
int CountOf(Kind kind, const PackageObject::Opening& opening) {
  return static_cast<int>(std::ranges::count(opening.rewards, kind, &RewardInfo::packageRewardType));
}

// The tables give a fixed mark each, so the marks name the table that was used. The guarantee
// falls on openings 4 and 8 and gives 9, even at 4, where a concrete table is also set. Opening 2
// has its concrete table. The rest take the last table whose opensCount they have reached: 1 for
// openings 1, 3 and 5, and 6 for openings 6 and 7.
TEST_F(PackageTest, AnOpeningUsesTheGuaranteedTableThenItsOwnThenTheLastOneReached) {
  // The doubled braces come out single, so table(9) is a list with one certain reward whose count
  // is 9.
  const auto table = [](int mark) {
    return fmt::format("[{{chance: 1, rewardInfo: {{minMaxCount: {}}}}}]", mark);
  };
  PackageObject package = Define(fmt::format(
      R"({{isVisibleInShop: false, hasGuaranteedReward: true, openingsCountForReward: 4, guaranteedRewardList: {0},
      packageRewardInfoOnConcreteOpening: [{{opensCount: 2, rewardInfoList: {1}}}, {{opensCount: 4, rewardInfoList: {1}}}],
      packageRewardInfoByOpensCount: [{{opensCount: 1, rewardInfoList: {2}}}, {{opensCount: 6, rewardInfoList: {3}}}]}})",
      table(9), table(2), table(1), table(6)));

  std::vector<int> marks;
  for (int i = 0; i < 8; i++) marks.push_back(package.OpenPackage(false).rewards.at(0).minMaxCount.minValue);

  EXPECT_THAT(marks, ElementsAre(1, 2, 1, 9, 1, 6, 6, 9));
}

// Draws from the real table are random, so their shares are compared with the configured chances
// within 0.03. Over 3000 independent draws the standard deviation of a share is at most about
// 0.009, which leaves room for chance but not for a wrong table.
TEST_F(PackageTest, ManyOpeningsKeepToTheTablesChancesAndToTheGuarantee) {
  constexpr int OPENINGS = 3000;
  // Set before the first opening, because the progress decides which rewards can drop.
  ProgressManager::SetLastCompletedLevel(10);
  PackageObject package = Shipped(PackageType::Gold);
  const auto& ordinaryTable = package.Info().packageRewardInfoByOpensCount.at(0).rewardInfoList.rewardInfos;
  const auto chanceOf = [&](Kind kind) {
    return std::ranges::find(ordinaryTable, kind,
                             [](auto& entry) { return entry.rewardInfo.packageRewardType; })
        ->chance;
  };

  float ordinary = 0, units = 0, unforced = 0, skills = 0;
  int sinceUnit = 0, longestWait = 0;
  for (int i = 0; i < OPENINGS; i++) {
    const PackageObject::Opening opening = package.OpenPackage(false);
    ASSERT_EQ(CountOf(Kind::CharacterUpgrade, opening), 3);
    // The counter is raised before the check, so it holds the number of this opening since the
    // last unit, counted from 1.
    longestWait = std::max(longestWait, ++sinceUnit);
    // Any unit restarts the wait, also one from the ordinary table, so a guarantee is due only
    // after a full run without one.
    ASSERT_EQ(opening.isGuaranteedReward, sinceUnit == package.Info().openingsCountForReward);
    if (CountOf(Kind::Character, opening) > 0) sinceUnit = 0;
    // Guaranteed openings would push the share of units above the table's chance, so they are left
    // out of it.
    if (!opening.isGuaranteedReward) {
      ordinary++;
      units += static_cast<float>(CountOf(Kind::Character, opening));
    }
    // In the same way a hidden reward is forced rather than drawn, and would spoil the share of
    // skills.
    if (!opening.isHiddenReward) {
      unforced++;
      skills += static_cast<float>(CountOf(Kind::TowerSkill, opening));
    }
  }

  // Equality proves two things: the guarantee was reached at least once in the run, and no wait
  // went past it.
  EXPECT_EQ(longestWait, package.Info().openingsCountForReward);
  EXPECT_NEAR(units / ordinary, chanceOf(Kind::Character), 0.03);
  EXPECT_NEAR(skills / unforced, chanceOf(Kind::TowerSkill), 0.03);
}

// No unit comes at openings 2 or 3, though both numbers are asked for by a hidden Character,
// because none has dropped yet. The table of opening 4 drops the first. From there the entry that
// restarts its counter brings the next at 4 + 3 = 7 and 7 + 3 = 10. The table of opening 10 is
// empty, so that unit can come only from the hidden reward.
TEST_F(PackageTest, AHiddenRewardIsForcedOnlyAfterItFirstDroppedEvenIfItsCounterWasNotStored) {
  PackageObject package = Define(R"({isVisibleInShop: false,
      hiddenRewardList: [{packageRewardType: Character, openingsForHiddenReward: 2},
          {packageRewardType: TowerSkill, openingsForHiddenReward: 2},
          {packageRewardType: Character, openingsForHiddenReward: 3, resetHiddenCounterAfterGettingReward: true}],
      packageRewardInfoOnConcreteOpening: [
          {opensCount: 4, rewardInfoList: [{chance: 1, rewardInfo: {packageRewardType: Character}}]},
          {opensCount: 10, rewardInfoList: []}],
      packageRewardInfoByOpensCount: [
          {opensCount: 1, rewardInfoList: [{chance: 0, rewardInfo: {packageRewardType: Character}}]}]})");
  // The record holds one counter for three hidden rewards, so two of them start with none stored.
  CustomPlayerPrefs::SetString("Gold", R"({"openingsCount":0,"openingsCountForHiddenReward":[0]})");

  std::vector<int> withUnit;
  for (int opening = 1; opening <= 11; opening++) {
    if (CountOf(Kind::Character, package.OpenPackage(false)) > 0) withUnit.push_back(opening);
  }

  EXPECT_THAT(withUnit, ElementsAre(4, 7, 10));
}

// A last completed level one below the limit is enough, since the player is then at the level that
// opens the tab.
TEST_F(PackageTest, TowerRewardsWaitForTheTowersTab) {
  PackageObject package = Shipped(PackageType::Gold);
  EXPECT_EQ(CountOf(Kind::TowerUpgrade, package.OpenPackage(false)), 0);
  ProgressManager::SetLastCompletedLevel(AbTestController::TowerUpgradeAvailableLevel() - 1);
  EXPECT_EQ(CountOf(Kind::TowerUpgrade, package.OpenPackage(false)), 1);
}

// Both waits are tested at their edge. The adverts are full again at exactly 600 seconds, while
// the free opening is still closed at 600 + 3000 = 3600 and comes at 3601. Taking it uses it up,
// so the next opening is not free.
TEST_F(PackageTest, WaitingFreesOneOpeningAndRefillsTheAdverts) {
  PackageObject package = Define(R"({isVisibleInShop: false, isFreeAfterTime: true, delayForFreePackage: 3600,
      isLimitedAdsAvailable: true, limitedAdsCount: 2, limitedAdsRefreshingDelay: 600,
      packageRewardInfoByOpensCount: [{opensCount: 1}]})");
  package.OpenPackage(/*isByLimitedAds=*/true);
  // One second short of the 600 that the refill needs.
  Pass(599);
  EXPECT_EQ(package.LimitedAdsOpensCount(), 1);
  Pass(1);
  EXPECT_EQ(package.LimitedAdsOpensCount(), 2);

  Pass(3000);
  EXPECT_FALSE(package.IsNextOpeningFree());
  Pass(1);
  EXPECT_TRUE(package.IsNextOpeningFree());
  package.OpenPackage(false);
  EXPECT_FALSE(package.IsNextOpeningFree());
}

// Each wait is started and then the clock goes back thirty days, which leaves the stored times far
// in the future. Without a limit the player would wait those thirty days on top.
TEST_F(PackageTest, AClockSetBackHoldsNoWaitForLongerThanItsPeriod) {
  PackageObject package = Define(R"({isVisibleInShop: false, isFreeAfterTime: true, delayForFreePackage: 3600,
      isLimitedAdsAvailable: true, limitedAdsCount: 2, limitedAdsRefreshingDelay: 600,
      packageRewardInfoByOpensCount: [{opensCount: 1}]})");
  package.OpenPackage(/*isByLimitedAds=*/true);
  SaveManager::SetSquadWindowMoneyButtonTimerStart(WallClock::Now());
  SaveManager::SetSpecialPackDateTimerStart(WallClock::Now());
  CustomPlayerPrefs::SetObjectValue("last_free_reward_time", TimeCountdownData{600});
  // Spending reads and writes the saved countdown through the two SaveManager functions, so it
  // must happen before the clock is set back.
  const RewardAllowance cardsAdvert{{.secondsToReuseAmountUpdate = 300},
                                    &usesSpent,
                                    &SaveManager::UpgradeCardsPopUpCardData,
                                    &SaveManager::SetUpgradeCardsPopUpCardData};
  cardsAdvert.Spend();
  Pass(-30 * 24 * 3600);

  const auto waitOf = [](DateTime end) { return (end - WallClock::Now()).TotalSeconds(); };
  // The second look, a second later, shows that the limits still hold once the first look has been
  // taken.
  for (int look = 0; look < 2; look++) {
    // One second over the period, because the opening turns free only after the full 3600.
    EXPECT_LE(waitOf(package.NextFreeOpeningTime()), 3601);
    // The squad's advert and the special offer rest from these.
    EXPECT_LE(SaveManager::SquadWindowMoneyButtonTimerStart(), WallClock::Now());
    EXPECT_LE(SaveManager::SpecialPackDateTimerStart(), WallClock::Now());
    EXPECT_LE(waitOf(DailyRewardPanel::NextDrawTime()), 600);
    EXPECT_LE(cardsAdvert.SecondsToRest(), 300);
    Pass(1);
  }
  EXPECT_EQ(package.LimitedAdsOpensCount(), 1);
  // With the two seconds of the looks this makes 602, past the 600 of the adverts and the 300 of
  // the cards. A wait that began again at each look would never get here.
  Pass(600);
  EXPECT_EQ(package.LimitedAdsOpensCount(), 2);
  EXPECT_EQ(cardsAdvert.SecondsToRest(), 0);
  // Now 2 + 600 + 3000 = 3602 seconds have gone by, just past the 3601 at which the opening is
  // free.
  Pass(3000);
  EXPECT_TRUE(package.IsNextOpeningFree());
}

// Opening twice shows what is summed: money becomes 2 * 35 = 70 and upgrade cards 2 * 4 = 8, while
// the two Shotguns stay separate entries with amount 0. The entry with characterType None has to
// pick from the listed kinds; RobotSolder is not granted, so that reward appears nowhere.
TEST_F(PackageTest, RewardsAreGrantedReportedAndSummedAndOneWithNoCandidateIsDropped) {
  PackageObject package = Define(R"({isVisibleInShop: false, availableCardsTypes: [RobotSolder],
      availableUpgradeCardsTypes: [Sniper, Soldier], packageRewardInfoByOpensCount: [{opensCount: 1, rewardInfoList: [
          {chance: 1, rewardInfo: {packageRewardType: Character, characterType: Shotgun}},
          {chance: 1, rewardInfo: {packageRewardType: Character, characterType: None}},
          {chance: 1, rewardInfo: {packageRewardType: CharacterUpgrade, characterType: None, minMaxCount: 4}},
          {chance: 1, rewardInfo: {packageRewardType: Currency, currencyType: Money, minMaxCount: 35}}]}]})");

  PackageRewards rewards;
  rewards.Open(package, false);
  rewards.Open(package, false);

  std::vector<std::string> shown;
  for (const auto& reward : rewards.InShowingOrder()) {
    shown.push_back(fmt::format("{} {}", NameOf(reward.kind), reward.amount));
  }
  // The showing order differs from the order of the table, where the units come first.
  EXPECT_THAT(shown, ElementsAre("Currency 70", "CharacterUpgrade 8", "Character 0", "Character 0"));
  EXPECT_EQ(CurrencyManager::GetCurrency(CurrencyType::Money), 70);
  EXPECT_EQ(UnitCardsStorage::GetUpgradesCardByType(CharacterType::Soldier), 8);
  EXPECT_EQ(UnitCardsStorage::UnitsCountByType(CharacterType::Shotgun), 2);
  EXPECT_FALSE(UnitCardsStorage::HasAnyUnitCard(CharacterType::RobotSolder));
  const auto events = TakeEvents();
  EXPECT_THAT(events, Contains("event package_get 0 0 gold").Times(2));
  EXPECT_THAT(events, Contains(HasSubstr("package_openedgold")));
}

// A boost of 3 pays only what is missing from three times the amount: 20 * (3 - 1) = 40. The first
// 20 belong to the opening, which this test never makes.
TEST_F(PackageTest, ABoostPaysTheExtraOfEachKindAndReportsItAsTheBoosts) {
  const PackageReward boosted[] = {{Kind::Currency, CurrencyType::Gold, 20},
                                   {Kind::CharacterUpgrade, CharacterType::Sniper, 20},
                                   {Kind::TowerUpgrade, TowerUnitType::PillBox, 20}};
  for (const PackageReward& reward : boosted) reward.PayBoost(3);

  EXPECT_EQ(CurrencyManager::GetCurrency(CurrencyType::Gold), 40);
  EXPECT_EQ(UnitCardsStorage::GetUpgradesCardByType(CharacterType::Sniper), 40);
  EXPECT_EQ(TowerCardsStorage::GetTowerCardInfo(TowerUnitType::PillBox)->cardsCount, 40);
  const auto events = TakeEvents();
  EXPECT_THAT(events, Contains(AllOf(HasSubstr("resource_movement"), HasSubstr("package_boost"))).Times(3));
  // The extra tower cards must be reported as the boost's and not as a tower upgrade too.
  EXPECT_THAT(events, Not(Contains(HasSubstr("tower_upgrade"))));
}

// Plays twelve levels' worth of income through the real prices and tables. Each level adds 700
// Money, buys crates until a card can be upgraded or the money runs out, and then makes at most
// one upgrade. What is not spent carries over to the next level.
TEST_F(PackageTest, APlayerWhoNeverPaysWaitsOrWatchesCanUpgradeASoldierAfterMostLevels) {
  // What the bot brings home from each of the early levels.
  constexpr int MONEY_FOR_A_LEVEL = 700;
  constexpr int LEVELS = 12;
  PackageObject crate = Shipped(PackageType::Regular);
  const auto costs = AbTestController::CardsUpgradesByType();
  // Takes the price only when it can be paid in full, and tells whether it did.
  const auto trySpend = [](CurrencyValue price) {
    const bool canPay = CurrencyManager::HasCurrencyValue(price);
    if (canPay) CurrencyManager::RemoveCurrency(price, AddingType::Prefs);
    return canPay;
  };
  // The table is read at the level after the card's own, so it must hold that level.
  const auto nextLevelOf = [&](const CardPtr& card) {
    return costs.At(card->characterType).cardUpgradesByLevel.At(card->cardLevel + 1);
  };
  const auto hasItsCards = [&](const CardPtr& card) {
    return UnitCardsStorage::GetUpgradesCardByType(card->characterType) >=
           nextLevelOf(card).upgradeCardsNeeded;
  };
  // Only the first three cards count: a spare one is not worth upgrading.
  const auto readyCard = [&]() -> CardPtr {
    // A copy of the list, so cutting and sorting it leaves the storage's order alone.
    std::vector<CardPtr> squad = UnitCardsStorage::UnitsCards();
    squad.resize(std::min<std::size_t>(squad.size(), 3));
    // The lowest level comes first and equal levels keep their order, so upgrades spread over the
    // squad.
    std::ranges::stable_sort(squad, {}, &CardSavedInfo::cardLevel);
    const auto ready = std::ranges::find_if(squad, hasItsCards);
    return ready == squad.end() ? nullptr : *ready;
  };

  int levelsWithUpgrade = 0;
  for (int level = 1; level <= LEVELS; level++) {
    // The rank rises every second level: 1 at level 1, 2 at level 2, 7 at level 12.
    SaveManager::SetRankLevel(1 + level / 2);
    CurrencyManager::AddCurrency(CurrencyType::Money, MONEY_FOR_A_LEVEL, AddingType::Prefs);
    while (!readyCard() && trySpend(crate.Info().priceValue)) PackageRewards().Open(crate, false);
    const CardPtr card = readyCard();
    // A card whose price is out of reach stays ready, and its cards are kept for the next level.
    if (!card || !trySpend({CurrencyType::Money, nextLevelOf(card).price})) continue;
    // Must come before the level is raised, since nextLevelOf would then read the cost of the
    // level after.
    UnitCardsStorage::AddUpgradeCards(card->characterType, -nextLevelOf(card).upgradeCardsNeeded, "");
    card->cardLevel++;
    levelsWithUpgrade++;
  }

  // 12 * 3 / 4 asks for an upgrade after at least 9 of the 12 levels.
  EXPECT_GE(levelsWithUpgrade, LEVELS * 3 / 4);
}

// Go by the picks rather than by the names: with these three candidates both count types give b,
// and both Opened and Closed give a. None picks nothing, which comes back as the zero char.
TEST_F(PackageTest, EachDropTypePicksItsCandidate) {
  const std::pair<RewardDropType, char> cases[] = {{RewardDropType::LessCount, 'b'},
                                                   {RewardDropType::MoreCount, 'b'},
                                                   {RewardDropType::Opened, 'a'},
                                                   {RewardDropType::Closed, 'a'},
                                                   {RewardDropType::None, '\0'}};
  for (const auto& [dropType, picked] : cases) {
    EXPECT_EQ(Calculator::GetCharacterTypeByDropType<char>(dropType, {{'a', 2, true}, {'b'}, {'c'}}), picked)
        << NameOf(dropType);
  }
}

// Both limits are tested one rank below and at the rank itself, with the rank taken from the
// settings so that a change of balance does not break the test.
TEST_F(PackageTest, UnitsAndSkillsWaitForTheirRanksAndSkillsForAnOpenTower) {
  const auto unit = [] {
    // With a single candidate a random pick has one possible result, or None when that candidate
    // is not allowed.
    return Calculator::GetUnitCardType(RewardDropType::Random, {CharacterType::MiniGun});
  };
  const auto skill = [] {
    return Calculator::GetSkillKey(RewardDropType::Random, TowersSkills::TowersSkillsInfos());
  };
  const int unitRank = AbTestController::LockedCharactersByRank().At(CharacterType::MiniGun);
  SaveManager::SetRankLevel(unitRank - 1);
  EXPECT_EQ(unit(), CharacterType::None);
  SaveManager::SetRankLevel(unitRank);
  EXPECT_EQ(unit(), CharacterType::MiniGun);

  // The rank is now high enough, so the null that follows is due to the towers: no level is
  // completed yet.
  SaveManager::SetRankLevel(AbTestController::MinRankForAbilityFromPackage());
  EXPECT_EQ(skill(), nullptr);
  ProgressManager::SetLastCompletedLevel(1);
  EXPECT_NE(skill(), nullptr);
  // The tower stays open here, which leaves the rank as the sole reason for the null.
  SaveManager::SetRankLevel(AbTestController::MinRankForAbilityFromPackage() - 1);
  EXPECT_EQ(skill(), nullptr);
}

}  // namespace
}  // namespace game
