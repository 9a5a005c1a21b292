/*
 * Checks the decisions the platform layer takes from addresses, environment variables and the
 * number of cores. Environment variables belong to the whole process, so the tests save what they
 * change with Setting and put it back with Restore, or later tests would inherit it.
 */
#include "engine/host/Platform.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "support/EngineTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

using PlatformTest = EngineTest;

// Copies the text, as a later setenv may overwrite what getenv points to. An unset variable gives
// nullopt, which is not the same as an empty one.
std::optional<std::string> Setting(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::optional<std::string>(value) : std::nullopt;
}

void Restore(const char* name, const std::optional<std::string>& value) {
  value ? setenv(name, value->c_str(), 1) : unsetenv(name);
}

TEST_F(PlatformTest, OpensWebAndMailAddressesOnly) {
  Tracked listener;
  std::vector<std::string> opened;
  Platform::OnUrlOpened.Subscribe(listener, [&](const std::string& url) { opened.push_back(url); });
  // The last row differs from an accepted address only by its leading space.
  const std::pair<const char*, bool> cases[] = {
      {"https://example.org/shop?item=1", true},
      {"mailto:help@example.org", true},
      {"", false},
      {"file:///etc/passwd", false},
      {"/usr/bin/xterm", false},
      {"javascript:alert(1)", false},
      {" https://example.org", false},
  };
  for (const auto& [url, isOpened] : cases) EXPECT_EQ(Platform::OpenUrl(url), isOpened) << url;
  EXPECT_THAT(opened, ElementsAre("https://example.org/shop?item=1", "mailto:help@example.org"));
}

TEST_F(PlatformTest, ProgressIsKeptUnderAFullPathOrNowhere) {
  const std::optional<std::string> home = Setting("HOME"), data = Setting("XDG_DATA_HOME");

  // A relative data folder is passed over, so HOME decides here and in the loop below.
  setenv("XDG_DATA_HOME", "relative/data", 1);
  setenv("HOME", "/home/player", 1);
  EXPECT_EQ(Platform::UserDataFolder(), "/home/player/.local/share/steelhold");
  for (const char* badHome : {"", "player", "./player"}) {
    setenv("HOME", badHome, 1);
    EXPECT_THROW(Platform::UserDataFolder(), std::runtime_error) << badHome;
  }
  // HOME still holds the last bad value, which no longer matters once the data folder is a full
  // path.
  setenv("XDG_DATA_HOME", "/data", 1);
  EXPECT_EQ(Platform::UserDataFolder(), "/data/steelhold");
  Restore("HOME", home);
  Restore("XDG_DATA_HOME", data);
}

TEST_F(PlatformTest, TheRasteriserLeavesTwoOfManyCoresToTheGameAndTheDriverUnlessTheUserChose) {
  // Up to 7 cores all are used, and from 8 on two are left free, so 8 cores give fewer threads
  // than 7. An unknown count of 0 still gives one thread.
  const std::pair<int, int> coresAndThreads[] = {{0, 1}, {1, 1}, {4, 4}, {7, 7}, {8, 6}, {15, 13}, {64, 62}};
  for (const auto& [cores, threads] : coresAndThreads) {
    EXPECT_EQ(Platform::RasteriserThreadsFor(cores), threads) << cores;
  }

  const std::optional<std::string> chosen = Setting("LP_NUM_THREADS"),
                                   driverThread = Setting("mesa_glthread");
  // Cleared so that the first call has to choose for itself. The second call finds a 3 already set
  // and must leave it alone.
  unsetenv("LP_NUM_THREADS");
  Platform::PrepareGraphicsDriver();
  ASSERT_TRUE(Setting("LP_NUM_THREADS"));
  const int threads = std::stoi(*Setting("LP_NUM_THREADS"));
  EXPECT_GE(threads, 1);
  EXPECT_LE(threads, static_cast<int>(std::thread::hardware_concurrency()));
  setenv("LP_NUM_THREADS", "3", 1);
  Platform::PrepareGraphicsDriver();
  EXPECT_EQ(Setting("LP_NUM_THREADS"), "3");
  Restore("LP_NUM_THREADS", chosen);
  Restore("mesa_glthread", driverThread);
}

}  // namespace
}  // namespace engine
