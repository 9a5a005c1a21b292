#include "devtools/level/DebugUnitWindow.h"
#include "level/LevelTest.h"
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

}  // namespace
}  // namespace game
