#pragma once

#include "foundation/Prelude.h"
#include "playtest/driver/Driver.h"
#include "support/EngineTest.h"

namespace game {

/// The real menu, driven by touch, for a player who is past its tutorial and has seen the starter pack.
class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    player.Run(
        "set is_first_loading int 0 \n set MetaTutorialStateIndex int -1 \n set IsStarterPackShown int 1");
  }
  void TearDown() override { player.Finish(); }

  /// Starts the game anew, for a player who has won that many levels.
  void OpenMenu(int levelsWon) {
    if (player.IsRunning()) player.Quit();
    player.Run(fmt::format("set last_completed_level int {} \n start SquadScene \n wait 1", levelsWon));
  }
  /// Taps, and waits for what that sets moving.
  void Tap(std::string_view target) { player.Run(fmt::format("tap {} \n wait 0.8", target)); }

  /// Throws when the scene has none.
  template <class T>
  static T& The() {
    return *Ref<T>(FindFirst<T>());
  }

  playtest::Driver player;
};

}  // namespace game
