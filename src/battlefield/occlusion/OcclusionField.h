#pragma once

#include "foundation/core/Singleton.h"

namespace engine {
class BoxCollider;
class Camera;
}  // namespace engine

namespace game {

/// Keeps a box fitted to the patch of ground that the game's camera sees. It travels with the squad, and is
/// fitted anew after each camera blend. A camera that sees the horizon gets a box of the default size.
class OcclusionField : public Singleton<OcclusionField> {
 public:
  static constexpr Vec3 DefaultOcclusionSize{10, 10, 15};

  void SetCamera(Camera& camera);
  /// Fits the box, unless its size is frozen.
  void Initialize();
  bool CanChangeSize() const { return canChangeSize; }
  void SetCanChangeSize(bool canChange) { canChangeSize = canChange; }

 protected:
  void WhenLoaded() override;
  void Validate(Validator& validator) const override;

 private:
  Ref<BoxCollider> boxCollider;
  float cameraBoundsHeight = 7;

  Ref<Camera> gameCamera;
  bool canChangeSize = true;

  STEELHOLD_FIELDS(OcclusionField, Singleton, boxCollider, cameraBoundsHeight)
};

/// A trigger that tells whatever depends on being seen when it enters and leaves.
class CameraBounds : public Component {
 protected:
  void WhenTriggerEntered(Collider& other) override;
  void WhenTriggerLeft(Collider& other) override;

  STEELHOLD_FIELDS(CameraBounds, Component)
};

}  // namespace game
