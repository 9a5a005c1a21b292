/*
 * Converts points between the world, the viewport and pixels, builds the view to draw from, and
 * keeps the running cameras sorted by order. The conversions and MakeView() share HalfExtent() and
 * LensShift(), both derived from Frame(), so picking and drawing agree when the safe area moves
 * the picture's centre. A change to one conversion has to be mirrored in its inverse.
 */
#include "engine/camera/Camera.h"

#include "engine/core/Global.h"
#include "engine/core/Screen.h"
#include "engine/render/Drawing.h"
#include "engine/render/Palette.h"
#include "engine/render/Texture.h"
#include "engine/scene/Application.h"

namespace engine {
namespace {

constexpr float FAR_FOG = 0.3f;
constexpr float NARROWEST = 1, WIDEST = 170;

Global<std::vector<Ref<Camera>>> running;

}  // namespace

STEELHOLD_REGISTER(Camera)

std::optional<Vec3> CameraRay::AtHeight(float height) const {
  // From a height of 10 with a direction of -0.5 down, height 0 lies at -10 / -0.5 = 20. A level
  // ray divides by 0, and the infinity or NaN is turned away below.
  const float distance = (height - origin.y) / direction.y;
  return std::isfinite(distance) && distance >= 0 ? std::optional(PointAt(distance)) : std::nullopt;
}

const std::vector<Ref<Camera>>& Camera::All() { return *running; }

Camera* Camera::Main() {
  for (const Ref<Camera>& camera : *running) {
    if (!camera->targetTexture) return camera.Get();
  }
  return nullptr;
}

float Camera::Aspect() const { return Frame().Width() / Frame().Height(); }

RenderTexture* Camera::TargetTexture() const { return targetTexture.Get(); }
void Camera::SetTargetTexture(RenderTexture* texture) { targetTexture = texture; }

void Camera::Render() const {
  if (targetTexture && Application::Current().IsDrawing()) Drawing::DrawToTexture(*this);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const Vec3 local = Inverse(Object().DrawnRotation()) * (world - Object().DrawnPosition());
  // A point level with the camera has no projection, and dividing by its depth would blow up.
  if (std::abs(local.z) < 1e-6f) return ZERO;
  return {(Vec2(local) / local.z / HalfExtent() + LensShift()) * 0.5f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  return WorldToViewportPoint(world) * Vec3(PixelSize(), 1);
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  // Undoes WorldToViewportPoint() in reverse order. The point is built at a depth of 1, then
  // scaled, so `z` is depth along the view and not distance from the camera.
  const Vec3 local = Vec3((Vec2(viewport) * 2.0f - 1.0f - LensShift()) * HalfExtent(), 1) * viewport.z;
  return Object().DrawnPosition() + Object().DrawnRotation() * local;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  return ViewportToWorldPoint(screen / Vec3(PixelSize(), 1));
}

CameraRay Camera::ViewportPointToRay(Vec2 viewport) const {
  const Vec3 direction =
      Object().DrawnRotation() * Vec3((viewport * 2.0f - 1.0f - LensShift()) * HalfExtent(), 1);
  return {Object().DrawnPosition(), Normalized(direction)};
}

CameraRay Camera::ScreenPointToRay(Vec2 screen) const { return ViewportPointToRay(screen / PixelSize()); }

View Camera::MakeView() const {
  View view = View::Perspective(Object().DrawnPosition(), Object().DrawnRotation(), HalfExtent(), nearPlane,
                                farPlane, LensShift());
  view.layers = cullingMask;
  view.lighting = isCloseUp ? Lighting::CloseUp() : Lighting{.fog = Palette::CurrentFog().WithAlpha(FAR_FOG)};
  // Has to follow the line above, which replaces the whole lighting.
  view.lighting.hasShadows = shadowDistance > 0;
  view.shadowDistance = shadowDistance;
  return view;
}

void Camera::SetOrder(int newOrder) {
  if (std::exchange(order, newOrder) == newOrder || !IsActiveAndEnabled()) return;
  // Taking the camera out and putting it back keeps the list sorted. It changes the vector that
  // All() returns, so do not call this while looping over that.
  WhenDisabled();
  WhenEnabled();
}

void Camera::WhenEnabled() {
  // Goes before the first higher order, so among equals the one enabled last draws last.
  const auto later = std::find_if(running->begin(), running->end(),
                                  [this](const Ref<Camera>& other) { return other->order > order; });
  running->insert(later, this);
}

void Camera::WhenDisabled() { std::erase(*running, Ref(this)); }

void Camera::Validate(Validator& validator) const {
  validator.Require(nearPlane > 0 && farPlane > nearPlane, "nearPlane must lie between 0 and farPlane");
}

Vec2 Camera::PixelSize() const {
  return glm::max(targetTexture ? Vec2(targetTexture->Width(), targetTexture->Height()) : Screen::Size(),
                  Vec2(1));
}

Vec2 Camera::HalfExtent() const {
  // The field of view spans the frame, and the result is stretched to the whole picture: at 90
  // degrees, with 800 of 1000 pixels framed, it is 1 * 1000 / 800 = 1.25.
  const float halfHeight =
      std::tan(Radians(Clamp(fieldOfView, NARROWEST, WIDEST)) / 2) * PixelSize().y / Frame().Height();
  return {halfHeight * PixelSize().x / PixelSize().y, halfHeight};
}

// With 0 to 900 of 1000 pixels framed, this is (0 + 900 - 1000) / 1000 = -0.1. A frame of the
// whole picture gives 0.
Vec2 Camera::LensShift() const { return (Frame().min + Frame().max - PixelSize()) / PixelSize(); }

Rect Camera::Frame() const {
  const Rect whole{Vec2(0), PixelSize()};
  if (targetTexture || !framesSafeArea) return whole;
  const Rect safe = Screen::SafeArea();
  // An area under a pixel is passed over, as the frame's height is divided by.
  return safe.Width() >= 1 && safe.Height() >= 1 ? safe : whole;
}

}  // namespace engine
