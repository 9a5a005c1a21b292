#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace engine {

/// Gives an object a rectangle that is anchored in its parent's, in canvas units, y up. The pose stays
/// with the `SceneObject`, whose position is the pivot: writing either side shows in the other at once.
/// Under a screen canvas, world positions are screen pixels. Unless told otherwise it fills its parent.
/// Under a new parent, keeping the local pose keeps the anchored position.
class RectTransform : public Component {
 public:
  /// Of the pivot, from its place between the anchors.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  /// The size beyond the distance of the anchors: the size itself when they are together.
  Vec2 SizeDelta() const { return sizeDelta; }
  void SetSizeDelta(Vec2 delta);

  // These three keep the anchored position and the size delta.
  Vec2 AnchorMin() const { return anchorMin; }
  Vec2 AnchorMax() const { return anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return pivot; }
  void SetPivot(Vec2 newPivot);

  /// `min` runs from the lower left anchor to the lower left corner, and `max` from the upper right anchor to
  /// the upper right corner.
  void SetOffsets(Vec2 min, Vec2 max);

  Vec2 Size() const { return size; }
  float Width() const { return size.x; }
  float Height() const { return size.y; }
  /// These keep the anchors.
  void SetSize(Vec2 newSize);
  void SetWidth(float width) { SetSize({width, size.y}); }
  void SetHeight(float height) { SetSize({size.x, height}); }
  /// In the object's own space, where the pivot is the origin.
  Rect LocalRect() const { return {-pivot * size, (1.f - pivot) * size}; }
  RectTransform* ParentRect() const;

  // ---- Conversions. On a world canvas they go through the main camera.

  Vec2 LocalToScreen(Vec2 local) const;
  /// Empty when the rectangle is seen edge-on or has no scale.
  std::optional<Vec2> ScreenToLocal(Vec2 screenPoint) const;
  /// The bounds of its corners in screen pixels.
  Rect ScreenRect() const;
  bool ContainsScreenPoint(Vec2 screenPoint) const;
  /// Moves the pivot there.
  void SetScreenPosition(Vec2 screenPoint);

 protected:
  void WhenLoaded() override;
  void WhenCopied(const Component&) override;
  void WhenReparented(Keep kept) override;
  void WhenCreated() override;

 private:
  friend class LayoutGroup;

  bool WasMovedDirectly() const;
  Rect ParentArea() const;
  Vec2 OriginIn(Rect parentArea) const;
  void Place(Vec2 position);
  void SettleInParent();

  Vec2 anchorMin{0, 0};
  Vec2 anchorMax{1, 1};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition;
  Vec2 sizeDelta;

  // What the last placing worked out. They are listed so that a copy starts from them.
  Vec2 size;
  Vec2 anchorOrigin;
  Vec2 placedPosition;

  Vec4 areaKnownToChildren;
  /// Where a layout last put it, on each axis.
  std::optional<float> layoutPosition[2];

  STEELHOLD_FIELDS(RectTransform, Component, anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta, size,
                   anchorOrigin, placedPosition)
};

/// The rectangle of an object, or of a component's. Throws when it has none.
RectTransform& RectOf(const SceneObject& object);
inline RectTransform& RectOf(const Component& component) { return RectOf(component.Object()); }

/// A component that needs a `RectTransform` on its object.
class Widget : public Component {
 public:
  /// Throws when there is none.
  RectTransform& Rectangle() const;

 protected:
  void Validate(Validator& validator) const override;

 private:
  mutable Ref<RectTransform> rectangle;

  STEELHOLD_FIELDS(Widget, Component)
};

}  // namespace engine
