// What keeps a long session smooth: nothing piles up, and nothing is loaded in the middle of play.

#include "engine/assets/Preloading.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Sprite.h"
#include "playtest/driver/AsInTheWindow.h"
#include "playtest/driver/Driver.h"
#include "playtest/driver/Memory.h"
#include "playtest/driver/Vocabulary.h"
#include "playtest/driver/Words.h"
#include "support/EngineTest.h"

namespace playtest {
namespace {

// The save is set before start, so that the game opens past the tutorial and the starter pack and
// nothing covers the Play button.
constexpr std::string_view REACH_THE_MENU = R"(
    set IsTutorialCompleted int 1
    set last_completed_level int 1
    set MetaTutorialStateIndex int -1
    set IsStarterPackShown int 1
    start
    until 10 touchable Play
    wait 1)";

constexpr std::string_view JOIN_A_FIGHT = R"(
    tap Play
    until 15 touchable StartWave
    wave start
    stick 0 1 2
    wait 8)";

// Ends only when Play can be touched again, so each trip starts and is measured at the same point.
constexpr std::string_view GO_HOME = R"(
    tap Settings
    until 3 touchable Home
    wait 0.6
    tap Home
    until 5 scene SquadScene
    until 5 touchable Play
    wait 2)";

#ifdef __SANITIZE_ADDRESS__
// The address sanitizer keeps freed blocks aside for a while to catch late uses, so resident
// memory grows there without a leak.
constexpr bool IS_FREED_MEMORY_REUSED = false;
#else
constexpr bool IS_FREED_MEMORY_REUSED = true;
#endif

// The initializers take the measurements, so creating a Census is what counts. An empty pair of
// braces therefore means the state at this moment.
struct Census {
  int objects = engine::SceneObject::LiveCount();
  int tweens = engine::Tweens::LiveCount();
  int bodies = engine::Physics::BodyCount();
  double megabytes = ResidentMegabytes();
};

Census MakeTrip(Driver& game) {
  for (const std::string_view leg : {JOIN_A_FIGHT, GO_HOME}) {
    game.Run(leg);
    game.TakePicture();
  }
  // Measured here, after both legs, when the game is back in the menu.
  return {};
}

TEST(LongPlayTest, TenTripsToALevelAndBackLeaveNothingBehind) {
  Driver game;
  game.Run(REACH_THE_MENU);
  // The first trip may load and cache what later ones reuse, so it serves as the baseline and is
  // not judged.
  const Census first = MakeTrip(game);

  for (int trip = 1; trip <= 10; trip++) {
    SCOPED_TRACE(trip);
    // Compared with the first trip and not with the one before, so a leak too small to notice in
    // one trip adds up over ten. For memory, 200 MB at first would allow less than 210.
    const Census now = MakeTrip(game);
    EXPECT_EQ(now.objects, first.objects);
    EXPECT_EQ(now.tweens, first.tweens);
    EXPECT_EQ(now.bodies, first.bodies);
    if (IS_FREED_MEMORY_REUSED) {
      EXPECT_LT(now.megabytes, first.megabytes * 1.05);
    }
  }
}

/// Through the menu's tabs, into the level until the first part of its first wave is beaten, and home past
/// the warning if it shows.
void FightAndGoHome(Driver& game) {
  game.Run(R"(tap ShopButton
              wait 2
              tap SquadButton
              wait 2
              tap TowersButton
              wait 2
              tap GameButton
              wait 1
              tap Play
              until 15 touchable StartWave
              wave start
              autoplay 120 event chunkCompleted
              tap Settings
              until 3 touchable Home
              wait 0.6
              tap Home
              wait 1)");
  // Check only asks, where expect would fail the scenario. The warning does not show every time,
  // and both ways home are fine.
  Words warning("touchable Leave");
  if (Check(game, warning).holds) game.Run("tap Leave");
  game.Run("until 5 scene SquadScene \n until 5 touchable Play \n wait 1");
}

TEST(LongPlayTest, ThreeLevelsDrawnAsInTheWindowStayUnderThreeHundredMegabytes) {
  constexpr double MOST_MEGABYTES = 300;
  if (!IS_FREED_MEMORY_REUSED) GTEST_SKIP() << "the address checker holds on to what is freed";
  Driver game;
  DrawAsInTheWindow(game);
  game.Run(
      R"(set TowersSavedInfo string {1:{"levelNumber":2,"cardsCount":0},3:{"levelNumber":3,"cardsCount":0}}
              squad Soldier 5 Shotgun 4 GrenadeThrower 5 MiniGun 6)");
  game.Run(REACH_THE_MENU);
  // The result is dropped: the call is made so that the first reading in the loop covers a level
  // and not the launch before it.
  PeakResidentMegabytes();
  for (const int level : {5, 6, 7}) {
    SCOPED_TRACE(level);
    // The game offers the level after the last completed one, so 4 is stored to play level 5.
    game.Run(fmt::format("set last_completed_level int {}", level - 1));
    FightAndGoHome(game);
    const double peak = PeakResidentMegabytes();
    fmt::print("level {} and back to the menu: at most {} MB resident\n", level, peak);
    EXPECT_LT(peak, MOST_MEGABYTES);
  }
}

TEST(LongPlayTest, NoTabNorWindowNorWaveLoadsAModelOrASprite) {
  Driver game;
  const auto countLoadedBy = [&game](std::string_view lines) {
    const auto count = [] {
      return engine::LoadedAssets<engine::Mesh>().size() + engine::LoadedAssets<engine::Sprite>().size();
    };
    // The difference is unsigned. If assets were dropped it would wrap around to a huge number, so
    // expecting 0 also fails when the count goes down.
    const std::size_t before = count();
    game.Run(lines);
    return count() - before;
  };
  game.Run(REACH_THE_MENU);
  for (const char* tab : {"Shop", "Squad", "Towers", "Game"}) {
    EXPECT_EQ(countLoadedBy(fmt::format("tap {}Button \n wait 1", tab)), 0u) << tab;
  }

  // Entering a level may load what it needs, so this part runs outside the count. From the first
  // wave on nothing more may be loaded.
  game.Run("tap Play \n until 15 touchable StartWave");
  EXPECT_EQ(countLoadedBy("autoplay 90 event chunkCompleted \n tap Settings \n wait 1"), 0u);
}

}  // namespace
}  // namespace playtest
