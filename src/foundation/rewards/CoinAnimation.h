#pragma once

#include "foundation/animation/AnimationInfo.h"

namespace engine {
class RectTransform;
}

namespace game {

/// The settings of one flight of reward icons. Of each `AnimationInfo` only the duration and curve are used.
struct CoinAnimationInfo {
  /// The most icons that share a reward.
  int animationsCoinsCount = 0;
  /// The corners of the box by which the middle of each icon's path is pushed aside.
  Vec3 minBezieOffset = ZERO;
  Vec3 maxBezieOffset = ZERO;
  AnimationInfo moveAnimationInfo;
  /// The scatter after spawning.
  AnimationInfo startMoveAnimationInfo;
  /// Real seconds from the last landing to the end of the run.
  float delayAfterAnimation = 0;
  /// Real seconds from an icon's spawn to its flight.
  float delayForStartFly = 0.4f;
  float delayBetweenCoins = 0;
  float normalScale = 1;
  /// The render camera's drawing order for a run in the world.
  float cameraDepth = 0;
  /// How much a tap hurries the icons.
  float coinsFlySpeedMultiply = 4;

  STEELHOLD_RECORD(CoinAnimationInfo, animationsCoinsCount, minBezieOffset, maxBezieOffset, moveAnimationInfo,
                   startMoveAnimationInfo, delayAfterAnimation, delayForStartFly, delayBetweenCoins,
                   normalScale, cameraDepth, coinsFlySpeedMultiply)
};

/// Where an icon scatters to: within a box, or on a ring in the x-y or the x-z plane.
STEELHOLD_ENUM(RandomEndPositionType, Normal, CircleY, CircleZ);

/// One flying reward icon, which a `FlyValueUiController` makes and destroys. It springs up, scatters, and on
/// request flies along a curve. In the world its points are in a camera's frame, so it keeps its place on the
/// screen while that camera moves.
class CoinAnimation : public Component {
 public:
  /// A world point as a camera sees it, whatever the camera's scale.
  static Vec3 ToCameraFrame(const SceneObject& camera, Vec3 worldPoint);

  /// `speedUpMultiply` is what a tap multiplies its speed by.
  void Initialize(Vec3 position, SceneObject& parent, const CoinAnimationInfo& runInfo, int coinCount,
                  bool isUIAnimation, Ref<SceneObject> camera = nullptr, float speedUpMultiply = 1);
  /// Both callbacks are given its share of the reward.
  void StartAnimation(Vec3 endPosition, const Callback<int>& onStartFly, Callback<int> onEndFly);
  /// Hurries the flight, the scatter and the appearing.
  void SpeedUp();

  /// Whether it is flying.
  bool IsMoveAvailable() const { return isMoveAvailable; }
  float CurrentMultiply() const { return currentMultiply; }
  void SetCurrentMultiply(float multiply) { currentMultiply = multiply; }

 protected:
  void EachFrame() override;

 private:
  Vec3 ScatterOffset() const;
  void Scatter(Vec3 from, Vec3 to);
  void Fly(float seconds);
  void PlaceAt(Vec3 point);

  RandomEndPositionType endPositionType = RandomEndPositionType::Normal;
  MinMaxVector3 minMaxOffset;
  float radius = 0;
  float innerRadius = 0;
  /// Displaces the spawn point.
  MinMaxVector3 minMaxPositionOffset;
  AnimationInfo scaleAnimationInfo;
  /// When set, an interface run takes the spawn point as its anchored position.
  Ref<RectTransform> rectTransform;

  CoinAnimationInfo info;
  int coinsCount = 0;
  /// Absent in an interface run.
  Ref<SceneObject> relativeCamera;
  Callback<int> whenLanded;
  std::array<Vec3, 3> points;
  bool isMoveAvailable = false;
  float currentTime = 0;
  float tapMultiply = 1;
  float currentMultiply = 1;
  Tween scattering;
  Tween appearing;

  STEELHOLD_FIELDS(CoinAnimation, Component, endPositionType, minMaxOffset, radius, innerRadius,
                   minMaxPositionOffset, scaleAnimationInfo, rectTransform)
};

}  // namespace game
