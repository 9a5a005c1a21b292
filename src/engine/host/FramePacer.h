#pragma once

#include <chrono>

namespace engine {

/// Holds the main loop to 60 frames a second, also on faster displays, since some rules count frames.
class FramePacer {
 public:
  /// Sleeps until the next frame is due, and returns the seconds that it stands for.
  float WaitForFrame();
  /// Forgets the time that has passed, as after a pause.
  void Restart() { lastFrame = due = Clock::now(); }

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point lastFrame = Clock::now();
  Clock::time_point due = lastFrame;
};

}  // namespace engine
