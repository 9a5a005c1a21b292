/*
 * Restricts touches to one rectangular opening by laying four blocking images around it, while a
 * mask and a finger show where to tap. Callers give a viewport point or an element, and both end
 * in MoveOpening, which converts to canvas units. An element is followed frame by frame until
 * another opening or EnableInputs replaces it.
 */
#include "meta/menututorial/MetaTutorialUiController.h"

#include "engine/ui/Ui.h"
#include "foundation/animation/BaseAnimation.h"

namespace game {
namespace {

constexpr std::size_t BLOCKERS_COUNT = 4;

void Place(RectTransform& rectangle, Vec2 centre, Vec2 size) {
  rectangle.SetAnchors({0, 0}, {0, 0});
  // An opening that reaches past the canvas edge gives a blocker a negative size: a left edge at
  // -20 would make its width -20, which becomes 0.
  rectangle.SetSizeDelta(glm::max(size, Vec2(0)));
  rectangle.SetAnchoredPosition(centre);
}

Vec2 ViewportCentreOf(const RectTransform& element) { return element.ScreenRect().Centre() / Screen::Size(); }

}  // namespace

STEELHOLD_REGISTER(MetaTutorialUiController)

void MetaTutorialUiController::Validate(Validator& validator) const {
  validator.Require(canvas && maskImage && fingerRectTransform, "it needs its canvas, a hole and a finger");
  validator.Require(blockedImages.size() == BLOCKERS_COUNT, "it needs four blockedImages");
}

void MetaTutorialUiController::WhenCreated() { canvas->SetEnabled(false); }

Vec2 MetaTutorialUiController::CanvasSize() const { return canvas->Rectangle().Size(); }

void MetaTutorialUiController::DisableInputAroundByViewportPoint(Vec2 viewportCenter, Vec2 rectSize,
                                                                 bool shouldEnableBlackout,
                                                                 bool isScreenSizeInViewport) {
  // A fade started by EnableInputs may still be running, and its end would switch off the canvas
  // under the new opening.
  Tweens::Kill(this);
  followed = nullptr;
  canvas->SetEnabled(true);
  MoveOpening(viewportCenter, isScreenSizeInViewport ? rectSize * CanvasSize() : rectSize);
  if (shouldEnableBlackout) {
    BaseAnimationExtensions::Show(showHideBlackoutAnimations);
  } else {
    BaseAnimationExtensions::Hide(showHideBlackoutAnimations);
  }
}

void MetaTutorialUiController::DisableInputAround(RectTransform& element, bool shouldEnableBlackout) {
  DisableInputAroundByViewportPoint(ViewportCentreOf(element), element.Size(), shouldEnableBlackout);
  // Set after the call, which clears it.
  followed = element;
}

void MetaTutorialUiController::AfterFrame() {
  if (followed) MoveOpening(ViewportCentreOf(*followed), followed->Size());
}

void MetaTutorialUiController::MoveOpening(Vec2 viewportCenter, Vec2 rectSize) {
  const Vec2 centre = viewportCenter * CanvasSize();
  highlightedPoint = viewportCenter * Screen::Size();
  Place(*fingerRectTransform, centre + fingerOffset, fingerRectTransform->Size());
  // Only the visible hole gets the added size; the blockers keep to the bare rectangle.
  Place(*maskImage, centre, rectSize + addedSizeToMask);
  DisableInputAroundByScreenPoint(centre, rectSize);
}

void MetaTutorialUiController::DisableInputAroundByScreenPoint(Vec2 rectCenter, Vec2 rectSize) {
  const Vec2 all = CanvasSize();
  const Rect open{rectCenter - rectSize / 2.f, rectCenter + rectSize / 2.f};
  // Below, above, left and right, without overlap. On a 1000 by 600 canvas with an opening from
  // (400, 200) to (600, 300), the side blockers span only y 200 to 300, and the other two take the
  // full width.
  const std::array<Rect, BLOCKERS_COUNT> around = {{{{0, 0}, {all.x, open.min.y}},
                                                    {{0, open.max.y}, all},
                                                    {{0, open.min.y}, {open.min.x, open.max.y}},
                                                    {{open.max.x, open.min.y}, {all.x, open.max.y}}}};
  for (std::size_t i = 0; i < around.size(); i++) {
    Place(blockedImages[i]->Rectangle(), around[i].Centre(), around[i].Size());
  }
}

void MetaTutorialUiController::EnableInputs() {
  Tweens::Kill(this);
  followed = nullptr;
  highlightedPoint.reset();
  // The canvas stays on until the fade has ended, since switching it off at once would cut the
  // animation short.
  BaseAnimationExtensions::Hide(showHideBlackoutAnimations, false,
                                {this, [this] { canvas->SetEnabled(false); }}, this);
}

}  // namespace game
