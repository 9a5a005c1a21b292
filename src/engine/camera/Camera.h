#pragma once

#include "engine/render/View.h"
#include "engine/scene/Component.h"

namespace engine {

class RenderTexture;

struct CameraRay {
  Vec3 PointAt(float distance) const { return origin + direction * distance; }
  /// Where it meets the level plane at that height; nothing if it never does.
  std::optional<Vec3> AtHeight(float height) const;

  Vec3 origin, direction;
};

/// Shows the world along its object's +z, on the screen or in a texture, while it is active and enabled.
/// Viewport points run 0..1 and screen points are pixels, both with y up; their z is the distance along the
/// view, negative behind the camera. None of that needs a device.
class Camera : public Component {
 public:
  /// The running ones, in the order they draw.
  static const std::vector<Ref<Camera>>& All();
  /// The first that draws to the screen, or null.
  static Camera* Main();

  /// Vertical, in degrees.
  float FieldOfView() const { return fieldOfView; }
  void SetFieldOfView(float degrees) { fieldOfView = degrees; }
  /// Width over height.
  float Aspect() const;

  /// Lower ones draw first.
  void SetOrder(int newOrder);

  RenderTexture* TargetTexture() const;
  /// Null draws to the screen again.
  void SetTargetTexture(RenderTexture* texture);
  /// Draws into the target texture now. Does nothing without one, or while the application is not drawing.
  void Render() const;

  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  CameraRay ViewportPointToRay(Vec2 viewport) const;
  CameraRay ScreenPointToRay(Vec2 screen) const;

  View MakeView() const;

  float nearPlane = 1, farPlane = 300;
  LayerMask cullingMask = LayerMask::All();
  /// On the screen only the first camera's counts: the others draw over it. Give it no alpha for a texture
  /// that is to lie over the interface.
  Color background = BLACK;
  /// Lights the scene as a close-up: the sun stands to the side, and there is no fog.
  bool isCloseUp = false;
  /// Metres; shadows are the sharper the less they must cover. 0 draws none.
  float shadowDistance = 90;
  /// On the screen, the field of view spans the safe area and centres on it, so what the camera frames stays
  /// clear of a notch; the rest of the screen shows what lies around it.
  bool framesSafeArea = false;

 protected:
  void WhenEnabled() override;
  void WhenDisabled() override;
  void Validate(Validator& validator) const override;

 private:
  Vec2 PixelSize() const;
  /// Half the view's width and height, one metre away.
  Vec2 HalfExtent() const;
  /// How far the view's centre lies from the screen's, in halves of the screen (as -1..1 spans it).
  Vec2 LensShift() const;
  /// The part of the drawn picture that the field of view spans.
  Rect Frame() const;

  float fieldOfView = 30;
  int order = 0;
  Ref<RenderTexture> targetTexture;

  STEELHOLD_FIELDS(Camera, Component, fieldOfView, nearPlane, farPlane, cullingMask, background, isCloseUp,
                   shadowDistance, framesSafeArea, order)
};

}  // namespace engine
