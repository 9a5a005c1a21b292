#pragma once

#include "foundation/animation/AnimationInfo.h"

namespace engine {
class VirtualCamera;
}

namespace game {

/// A place in a row that a `CameraScroller` travels along. It has its content only while it is activated.
class ICameraScrollableElement {
 public:
  virtual ~ICameraScrollableElement() = default;

  virtual SceneObject& Place() const = 0;
  virtual void Activate() = 0;
  virtual void Deactivate() = 0;
};

struct ScrollerInfo {
  /// Metres for each unit that the finger moves. Below 0, the row follows the finger.
  float scrollSpeed = 0;
  AnimationInfo centeringAnimationInfo;

  STEELHOLD_RECORD(ScrollerInfo, scrollSpeed, centeringAnimationInfo)
};

/// Moves a camera along x past a row of places, with elastic ends, and keeps activated only those in view.
/// Nothing else may be called before `Initialize`.
class CameraScroller : public Component {
 public:
  using Element = Ref<ICameraScrollableElement>;

  /// Activates the centre alone. `defaultObjectSize` is the margin round the view, as a share of it.
  void Initialize(std::vector<Element> elements, int centerIndex, float defaultObjectSize);
  engine::VirtualCamera& VirtualCamera() const { return *virtualCamera; }

  /// Stops a glide. A `delta` below 0 leads towards the last place.
  void DoScroll(float delta);
  void LockToClosestElement(bool isNeedLock);
  /// Replaces a running glide, whose callback then never runs.
  void ScrollTo(const ICameraScrollableElement& element, Callback<> callback = {});
  /// After the callback, only the centre is left activated.
  void ScrollToCenter(Callback<> callback);
  void UpdateVisualInRange();

 protected:
  void Validate(Validator& validator) const override;

 private:
  struct IndexRange {
    int min = 0;
    int max = 0;
  };

  float CameraX() const;
  float PlaceX(int index) const { return observedObjects[index]->Place().Position().x; }
  int LastIndex() const { return static_cast<int>(observedObjects.size()) - 1; }
  /// By `maxObjectsLookAt` on both sides, within the row.
  IndexRange Widened(IndexRange range) const;
  /// 1 within the row, and down to 0 at `maxElasticDistance` beyond the end that `delta` leads away from it.
  float Resistance(float delta) const;
  /// False when none of them is in view.
  bool ActivateVisible(IndexRange range);
  void KeepOnlyCenter();

  Ref<engine::VirtualCamera> virtualCamera;
  ScrollerInfo defaultScrollerInfo;
  int maxObjectsLookAt = 1;
  /// Metres.
  float maxElasticDistance = 0;

  float objectSize = 0;
  IndexRange enableObjectIndexes;
  int centerElementIndex = 0;
  std::vector<Element> observedObjects;
  Tween glide;

  STEELHOLD_FIELDS(CameraScroller, Component, virtualCamera, defaultScrollerInfo, maxObjectsLookAt,
                   maxElasticDistance)
};

}  // namespace game
