/*
 * Stores rank points at once and lets the shown count catch up star by star. AddStars writes the
 * whole amount to the prefs, then starts one timer for each point; every timer makes a star, which
 * flies once its show animation is done and adds 1 to the count when it lands.
 */
#include "meta/rank/RankPointsUiController.h"

#include "combat/camera/CameraController.h"
#include "engine/ui/RectTransform.h"
#include "foundation/animation/BaseAnimation.h"
#include "shell/currency/CurrencyItemsController.h"
#include "shell/currency/CurrencyManager.h"

namespace game {

STEELHOLD_REGISTER(RankPointsUiController)

void RankPointsUiController::AddRankPointsToPrefs(int amount) {
  CurrencyManager::AddCurrency(CurrencyType::RankPoint, amount, AddingType::Prefs);
}

void RankPointsUiController::AddRankPointsToUi(int amount) {
  CurrencyManager::AddCurrency(CurrencyType::RankPoint, amount, AddingType::Ui);
}

void RankPointsUiController::AddStars(Vec3 startWorldPosition, int amount) {
  if (!starPrefab) {
    CurrencyManager::AddCurrency(CurrencyType::RankPoint, amount, AddingType::PrefsAndUi);
    return;
  }
  CurrencyItemsController::Instance().CreateCurrency(CurrencyType::RankPoint);
  // The amount is stored before the first star exists, so the flights only affect what is shown.
  AddRankPointsToPrefs(amount);
  const Vec2 start = CameraController::Instance().WorldToScreenPoint(startWorldPosition);
  for (int i = 0; i < amount; i++) {
    After(delayBetweenStars * static_cast<float>(i), this, [this, start] { CreateStar(start); }).OnRealTime();
  }
}

void RankPointsUiController::CreateStar(Vec2 screenPosition) {
  BaseAnimation& star = Instantiate(*starPrefab, Object());
  RectOf(star).SetScreenPosition(screenPosition);
  star.Show(false, {this, [this, &star] { FlyStar(star.Object()); }});
}

void RankPointsUiController::FlyStar(SceneObject& star) {
  const Vec3 end = Object().ToLocalPoint(
      CurrencyItemsController::Instance().GetCurrencyItemPosition(CurrencyType::RankPoint));
  const float bendX = controlPointXOffsetFromEnd.ValueBetween(CosmeticRandom().Value());
  const float bendY = controlPointYOffsetFromEnd.ValueBetween(CosmeticRandom().Value());
  const Vec3 bend = end + Vec3(bendX, bendY, 0);
  // Both inner control points are the same bend near the end. The duration comes from the straight
  // distance: 750 units at a speed of 1500 take half a second, however far the curve swings out.
  FollowLocalPath(star, {end, bend, bend}, Distance(star.LocalPosition(), end) / flyStarSpeed,
                  PathType::CubicBezier)
      .SetEase(flyCurve)
      .OnComplete(star, [&star] {
        AddRankPointsToUi(1);
        star.Destroy();
      });
}

}  // namespace game
