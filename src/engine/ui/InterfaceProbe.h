#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {

/// An object of the interface as a player sees it.
struct SeenElement {
  Ref<SceneObject> object;
  /// Without markup: its own label's, or for a pressable element those of the labels inside it.
  std::string text;
  /// In screen pixels, y up.
  Rect rect;
  /// The part of `rect` that masks and the screen's edges leave.
  Rect shownRect;
  /// It has an enabled handler of presses, clicks or drags, and is interactable.
  bool isPressable = false;
  /// A mask or the screen's edge hides part of it, or its text does not fit its rectangle.
  bool isClipped = false;
};

/// Looks at the interface for scripts and tests. It needs no GL context and changes nothing. Whether input is
/// on, and what lies under a point, `EventSystem` tells.
class InterfaceProbe {
 public:
  /// Every label and pressable element of which something shows, back to front.
  static std::vector<SeenElement> VisibleElements();

  /// A visible element by its name, the end of its path, or `text:WORDS` (in any case, the closest match).
  /// A pressable one is preferred, then one that nothing covers, then the frontmost.
  static std::optional<SeenElement> Find(std::string_view target);

  /// A screen point at which a touch reaches the element, if there is one: the middle of what shows, or
  /// failing that one near it.
  static std::optional<Vec2> ReachablePoint(const SeenElement& element);

  /// Screen pixels to a unit of the standard canvas.
  static float PixelsPerUnit();
};

}  // namespace engine
