#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/ui/Canvas.h"

namespace engine {

class Graphic;

/// One active object under a canvas, with its enabled parts and what it inherits from those above it.
struct UiElement {
  bool IsUnmaskedAt(Vec2 screenPoint) const;

  SceneObject* object = nullptr;
  const Canvas* root = nullptr;
  int parent = -1;
  RectTransform* rectangle = nullptr;
  std::vector<const Graphic*> graphics;
  const Canvas* canvas = nullptr;
  const CanvasGroup* group = nullptr;
  const Mask* mask = nullptr;
  bool hasPointerHooks = false;
  /// Whether it or anything below it has a graphic or takes touches.
  bool holdsContent = false;
  /// One past the last element below it.
  int end = 0;

  float alpha = 1;
  bool blocksTouches = true;
  int order = 0;
  /// The nearest element, this one included, whose mask applies here; and the next one out from this.
  const UiElement* masker = nullptr;
  const UiElement* outerMasker = nullptr;
};

/// The enabled canvases as flat lists, which are rebuilt only when their structure changes. What these
/// functions give holds until game code next runs.
class CanvasTree {
 public:
  static void Add(Canvas& canvas);
  static void Remove(const Canvas& canvas);
  /// It or an object above it has a new parent, so its root may have changed.
  static void Moved(const Canvas& canvas);
  /// A canvas component is going.
  static void Destroyed();
  /// In the order they were enabled.
  static const std::vector<Canvas*>& Canvases();

  /// Of one root canvas, back to front.
  static void ListElements(const Canvas& root, std::vector<const UiElement*>& elements);
  /// Asks for the memory of a root canvas's first elements, without waiting for it.
  static void FetchElements(const Canvas& root);
  /// Whether nothing below a root canvas can be seen or touched: it is switched off, or each element with a
  /// graphic or a pointer hook is, or lies under a scale of 0. That reads no pose, only the local scales on
  /// the way down to the first element that shows. Notes in `read` where what it read lay.
  static bool ShowsNothing(const Canvas& root, std::span<const void*> read = {});
  /// Of all the root canvases in that mode, back to front.
  static void ListElements(CanvasMode mode, std::vector<const UiElement*>& elements);
  /// Those in the world, then those on the screen.
  static std::vector<const UiElement*> AllElements();

 private:
  static CanvasElements& ElementsOf(const Canvas& root);
};

}  // namespace engine
