/*
 * Lets a pulse through only when the switch is on and enough game time has passed since the last
 * one. EachFrame adds up that time, and a played pulse resets it. Loops go through the same gate.
 */
#include "foundation/haptics/HapticsManager.h"

#include "foundation/storage/CustomPlayerPrefs.h"

namespace game {

STEELHOLD_REGISTER(HapticsManager)

void HapticsManager::SetHapticEnable(bool isEnabled) {
  Haptics::StopAll();
  Haptics::SetEnabled(isEnabled);
  CommonPlayerPrefs::SetHapticEnabled(isEnabled);
  state->isHapticEnabledCached = isEnabled;
}

void HapticsManager::Haptic(HapticKind hapticType) {
  // Comes before Instance(), which would create a manager even for a pulse that is refused.
  if (!IsHapticEnable()) return;
  const float minDelay = Instance().minDelayBetweenTaptic;
  if (state->currentDelay < minDelay) return;
  Haptics::Play(hapticType);
  state->currentDelay = 0;
}

void HapticsManager::HapticLoop(HapticKind hapticType, float delay, TweenId id) {
  // The lower bound keeps a delay of 0 from making an endless loop of empty rounds.
  Sequence(Owner::Application())
      .AppendInterval(std::max(delay, Time::NOMINAL_FRAME))
      .AppendCallback(Owner::Application(), [hapticType] { Haptic(hapticType); })
      .SetLoops(Tween::FOREVER)
      .SetId(id);
}

void HapticsManager::StopHapticLoop(TweenId id) { Tweens::Kill(id); }

// The delay starts as already served, so the first pulse need not wait.
void HapticsManager::WhenCreated() { *state = {minDelayBetweenTaptic, CommonPlayerPrefs::IsHapticEnabled()}; }

void HapticsManager::EachFrame() { state->currentDelay += Time::Delta(); }

}  // namespace game
