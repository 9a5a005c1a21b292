#include "engine/host/Platform.h"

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

}  // namespace
}  // namespace engine
