#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Canvas;
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class BaseAnimation;

/// The menu tutorial's overlay. It lets touches reach one rectangle of the screen only, points a finger at
/// it, and may darken all the rest. Canvas points count from the bottom left corner.
class MetaTutorialUiController : public Component {
 public:
  /// The size is in canvas units, unless `isScreenSizeInViewport`.
  void DisableInputAroundByViewportPoint(Vec2 viewportCenter, Vec2 rectSize,
                                         bool shouldEnableBlackout = false,
                                         bool isScreenSizeInViewport = false);
  /// The same for an element of a screen canvas, which the opening then follows.
  void DisableInputAround(RectTransform& element, bool shouldEnableBlackout);
  /// The blockers stay until the blackout has faded.
  void EnableInputs();

  /// The middle of the opening in screen pixels; nothing while no step asks for a touch.
  std::optional<Vec2> HighlightedPoint() const { return highlightedPoint; }

 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;
  void AfterFrame() override;

 private:
  Vec2 CanvasSize() const;
  void MoveOpening(Vec2 viewportCenter, Vec2 rectSize);
  void DisableInputAroundByScreenPoint(Vec2 rectCenter, Vec2 rectSize);

  Ref<Canvas> canvas;
  /// Below, above, left and right of the opening.
  std::vector<Ref<Image>> blockedImages;
  /// The hole in the blackout.
  Ref<RectTransform> maskImage;
  Vec2 addedSizeToMask;
  std::vector<Ref<BaseAnimation>> showHideBlackoutAnimations;
  Ref<RectTransform> fingerRectTransform;
  Vec2 fingerOffset;

  Ref<RectTransform> followed;
  std::optional<Vec2> highlightedPoint;

  STEELHOLD_FIELDS(MetaTutorialUiController, Component, canvas, blockedImages, maskImage, addedSizeToMask,
                   showHideBlackoutAnimations, fingerRectTransform, fingerOffset)
};

}  // namespace game
