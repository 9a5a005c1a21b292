#pragma once

#include <string>

#include "engine/scene/Application.h"

namespace engine {

struct HostOptions {
  std::string title;
  /// An SVG file of the content.
  std::string icon;
  StartupHooks startup;
};

/// Plays the game in a window, on the user's own progress and settings, until the window is closed or the
/// process is asked to end. Returns the exit code: a fatal problem is told in one sentence and gives 1.
int PlayInWindow(const HostOptions& options);

}  // namespace engine
