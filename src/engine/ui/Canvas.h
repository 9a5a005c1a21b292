#pragma once

#include <optional>
#include <vector>

#include "engine/ui/RectTransform.h"

namespace engine {

STEELHOLD_ENUM(CanvasMode, Screen, World);

struct UiElement;

/// A root canvas's elements, as a flat list, with the structure they were listed from.
struct CanvasElements {
  std::vector<UiElement> elements;
  std::optional<std::uint32_t> version;
};

/// The root of a piece of interface: graphics are drawn, and take touches, only below an enabled canvas.
/// A screen canvas sizes, scales and places its own rectangle to cover the screen. A world canvas stands
/// where its object does and is read looking along its forward axis. A canvas inside another is nested: it
/// follows the outer one, except that a sorting order of its own wins both drawing and hits, and lifts it
/// out of the masks above.
class Canvas : public Widget {
 public:
  Canvas();
  ~Canvas() override;

  /// Fits every canvas to the screen and rebuilds every layout, now.
  static void UpdateAll();

  CanvasMode Mode() const { return Root().mode; }
  const Canvas& Root() const;
  /// Screen pixels to a canvas unit; 1 in the world.
  float ScaleFactor() const;
  /// Screen pixels to a unit of a screen canvas laid out for that resolution.
  static float ScaleFactorFor(Vec2 referenceResolution);

  /// Higher is nearer. With none, a nested canvas is drawn in its place among its siblings.
  std::optional<int> SortingOrder() const { return order; }
  void SetSortingOrder(std::optional<int> newOrder) { order = newOrder; }

  /// The canvas is at least this large; the rest of the screen makes it taller or wider.
  Vec2 ReferenceResolution() const { return referenceResolution; }
  void SetReferenceResolution(Vec2 resolution);

  /// Whether a world canvas shows through what stands in front of it.
  bool IsOnTop() const { return isOnTop; }

 protected:
  void WhenCopied(const Component&) override;
  void WhenEnabled() override;
  void WhenDisabled() override;
  void WhenParentChanged() override;
  void Validate(Validator& validator) const override;

 private:
  void FitToScreen();

  CanvasMode mode = CanvasMode::Screen;
  std::optional<int> order;
  Vec2 referenceResolution{1080, 1920};
  bool isOnTop = false;
  mutable Ref<const Canvas> root;
  /// Kept by `CanvasTree` while it is a root.
  mutable CanvasElements elements;

  friend class CanvasTree;

  STEELHOLD_FIELDS(Canvas, Widget, mode, order, referenceResolution, isOnTop)
};

/// Fades, locks or lets touches through all that lies at and below its object. Alpha 0 still takes input.
class CanvasGroup : public Component {
 public:
  float Alpha() const { return alpha; }
  void SetAlpha(float newAlpha) { alpha = Clamp01(newAlpha); }
  /// Controls in a group that is not interactable take touches and do nothing.
  bool IsInteractable() const { return interactable; }
  void SetInteractable(bool isInteractable) { interactable = isInteractable; }
  bool BlocksTouches() const { return blocksTouches; }
  void SetBlocksTouches(bool blocks) { blocksTouches = blocks; }

 private:
  float alpha = 1;
  bool interactable = true;
  bool blocksTouches = true;

  STEELHOLD_FIELDS(CanvasGroup, Component, alpha, interactable, blocksTouches)
};

/// Cuts the graphics at and below its object to a rectangle, or with `inverted` cuts that rectangle out of
/// them. What is cut away takes no touch.
class Mask : public Widget {
 public:
  /// The rectangle that cuts: the mask's own unless another is set.
  const RectTransform& Shape() const { return shape ? *shape : Rectangle(); }
  void SetShape(Ref<RectTransform> newShape) { shape = newShape; }

  /// Its edges in the shape's own space. `dot(edge, (p, 1))` is how far inside that edge p lies.
  void ListEdges(std::vector<Vec3>& edges) const;
  bool ShowsScreenPoint(Vec2 screenPoint) const;

  /// Canvas units over which the edge fades, inwards.
  float softness = 0;
  /// How far the corners are cut off, or with `round` their radius.
  float corner = 0;
  bool round = false;
  bool inverted = false;

 private:
  Ref<RectTransform> shape;

  STEELHOLD_FIELDS(Mask, Widget, softness, corner, round, inverted, shape)
};

}  // namespace engine
