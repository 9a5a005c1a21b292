#pragma once

#include <vector>

#include "foundation/animation/AnimationInfo.h"

namespace engine {
class MeshRenderer;
}

namespace game {

/// The look of a flash.
struct GlowInfo {
  /// Of the way up; the way down takes as long.
  AnimationInfo takeDamageGlowAnimationInfo;
  float targetRimValue = 1;
  Color targetColor;
  /// How many times it rises and falls.
  int recycleCount = 1;

  STEELHOLD_RECORD(GlowInfo, takeDamageGlowAnimationInfo, targetRimValue, targetColor, recycleCount)
};

/// Flashes a unit's models when it is hit: those listed, or else all at and under this object. It costs
/// nothing between hits.
class GlowComponent : public Component {
 public:
  /// Starts the flash anew, unless the last began less than `takeDamageGlowDelay` ago.
  void ActivateGlow();

 protected:
  void WhenLoaded() override;
  void WhenDisabled() override;

 private:
  void SetGlow(float share);

  std::vector<Ref<MeshRenderer>> renderers;
  GlowInfo takeDamageDefaultGlowInfo;
  float takeDamageGlowDelay = 0;

  float nextGlowTime = 0;
  Tween glowTween;

  STEELHOLD_FIELDS(GlowComponent, Component, renderers, takeDamageDefaultGlowInfo, takeDamageGlowDelay)
};

}  // namespace game
