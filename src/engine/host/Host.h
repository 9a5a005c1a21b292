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

/// Has the C library's allocator give memory back to the system as the window's game does for its player.
/// A measurement of what a player's game holds starts with it too.
void KeepHeapLean();
/// Called after each frame is shown, while the graphics driver has nothing to draw: once the heap is kept
/// lean, now and then hands back the pages that lie free in the middle of the heap.
void HandBackFreeHeap();

}  // namespace engine
