// steelhold-check [CONTENT_DIR...]: loads and validates every content file, and exits non-zero on any
// complaint. With several folders, the earlier ones lie over the later.

#include <cstdio>

#include "engine/Engine.h"
#include "engine/host/Platform.h"

int main(int argc, char** argv) try {
  engine::ApplicationOptions options{.contentFolders = {argv + 1, argv + argc}, .firstScene = ""};
  if (options.contentFolders.empty()) options.contentFolders = {engine::Platform::ContentFolder()};
  for (const auto& folder : options.contentFolders) {
    if (!is_directory(folder)) throw std::runtime_error(folder.string() + " is not a folder.");
  }

  engine::LogToTerminal(false);
  engine::Application application(options);
  application.Start();
  const std::vector<std::string> complaints = engine::Content::CheckAll();
  for (const std::string& complaint : complaints) fmt::print(stderr, "{}\n", complaint);
  if (complaints.empty()) fmt::print("The content is in order.\n");
  return complaints.empty() ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
