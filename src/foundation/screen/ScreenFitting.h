#pragma once

// Components that fit the interface to the screen once, when their object is created.

#include "engine/ui/RectTransform.h"
#include "foundation/math/MinMax.h"

namespace game {

/// Height over width of the 9:16 screen that the game is laid out for.
inline constexpr float NORMAL_RESOLUTION = 16.0f / 9;

/// Anchors its rectangle to the part of the screen that no notch or rounded corner hides.
class SafeArea : public Widget {
 protected:
  void WhenCreated() override;

 private:
  bool isSafeAreaX = false;
  /// These multiply the pixel coordinates of the two edges, not the margins.
  MinMaxValue scaleX{1, 1};
  bool isSafeAreaY = true;
  MinMaxValue scaleY{1, 1};

  STEELHOLD_FIELDS(SafeArea, Widget, isSafeAreaX, scaleX, isSafeAreaY, scaleY)
};

/// Gives the canvas on its object another reference resolution on a screen as wide as a tablet's.
class TabletCanvasScaler : public Component {
 public:
  /// Whether any scaler has met such a screen.
  static bool IsTablet() { return *isTablet; }

 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;

 private:
  static inline Global<bool> isTablet;

  Vec2 tabletResolution{1440, 1660};

  STEELHOLD_FIELDS(TabletCanvasScaler, Component, tabletResolution)
};

}  // namespace game
