#pragma once

#include "foundation/Prelude.h"

namespace game {

/// Makes the scale animation and the pulse on its object reach one size in the world, whatever the scale of
/// its parent when it is created. Under a parent of scale 0 it changes nothing.
class AnimationWorldScaleController : public Component {
 protected:
  void WhenCreated() override;

 private:
  float neededLossyScale = 1;

  STEELHOLD_FIELDS(AnimationWorldScaleController, Component, neededLossyScale)
};

}  // namespace game
