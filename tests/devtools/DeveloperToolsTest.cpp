/*
 * Removes and adds units through the debug windows and checks what the level and the squad make of
 * it. In the level tests a unit is despawned by its position: frames are run after the window
 * opens and again after the despawn, and the window is hidden before the test waits for the wave
 * or the squad to move on. The last test feeds text scripts to a driver instead, then quits,
 * starts again and reads the equipped cards back, so it sees what outlived the restart.
 */
#include "devtools/level/DebugUnitWindow.h"
#include "level/LevelTest.h"
#include "playtest/driver/Driver.h"
#include "shell/cards/UnitCardsStorage.h"
#include "shell/windows/WindowManager.h"

namespace game {
namespace {

class DeveloperToolsTest : public LevelTest {
 protected:
  static DebugUnitWindow& OpenUnitWindow() {
    auto* window =
        dynamic_cast<DebugUnitWindow*>(WindowManager::Instance().ShowWindow(WindowType::DebugUnit));
    EXPECT_NE(window, nullptr);
    return *window;
  }
};

TEST_F(DeveloperToolsTest, ADespawnedEnemyDiesAsInAFightAndItsWaveEnds) {
  StartLevel();
  const Ref<Enemy> enemy = LandFirstEnemy();
  DebugUnitWindow& window = OpenUnitWindow();
  RunFrames();
  window.Despawn(enemy->Position());
  RunFrames();
  ASSERT_TRUE(enemy) << "it was destroyed outright";
  EXPECT_FALSE(enemy->IsAlive());
  EXPECT_TRUE(Waves().SpawnedInWaveEnemies().empty());

  window.Hide();
  EXPECT_TRUE(RunUntil([] { return !Waves().IsSpawning(); })) << "the wave waits for a unit that is gone";
  EXPECT_EQ(Waves().NextWaveIndex(), 1);
}

TEST_F(DeveloperToolsTest, ASquadWhoseLastMemberIsDespawnedDropsInAgain) {
  StartLevel();
  ASSERT_EQ(Squad().AliveFriendlyCharacters().size(), 1u);
  const Ref<BaseUnit> member = Squad().AliveFriendlyCharacters().front();
  DebugUnitWindow& window = OpenUnitWindow();
  RunFrames();
  window.Despawn(member->Position());
  RunFrames();
  EXPECT_TRUE(Squad().AliveFriendlyCharacters().empty());
  window.Hide();
  EXPECT_TRUE(RunUntil([] { return !Squad().AliveFriendlyCharacters().empty(); }, 30));
}

/// The equipped cards after a restart: their count of distinct keys, and their places.
std::pair<std::size_t, std::vector<int>> SquadAfterRestart(playtest::Driver& game, int members) {
  game.Run(fmt::format("quit \n start SampleScene \n until 10 standing {}", members));
  // A set counts a shared key once, so two members made with the same key would give 1 here
  // instead of 2.
  std::set<std::string> keys;
  std::vector<int> places;
  for (const CardPtr& card : UnitCardsStorage::UnitsCards()) {
    EXPECT_TRUE(card->isEquipped);
    keys.insert(card->key);
    places.push_back(card->fieldPlaceIndex);
  }
  return {keys.size(), places};
}

TEST(ChangeSquadTest, EachRowGetsACardOfItsOwnOnAnOpenPlace) {
  playtest::Driver game;
  // The first two places open at the first rank, the fourth has been bought, and the third waits for a rank.
  game.Run(R"(set IsTutorialCompleted int 1
set UnlockedByPricePlaceIndices string [3]
config pregenerated_levels {"levels":[{"path":"levels/Skirmish"},{"path":"levels/Skirmish"}]}
start SampleScene
until 10 standing 1
until 5 unlocked
open Debug
until 2 unlocked
tap ChangeSquad
tap Add
tap Apply
until 10 standing 2)");
  EXPECT_EQ(SquadAfterRestart(game, 2), std::pair(std::size_t{2}, std::vector{0, 1}))
      << "two soldiers made in one second";

  // Three places are open, so the third soldier takes the last of them and Add has to vanish.
  game.Run(R"(until 5 unlocked
open Debug
until 2 unlocked
tap ChangeSquad
expect count SquadSoldierUiInfo 2
tap Add
expect not visible Add
expect count SquadSoldierUiInfo 3
tap Apply
until 10 standing 3)");
  // Place 2 still waits for its rank, so the third card skips it and lands on 3, the index listed
  // as bought.
  EXPECT_EQ(SquadAfterRestart(game, 3), std::pair(std::size_t{3}, std::vector{0, 1, 3}));
}

}  // namespace
}  // namespace game
