#pragma once

#include <vector>

#include "combat/interfaces/ITriggeredByCameraBounds.h"
#include "foundation/Prelude.h"

namespace game {

class BaseAnimation;

/// The canopy over something that drops in from the sky. Its owner takes it from the pool, shows it, hides
/// it on landing and returns it from the callback.
class Parashute : public Component, public ITriggeredByCameraBounds {
 public:
  /// With whether it has entered the camera's area or left it.
  Event<bool> OnCameraBounds;

  void Show();
  /// Calls back when the canopy has folded. The object stays active.
  void Hide(Callback<> callback = {});

  void Enter() override { SetEntered(true); }
  void Exit() override { SetEntered(false); }
  bool IsEntered() const override { return isEntered; }

 protected:
  void WhenCreated() override { Exit(); }

 private:
  void SetEntered(bool isInside);

  Ref<Collider> mainCollider;
  /// Shown only inside the camera's area.
  Ref<SceneObject> objectForBounds;
  std::vector<Ref<BaseAnimation>> parachuteHideAnimations;
  Vec3 localPosition{0, 0.724f, -0.065f};
  Vec3 characterLocalScale = ONE;

  bool isEntered = true;

  STEELHOLD_FIELDS(Parashute, Component, mainCollider, objectForBounds, parachuteHideAnimations,
                   localPosition, characterLocalScale)
};

}  // namespace game
