#include "engine/host/FramePacer.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "engine/core/Time.h"

namespace engine {
namespace {

using Seconds = std::chrono::duration<float>;

/// A frame this near its nominal length was only woken early or late. Passing that on would show as judder.
constexpr float TIMER_JITTER = 0.001f;

}  // namespace

float FramePacer::WaitForFrame() {
  const auto frame = std::chrono::round<Clock::duration>(Seconds(Time::NOMINAL_FRAME));
  // A late frame is not made up for by a burst of quick ones.
  due = std::max(due + frame, Clock::now());
  std::this_thread::sleep_until(due);

  const Clock::time_point now = Clock::now();
  const float seconds = Seconds(now - lastFrame).count();
  lastFrame = now;
  return std::abs(seconds - Time::NOMINAL_FRAME) < TIMER_JITTER ? Time::NOMINAL_FRAME : seconds;
}

}  // namespace engine
