#pragma once

// Small components that tie pieces of interface to the world.

#include "engine/ui/RectTransform.h"
#include "foundation/Prelude.h"

namespace engine {
class Button;
class Camera;
class Canvas;
}  // namespace engine

namespace game {

class BaseAnimation;

/// Shows its animations while its object is in the camera's view. Unless content lists them, they are all
/// those on it and below it.
class ShowHideInCameraView : public Component {
 protected:
  void WhenLoaded() override;
  void EachFrame() override;

 private:
  std::vector<Ref<BaseAnimation>> baseAnimations;

  bool isShow = false;

  STEELHOLD_FIELDS(ShowHideInCameraView, Component, baseAnimations)
};

/// Keeps the world canvas on its object facing the camera, however its parent turns.
class WorldCameraUiConnector : public Component {
 protected:
  void WhenLoaded() override;
  void Validate(Validator& validator) const override;
  void AfterFrame() override;

 private:
  Ref<Canvas> canvas;

  STEELHOLD_FIELDS(WorldCameraUiConnector, Component, canvas)
};

/// Lowers the world canvas on its object on the screen while the level's bars along the top would hide a part
/// of what it shows, by no more than that reaches above the canvas's origin: a price over a place stays in
/// sight below the bars, and only goes under them with its place.
class KeepClearOfBars : public Widget {
 protected:
  void WhenCreated() override;
  void AfterFrame() override;

 private:
  /// In the canvas's units above its origin: the top of what it shows, laid out at full size, whatever
  /// scale a show or hide animation gives it.
  float ShownTop() const;

  std::vector<Ref<RectTransform>> shownParts;
  Vec3 restPosition = ZERO;
  bool isLowered = false;

  STEELHOLD_FIELDS(KeepClearOfBars, Widget)
};

/// An element of a screen canvas that stays over an object in the world, until that is gone.
class TransformJoinedUiItem : public Component {
 public:
  /// `screenOffset` is in pixels.
  void Setup(Camera& camera, SceneObject& joined, Vec3 screenOffset);
  bool IsActive() const { return isActive; }
  virtual void SetIsActive(bool active) { isActive = active; }

 protected:
  void AfterFrame() override;

 private:
  bool isActive = false;

  Ref<Camera> mainCamera;
  Ref<SceneObject> joinedTransform;
  Vec3 offset = ZERO;

  STEELHOLD_FIELDS(TransformJoinedUiItem, Component, isActive)
};

/// Such an element that is pressed once, and then goes away.
class TransformJoinedButton : public TransformJoinedUiItem {
 public:
  void Initialize(Camera& camera, SceneObject& spawnTransform, Vec3 screenOffset, Callback<> onClick);
  void SetIsActive(bool active) override;

 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;

 private:
  Ref<Button> button;
  Ref<SceneObject> root;

  Callback<> onButtonClick;

  STEELHOLD_FIELDS(TransformJoinedButton, TransformJoinedUiItem, button, root)
};

/// An arrow that orbits its parent to face a direction on the screen.
class BasePointer : public Component {
 public:
  /// Degrees, counter-clockwise.
  void RotatePointer(float newAngle);
  RectTransform& PointerRectTransform() const { return *pointerRectTransform; }

 protected:
  void Validate(Validator& validator) const override;

 private:
  Ref<SceneObject> arrowTransform;
  Ref<RectTransform> pointerRectTransform;

  STEELHOLD_FIELDS(BasePointer, Component, arrowTransform, pointerRectTransform)
};

/// Reports the first two touches, as viewport points, for as long as there are at least two.
class TwoFingersDragController : public Component {
 public:
  static inline GlobalEvent<Vec2, Vec2> OnFingersDown;
  static inline GlobalEvent<Vec2, Vec2> OnFingersDrag;
  static inline GlobalEvent<> OnFingersUp;

 protected:
  void EachFrame() override;

 private:
  bool isFingersDown = false;

  STEELHOLD_FIELDS(TwoFingersDragController, Component)
};

}  // namespace game
