/*
 * Moves the camera along a row of places and switches their content on and off as they come into
 * view. Drags through `DoScroll` and glides through `ScrollTo` both end in `UpdateVisualInRange`,
 * which searches around the places last seen. That remembered range, `enableObjectIndexes`, also
 * limits where `LockToClosestElement` looks.
 */
#include "menu/preview/CameraScroller.h"

#include "combat/camera/CameraController.h"
#include "engine/camera/VirtualCamera.h"

namespace game {

STEELHOLD_REGISTER(CameraScroller)

void CameraScroller::Validate(Validator& validator) const {
  validator.Require(virtualCamera, "it needs its camera");
  validator.Require(maxElasticDistance > 0 && maxObjectsLookAt > 0,
                    "maxElasticDistance and maxObjectsLookAt must be above 0");
}

void CameraScroller::Initialize(std::vector<Element> elements, int centerIndex, float defaultObjectSize) {
  observedObjects = std::move(elements);
  centerElementIndex = centerIndex;
  objectSize = defaultObjectSize;
  KeepOnlyCenter();
  enableObjectIndexes = Widened({centerIndex, centerIndex});
}

float CameraScroller::CameraX() const { return virtualCamera->Object().Position().x; }

// With six places and `maxObjectsLookAt` 1, {3, 3} becomes {2, 4}, and {0, 0} becomes {0, 1}.
CameraScroller::IndexRange CameraScroller::Widened(IndexRange range) const {
  return {std::max(range.min - maxObjectsLookAt, 0), std::min(range.max + maxObjectsLookAt, LastIndex())};
}

void CameraScroller::DoScroll(float delta) {
  glide.Kill();
  // The row may run either way along x, so its ends are sorted first. The list form of `minmax`
  // returns copies, which outlive the temporary values.
  const auto [left, right] = std::minmax({PlaceX(0), PlaceX(LastIndex())});
  Vec3 position = virtualCamera->Object().Position();
  position.x = std::clamp(position.x + delta * defaultScrollerInfo.scrollSpeed * Resistance(delta),
                          left - maxElasticDistance, right + maxElasticDistance);
  virtualCamera->Object().SetPosition(position);
  UpdateVisualInRange();
}

float CameraScroller::Resistance(float delta) const {
  const float ahead = PlaceX(delta < 0 ? LastIndex() : 0);
  const float behind = PlaceX(delta < 0 ? 0 : LastIndex());
  // With places from 0 to 30, an elastic distance of 4 and a `delta` below 0, a camera at 31 gives
  // 1 - 1/4 = 0.75. Turning back from there gives 1, as the camera is then only 1 from the end
  // behind it.
  const bool isPastEnd = std::abs(CameraX() - behind) >= std::abs(ahead - behind);
  return isPastEnd ? Clamp01(1 - std::abs(CameraX() - ahead) / maxElasticDistance) : 1;
}

void CameraScroller::UpdateVisualInRange() {
  // A jump can leave the remembered range behind, so the whole row is searched when nothing near
  // it is in view.
  if (!ActivateVisible(Widened(enableObjectIndexes))) ActivateVisible({0, LastIndex()});
}

bool CameraScroller::ActivateVisible(IndexRange range) {
  const CameraController& view = CameraController::Instance();
  bool isAnyVisible = false;
  for (int i = range.min; i <= range.max; i++) {
    ICameraScrollableElement& element = *observedObjects[i];
    if (!view.IsInCameraBounds(element.Place().Position(), Vec2(objectSize))) {
      element.Deactivate();
      continue;
    }
    element.Activate();
    // Only the first visible place sets `min`, while each one moves `max`. If none is visible, the
    // old range stays.
    if (!std::exchange(isAnyVisible, true)) enableObjectIndexes.min = i;
    enableObjectIndexes.max = i;
  }
  return isAnyVisible;
}

void CameraScroller::LockToClosestElement(bool isNeedLock) {
  if (!isNeedLock) return;
  int closest = enableObjectIndexes.min;
  for (int i = closest + 1; i <= enableObjectIndexes.max; i++) {
    // On a tie the lower index stays.
    if (std::abs(PlaceX(i) - CameraX()) < std::abs(PlaceX(closest) - CameraX())) closest = i;
  }
  ScrollTo(*observedObjects[closest]);
}

void CameraScroller::ScrollTo(const ICameraScrollableElement& element, Callback<> callback) {
  const AnimationInfo& timing = defaultScrollerInfo.centeringAnimationInfo;
  glide.Kill();
  glide = timing
              .Setup(MoveTo(virtualCamera->Object(), Axis::X, element.Place().Position().x, timing.duration),
                     Object())
              .OnUpdate(this, &CameraScroller::UpdateVisualInRange)
              .OnComplete(std::move(callback));
}

void CameraScroller::ScrollToCenter(Callback<> callback) {
  // The callback runs while the neighbours are still activated.
  ScrollTo(*observedObjects[centerElementIndex], {this, [this, callback] {
                                                    callback();
                                                    KeepOnlyCenter();
                                                  }});
}

void CameraScroller::KeepOnlyCenter() {
  // Goes through the whole row, since places outside the remembered range may be activated too.
  for (int i = 0; i <= LastIndex(); i++) {
    if (i != centerElementIndex) observedObjects[i]->Deactivate();
  }
  observedObjects[centerElementIndex]->Activate();
}

}  // namespace game
