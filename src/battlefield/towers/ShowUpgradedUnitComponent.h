#pragma once

#include "foundation/Prelude.h"

namespace game {

/// Makes a tower pop when it is built or upgraded, as `CommonLevelSettings` says.
class ShowUpgradedUnitComponent : public Component {
 public:
  /// Grows the sector in, if there is one.
  void ShowAreaSprite();
  void Bounce();

 private:
  Ref<SceneObject> area;
  /// What swells; the whole unit unless set.
  Ref<SceneObject> body;

  Tween bounceTween;

  STEELHOLD_FIELDS(ShowUpgradedUnitComponent, Component, area, body)
};

}  // namespace game
