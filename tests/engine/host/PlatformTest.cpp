#include "engine/host/Platform.h"

#include <cstdlib>

#include "support/EngineTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

using PlatformTest = EngineTest;

TEST_F(PlatformTest, OpensWebAndMailAddressesOnly) {
  Tracked listener;
  std::vector<std::string> opened;
  Platform::OnUrlOpened.Subscribe(listener, [&](const std::string& url) { opened.push_back(url); });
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
  const auto setting = [](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
  };
  const std::optional<std::string> home = setting("HOME"), data = setting("XDG_DATA_HOME");
  const auto restore = [](const char* name, const std::optional<std::string>& value) {
    value ? setenv(name, value->c_str(), 1) : unsetenv(name);
  };

  setenv("XDG_DATA_HOME", "relative/data", 1);
  setenv("HOME", "/home/player", 1);
  EXPECT_EQ(Platform::UserDataFolder(), "/home/player/.local/share/steelhold");
  for (const char* badHome : {"", "player", "./player"}) {
    setenv("HOME", badHome, 1);
    EXPECT_THROW(Platform::UserDataFolder(), std::runtime_error) << badHome;
  }
  setenv("XDG_DATA_HOME", "/data", 1);
  EXPECT_EQ(Platform::UserDataFolder(), "/data/steelhold");
  restore("HOME", home);
  restore("XDG_DATA_HOME", data);
}

}  // namespace
}  // namespace engine
