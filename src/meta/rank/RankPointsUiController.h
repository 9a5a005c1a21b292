#pragma once

#include "foundation/core/Singleton.h"
#include "foundation/math/MinMax.h"

namespace game {

class BaseAnimation;

/// Counts the rank points that a level brings, and flies a star for each from where it was earned to the
/// currency bar. Without a star's template the counter takes them at once.
class RankPointsUiController : public Singleton<RankPointsUiController> {
 public:
  void AddStars(Vec3 startWorldPosition, int amount);
  static void AddRankPointsToPrefs(int amount);
  static void AddRankPointsToUi(int amount);

 private:
  void CreateStar(Vec2 screenPosition);
  void FlyStar(SceneObject& star);

  Ref<BaseAnimation> starPrefab;
  float delayBetweenStars = 0.1f;  // real seconds
  /// Canvas units a second.
  float flyStarSpeed = 1500;
  Curve flyCurve;
  MinMaxValue controlPointXOffsetFromEnd;
  MinMaxValue controlPointYOffsetFromEnd;

  STEELHOLD_FIELDS(RankPointsUiController, Singleton, starPrefab, delayBetweenStars, flyStarSpeed, flyCurve,
                   controlPointXOffsetFromEnd, controlPointYOffsetFromEnd)
};

}  // namespace game
