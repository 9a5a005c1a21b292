#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Camera;
}

namespace game {

/// A surface of the interface that reports drags to whoever listens. Viewport points run 0..1, y up.
class DragController : public Component {
 public:
  /// With a viewport point.
  static inline GlobalEvent<Vec2> OnDragBegin;
  /// With a viewport point and the scaled step since the last report.
  static inline GlobalEvent<Vec2, Vec2> OnProcessDrag;
  /// With a point in screen pixels, unlike the other two.
  static inline GlobalEvent<Vec2> OnDragEnd;

  /// While on, a step is the metres that the ground under the finger has moved, in x and z.
  static bool UseUnderFingerDrag() { return *useUnderFingerDrag; }
  static void SetUseUnderFingerDrag(bool isOn) { *useUnderFingerDrag = isOn; }

  void SetNewSensor(Vec2 newSensor) { sensor = newSensor; }
  void SetDefaultSensor() { sensor = usualSensor; }
  /// The world height at which the finger is tracked.
  void SetYPositionToPlane(float yPositionToPlane);
  /// How far the point under the finger has moved since the last call; zero when the finger is off the
  /// ground.
  Vec2 GetDeltaPosition(Vec2 screenPosition);

 protected:
  void WhenCreated() override { SetDefaultSensor(); }
  void WhenDragBegan(const PointerEvent& pointer) override;
  void WhenDragged(const PointerEvent& pointer) override;
  void WhenDragEnded(const PointerEvent& pointer) override;

 private:
  static inline Global<bool> useUnderFingerDrag;

  /// Scales steps, which are shares of the screen.
  Vec2 usualSensor{1, 1};
  float minDragForActive = 0;
  LayerMask layerMask;
  Ref<SceneObject> dragGroundObject;
  Ref<Camera> mainCamera;
  /// The length of a drag's first step.
  float defaultZOffset = 0;

  Vec2 sensor{1, 1};
  float yDistance = 0;
  Vec3 lastMousePosition = ZERO;

  STEELHOLD_FIELDS(DragController, Component, usualSensor, minDragForActive, layerMask, dragGroundObject,
                   mainCamera, defaultZOffset)
};

}  // namespace game
