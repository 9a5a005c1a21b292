/*
 * Checks when tasks are drawn and which, and how they are counted, stored, claimed and described.
 * The plain tests call TaskUtility directly; the fixtures put one task group into the
 * configuration, start the menu or a level, and act there. Progress is read back through
 * SaveManager and not from the controllers, so a count passes only once it has been saved. The
 * configuration must be set before the start, or the draw would not use it.
 */
#include <set>

#include "battlefield/places/UpgradedTowerController.h"
#include "combat/squad/FollowerPlayer.h"
#include "foundation/storage/QuorJson.h"
#include "level/LevelTest.h"
#include "menu/MenuTest.h"
#include "menu/shop/ShopMenuController.h"
#include "meta/tasks/TaskManager.h"
#include "meta/tasks/TaskUtility.h"
#include "shell/cards/TowerStorages.h"
#include "shell/cards/UnitCardsStorage.h"
#include "shell/currency/CurrencyManager.h"

namespace game {
namespace {

using enum TaskType;
using ::testing::ElementsAre;

/// A daily group that always draws all these tasks, with a reward for each.
TaskGroupInfo GroupOf(std::vector<TaskInfo> tasks) {
  // Taken while the vector is still full, since the last initializer moves it away. A group as
  // large as its pool leaves no task out of the draw.
  const int size = static_cast<int>(tasks.size());
  return {.groupType = TaskGroupType::Daily,
          .hardTasksPercent = 0,
          .mediumTasksPercent = 0,
          .groupSize = size,
          .rewardInterval = 1,
          .taskInfos = std::move(tasks)};
}

std::string ConfigOf(std::vector<TaskInfo> tasks) {
  return QuorJson::ToJson(std::vector{GroupOf(std::move(tasks))});
}

// Returns a copy, so a test must ask again after each change. With two entries of one type the
// first wins, and a type that was not drawn throws, which fails the test by name.
TaskSavedInfo StoredTask(TaskType type) {
  for (const TaskSavedInfo& task : SaveManager::GetTaskSavedInfos(TaskGroupType::Daily).tasksInfoList) {
    if (task.taskType == type) return task;
  }
  throw std::out_of_range(NameOf(type) + " is not stored");
}

float ProgressOf(TaskType type) { return StoredTask(type).progress; }

TEST(TaskDrawTest, ADrawTakesItsShareOfEachPoolAndTheEasyOnesInOrder) {
  TaskGroupInfo group;
  int type = 1;
  // Types are numbered through in this order: 1 has no complexity, 2 to 7 are easy, 8 to 10 medium
  // and 11 to 15 hard. The bands below can then be told apart by the first letter of the
  // complexity, and the N of None must never turn up.
  for (const auto& [complexity, count] : {std::pair{TaskComplexity::None, 1},
                                          {TaskComplexity::Easy, 6},
                                          {TaskComplexity::Medium, 3},
                                          {TaskComplexity::Hard, 5}}) {
    for (int i = 0; i < count; i++) group.taskInfos.push_back({static_cast<TaskType>(type++), complexity});
  }

  std::set<TaskType> hardOnes;
  RandomSource random;
  for (int draw = 0; draw < 30; draw++) {
    const std::vector<TaskInfo> drawn = TaskUtility::SortTasks(group, random);
    // 2.5 hard ones round to 2, and the medium pool is one short.
    std::string bands;
    for (const TaskInfo& task : drawn) bands += NameOf(task.taskComplexity).front();
    ASSERT_EQ(bands, "HHMMMEEEE");
    EXPECT_NE(drawn[0].taskType, drawn[1].taskType);
    // Places 5 to 8 are the easy ones. They come in pool order, so the first of them is type 2 and
    // the fourth is type 5, in every draw.
    EXPECT_EQ(drawn[5].taskType, LevelPlay);
    EXPECT_EQ(drawn[8].taskType, GainCurrency);
    hardOnes.insert(drawn[0].taskType);
  }
  // Over thirty draws each of the five hard tasks must have come first at least once, so the pick
  // may not favour the front of the pool.
  EXPECT_EQ(hardOnes.size(), 5u);
}

TEST(TaskDrawTest, TheNextDrawIsAlwaysAhead) {
  // June 4 is a Wednesday. At 4 o'clock sharp the daily draw is already the next day's, so the
  // result is strictly later than now. A weekly draw waits for its own weekday, and on that very
  // day the hour decides: at 3 it is still today, at 5 it is a week away.
  const auto june = [](int day, int hour) { return DateTime::FromCivil({2025, 6, day, hour}); };
  struct Case {
    TaskGroupType type;
    DayOfWeek day;
    DateTime now, expected;
  };
  // The 1st is a Sunday.
  for (const Case& test : {Case{TaskGroupType::Daily, DayOfWeek::Friday, june(4, 3), june(4, 4)},
                           {TaskGroupType::Daily, DayOfWeek::Friday, june(4, 4), june(5, 4)},
                           {TaskGroupType::Weekly, DayOfWeek::Monday, june(4, 10), june(9, 4)},
                           {TaskGroupType::Weekly, DayOfWeek::Sunday, june(1, 3), june(1, 4)},
                           {TaskGroupType::Weekly, DayOfWeek::Sunday, june(1, 5), june(8, 4)}}) {
    TaskGroupInfo group = GroupOf({});
    group.groupType = test.type;
    group.taskReloadDay = test.day;
    group.tasksReloadHour = 4;
    EXPECT_EQ(TaskUtility::NextRefreshTime(group, test.now).ticks, test.expected.ticks);
  }
}

class MenuTasksTest : public MenuTest {
 protected:
  // The override has to come before OpenMenu, which launches the game that reads it.
  void OpenMenuWith(std::vector<TaskInfo> tasks) {
    player.Run("config task_groups_infos " + ConfigOf(std::move(tasks)));
    OpenMenu(2);
  }
  static void Add(CurrencyType type, int amount) {
    CurrencyManager::AddCurrency(type, amount, AddingType::Prefs);
  }
  // ConfigOf writes a single group, so the first controller is the one that holds the test's
  // tasks.
  static TaskGroupController& Group() { return *The<SquadTaskManager>().TaskGroupControllers().at(0); }
};

TEST_F(MenuTasksTest, ACurrencyTaskCountsOnlyChangesInItsOwnDirection) {
  // Enough money for the second round, which spends it; the first round only needs to earn.
  player.Run("set MoneyCurrencyCount int 5000");
  for (const int sign : {1, -1}) {
    // A day further on a new draw is due, so the task claimed in the first round does not stand in
    // the way of the second.
    player.Run("clock 86400");
    OpenMenuWith({{.taskType = GainCurrency, .count = sign * 1000.f, .currencyType = CurrencyType::Money}});
    // With sign 1 the task wants 1000 earned: 300 counts, the 100 spent does not reduce it, and
    // Gold is another currency. With sign -1 the target and the progress are negative, and earning
    // is what gets ignored.
    Add(CurrencyType::Money, sign * 300);
    Add(CurrencyType::Money, sign * -100);
    Add(CurrencyType::Gold, 900);
    EXPECT_EQ(ProgressOf(GainCurrency), sign * 300);
    EXPECT_FALSE(Group().TryClaimTask(GainCurrency));

    // 300 and 800 make 1100, but progress stops at the target of 1000.
    Add(CurrencyType::Money, sign * 800);
    EXPECT_EQ(ProgressOf(GainCurrency), sign * 1000);
    EXPECT_TRUE(Group().TryClaimTask(GainCurrency));
    // A claimed task stays claimed, even when more of the same currency comes in.
    Add(CurrencyType::Money, sign * 50);
    EXPECT_FALSE(Group().TryClaimTask(GainCurrency));
    player.Quit();
  }
}

TEST_F(MenuTasksTest, WhatIsDoneInTheTabsCountsOnceWithoutTheWindowEverOpening) {
  // Three soldier cards, because the merge further down selects a, b and c; only a is placed on
  // the field.
  player.Run(R"(set MoneyCurrencyCount int 5000
    set CardsSavedInfos string [{"key":"a","characterType":1,"cardLevel":1,"isEquipped":true,"fieldPlaceIndex":0},{"key":"b","characterType":1,"cardLevel":1},{"key":"c","characterType":1,"cardLevel":1}])");
  OpenMenuWith({{.taskType = UpgradeCharacter, .count = 9},
                {.taskType = MergeCharacter, .count = 9},
                {.taskType = UpgradeTower, .count = 9},
                {.taskType = OpenPackage,
                 .taskApproximation = TaskApproximation::Concrete,
                 .count = 9,
                 .packageType = PackageType::Gold}});
  // The cards for an upgrade must be there before its button is tapped, here for the tower and
  // below for the soldier.
  TowerCardsStorage::AddCardsCount(TowerUnitType::MachineGun, 50, "");
  for (const char* target : {"SquadButton", "TowersButton", "Upgrade", "SquadButton"}) Tap(target);
  UnitCardsStorage::AddUpgradeCards(CharacterType::Soldier, 50, "");
  for (const char* target : {"Squad/a", "a/Info", "Cost/Upgrade", "Frame/Close", "Merge", "Cards/a",
                             "Cards/b", "Cards/c", "Confirm"}) {
    Tap(target);
  }
  // Both packages are opened, but the task is Concrete and names Gold, so only one of them may
  // count.
  for (const int package : {0, 1}) The<ShopMenuController>().OpenPackage(package, false);

  // The targets of 9 are out of reach, so an action counted twice would show as 2 and not be
  // hidden by the cap.
  for (const TaskType type : {UpgradeCharacter, MergeCharacter, UpgradeTower, OpenPackage}) {
    EXPECT_EQ(ProgressOf(type), 1) << NameOf(type);
  }
}

TEST_F(MenuTasksTest, ADamagedOrOutdatedDrawIsCutToFitAndAClockSetBackDoesNotHoldIt) {
  OpenMenuWith({{.taskType = EnemyKill, .count = 10}});
  player.Quit();
  // Of the three stored entries, type 3 is not in the configuration and the second 6 repeats the
  // first, so one task is left, with its 2.5 intact. The clock then goes back 30 days, which would
  // leave a stored refresh time far ahead.
  player.Run(
      R"(set SavedTasksInfoDaily string {"tasksInfoList":[{"taskType":3,"state":-1},{"taskType":6,"progress":2.5},{"taskType":6}]}
    clock -2592000)");
  OpenMenu(2);
  EXPECT_EQ(Group().TaskSavedInfos().tasksInfoList.size(), 1u);
  EXPECT_LE(Group().TimeLeft().TotalHours(), 24);
  Tap("Tasks");
  // This text is cut off and holds a number where the list belongs. The next start must draw
  // afresh, which the complete description shows.
  player.Run("expect visible text:2.5/10 \n quit \n set SavedTasksInfoDaily string {\"tasksInfoList\":7");
  OpenMenu(2);
  EXPECT_EQ(StoredTask(EnemyKill).description, "Defeat 10 enemies");
}

TEST_F(MenuTasksTest, ADescriptionReadsRightForOneAndForMany) {
  // Each type appears once, because StoredTask finds a task by its type alone.
  const std::pair<TaskInfo, std::string_view> cases[] = {
      {{.taskType = LevelVictory, .count = 1}, "Win 1 level"},
      {{.taskType = EnemyKill, .count = 1}, "Defeat 1 enemy"},
      {{.taskType = MergeCharacter, .count = 1}, "Merge soldiers 1 time"},
      {{.taskType = ChestOpen, .count = 3}, "Open 3 chests"},
      {{.taskType = UpgradeFortification, .count = 2.5f}, "Add 2.5 stars to towers"},
      {{.taskType = GainCurrency, .count = 1, .currencyType = CurrencyType::Gold}, "Collect 1 Gold"}};
  std::vector<TaskInfo> tasks;
  for (const auto& [task, text] : cases) tasks.push_back(task);
  OpenMenuWith(tasks);
  for (const auto& [task, text] : cases) EXPECT_EQ(StoredTask(task.taskType).description, text);
}

TEST_F(MenuTasksTest, ARewardStaysOpenWhileTheShopHasNoPackageForIt) {
  // With no package to hand out, tapping the reward must not use it up: the window stays open and
  // the crate is still shown.
  player.Run("config shop_packages_infos {}");
  // Starting the game already fulfils this task, so Claim can be tapped at once.
  OpenMenuWith({{.taskType = GameEntry, .count = 1}});
  for (const char* target : {"Tasks", "Claim", "Reward1"}) Tap(target);
  player.Run("expect window TasksWindow \n expect visible Reward1/Open/Crate");
}

TEST_F(MenuTasksTest, SwitchedOffTheyHaveNoButtonAndStoreNothing) {
  player.Run("config is_tasks_enabled 0");
  OpenMenu(2);
  player.Run("expect not visible Tasks \n expect not stored SavedTasksInfoDaily");
}

class LevelTasksTest : public LevelTest {
 protected:
  // The waves are appended as a further top-level entry of the level text, so they must start at
  // the beginning of a line. Left empty, they add nothing to it.
  void StartWith(std::vector<TaskInfo> tasks, const std::string& waves = "") {
    Configure("task_groups_infos", ConfigOf(std::move(tasks)));
    StartLevel("children: {Gun: {extends: places/MachineGun, at: [8, 0, -4]}}\n" + waves);
    // The squad's own shots would add damage and kills that the expected numbers do not contain.
    Squad().SetCanShot(false);
  }
  static UpgradedTowerController& Place() { return *Level().UpgradedDefenceUnits().at(0); }
  static BaseUnit& Member() { return *Squad().AllCharacters().at(0); }
};

TEST_F(LevelTasksTest, DamageGoesOnCountingAfterARebuildAndARespawn) {
  StartWith({{.taskType = DamageEnemy, .count = 999},
             {.taskType = DamageByTower, .count = 999},
             {.taskType = BuildUpgradedTower, .count = 9},
             {.taskType = UpgradeFortification, .count = 9}});
  Enemy& enemy = LandFirstEnemy();
  // Place and Member are looked up anew on each call, since the tower and the soldier of the first
  // round are dead by the second. One call deals 4 damage, 3 of it by the tower.
  const auto hitWithBoth = [&] {
    enemy.BulletCollided(Place().SpawnedUnit(), 3, false);
    enemy.BulletCollided(&Member(), 1, false);
  };
  Place().SpawnAllResourcesDebug();
  hitWithBoth();

  Place().SpawnedUnit()->KillInstant();
  Place().SpawnAllResourcesDebug();
  // The call before this one rebuilds the tower, and this one upgrades it: three calls in all make
  // two builds and one upgrade.
  Place().SpawnAllResourcesDebug();
  Member().KillInstant();
  Squad().RespawnAllPlayers(ZERO);
  // Respawning twice must not make the same hit count twice.
  Squad().RespawnAllPlayers(ZERO);
  hitWithBoth();

  // No second has passed, so only quitting stores the last hits.
  Restart();
  // Two rounds of 3 and 1 make 8 damage, 6 of it by the tower.
  EXPECT_THAT((std::array{ProgressOf(DamageEnemy), ProgressOf(DamageByTower), ProgressOf(BuildUpgradedTower),
                          ProgressOf(UpgradeFortification)}),
              ElementsAre(8, 6, 2, 1));
}

TEST_F(LevelTasksTest, AKillCountsOnceForEachTaskThatItFits) {
  StartWith({{.taskType = EnemyKill, .count = 9},
             {.taskType = VehicleKill, .count = 9},
             {.taskType = KillEnemiesByCharacter, .count = 9}},
            "waves: [{North: [Soldier]}, {North: [Soldier, Car]}, {North: [Soldier]}]");
  Enemy& enemy = LandFirstEnemy();
  // A wound first, then exactly the health that is left, then a hit on the dead enemy. Only the
  // second may count as a kill.
  enemy.BulletCollided(&Member(), 1, false);
  enemy.BulletCollided(&Member(), enemy.CurrentHealth(), false);
  enemy.BulletCollided(&Member(), 1, false);
  RunFrames(2);
  BeatWave();

  // The kills of BeatWave are not the soldier's, so the last count stays at the one made by hand.
  EXPECT_THAT(
      (std::array{ProgressOf(EnemyKill), ProgressOf(VehicleKill), ProgressOf(KillEnemiesByCharacter)}),
      ElementsAre(3, 1, 1));
}

TEST_F(LevelTasksTest, ADefeatIsABattleButNoVictory) {
  StartWith({{.taskType = LevelPlay, .count = 9}, {.taskType = LevelVictory, .count = 9}});
  Base().KillInstant();
  // Progress is stored with a delay, so the battle has to arrive first; a victory count of 0 would
  // prove nothing before that.
  ASSERT_TRUE(RunUntil([] { return ProgressOf(LevelPlay) == 1; }));
  EXPECT_EQ(ProgressOf(LevelVictory), 0);
}

}  // namespace
}  // namespace game
