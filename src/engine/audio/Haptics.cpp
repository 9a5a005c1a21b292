/*
 * Looks up a kind's strength and length in a table and raises them as an event; `None` lies past
 * the nine rows and raises nothing.
 */
#include "engine/audio/Haptics.h"

#include "engine/core/Global.h"

namespace engine {
namespace {

/// In the order of `HapticKind`.
constexpr HapticPulse PULSES[] = {{0.25f, 0.02f}, {0.6f, 0.12f}, {0.7f, 0.2f},   {0.9f, 0.3f}, {0.35f, 0.04f},
                                  {0.6f, 0.08f},  {1, 0.16f},    {0.85f, 0.03f}, {0.3f, 0.14f}};

Global<bool> isSwitchedOff;

}  // namespace

void Haptics::Play(HapticKind kind) {
  const auto index = static_cast<std::size_t>(kind);
  if (!*isSwitchedOff && index < std::size(PULSES)) OnPulse.Raise(PULSES[index]);
}

void Haptics::StopAll() { OnPulse.Raise({}); }

// A pulse that is already running is not cut off; that takes `StopAll`.
void Haptics::SetEnabled(bool enabled) { *isSwitchedOff = !enabled; }

}  // namespace engine
