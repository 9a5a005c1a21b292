/*
 * Runs a scale punch on request, and an endless rise and fall from the moment its component
 * starts.
 */
#include "menu/widgets/Flourishes.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace game {

STEELHOLD_REGISTER(ScalePunch)
STEELHOLD_REGISTER(UpgradeArrowAnimation)

void ScalePunch::Play() {
  constexpr int SWINGS_A_SECOND = 5;
  // Finished first, so that the new punch starts from the settled scale and not from a swollen
  // one.
  tween.Complete();
  tween = PunchScale(Object(), ONE * strength, duration, SWINGS_A_SECOND).OnRealTime();
}

void UpgradeArrowAnimation::WhenStarted() {
  RectTransform& arrow = RectOf(*this);
  // Counted from the starting height: 10 with an offset of 5 swings between 10 and 15.
  const float top = arrow.AnchoredPosition().y + yOffsetForMove;
  moveUpAnimationInfo.Setup(MoveAnchoredTo(arrow, Axis::Y, top, moveUpAnimationInfo.duration), Object())
      .SetLoops(Tween::FOREVER, LoopType::Yoyo);
}

}  // namespace game
