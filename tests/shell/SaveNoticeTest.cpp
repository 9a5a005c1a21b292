#include <fstream>

#include "playtest/driver/Driver.h"

namespace game {
namespace {

TEST(SaveNoticeTest, APlayerIsToldOnceThatProgressCannotBeSavedAndAgainOnceItIs) {
  const playtest::TemporaryFolder home;
  // A data folder that is a file is one way for every save to fail.
  const std::filesystem::path data = home.Path() / "data";
  std::ofstream(data) << "";
  playtest::Driver game({.dataFolder = data});
  game.Run(R"(tolerate cannot be saved
              start SquadScene
              until 2 visible "text:cannot be saved"
              wait 7
              expect not visible "text:cannot be saved")");

  std::filesystem::remove(data);
  std::filesystem::create_directories(data);
  game.Run(R"(until 3 visible "text:saved again"
              wait 7
              expect not visible "text:saved again"
              expect not visible "text:cannot be saved")");
  game.Finish();
}

}  // namespace
}  // namespace game
