/*
 * Drives the rim of the models with one tween whose share runs from 0 to 1 and back. The tween is
 * built at the first hit and restarted at later ones.
 */
#include "combat/components/GlowComponent.h"

#include "engine/render/MeshRenderer.h"

namespace game {

STEELHOLD_REGISTER(GlowComponent)

void GlowComponent::WhenLoaded() {
  if (renderers.empty()) renderers = GetComponentsInChildren<MeshRenderer>(Search::All);
}

void GlowComponent::ActivateGlow() {
  if (Time::Now() < nextGlowTime) return;
  nextGlowTime = Time::Now() + takeDamageGlowDelay;
  if (glowTween) {
    glowTween.Restart();
    return;
  }
  const AnimationInfo& rise = takeDamageDefaultGlowInfo.takeDamageGlowAnimationInfo;
  glowTween = TweenBetween(this, 0.0f, 1.0f, rise.duration, [this](float share) { SetGlow(share); })
                  .SetEase(rise.curve)
                  .SetLoops(takeDamageDefaultGlowInfo.recycleCount * 2, LoopType::Yoyo)
                  .KeepAlive();
}

void GlowComponent::WhenDisabled() {
  // Stopping the tween midway would leave the models tinted, so the rim is reset after it.
  glowTween.Kill();
  SetGlow(0);
}

void GlowComponent::SetGlow(float share) {
  const GlowInfo& glow = takeDamageDefaultGlowInfo;
  for (const auto& renderer : renderers) {
    if (renderer) renderer->SetRim(glow.targetColor, Clamp01(share) * glow.targetRimValue);
  }
}

}  // namespace game
