/*
 * Moves one icon through its life: it grows from almost nothing while it drifts to a random spot,
 * then follows a curve of three points to its target. `Initialize` must come first, as it resets
 * the state and starts the growth and the drift as tweens. `StartAnimation` stops the drift and
 * sets up the curve, along which `EachFrame` moves the icon until `Fly` reports the landing. With
 * a relative camera the points are in that camera's frame, and `PlaceAt` turns them back into
 * world positions.
 */
#include "foundation/rewards/CoinAnimation.h"

#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "foundation/math/BezierCurveHelper.h"

namespace game {
namespace {

constexpr float SPAWN_SCALE = 0.001f;

}  // namespace

STEELHOLD_REGISTER(CoinAnimation)

Vec3 CoinAnimation::ToCameraFrame(const SceneObject& camera, Vec3 worldPoint) {
  return Inverse(camera.Rotation()) * (worldPoint - camera.Position());
}

void CoinAnimation::Initialize(Vec3 position, SceneObject& parent, const CoinAnimationInfo& runInfo,
                               int coinCount, bool isUIAnimation, Ref<SceneObject> camera,
                               float speedUpMultiply) {
  info = runInfo;
  coinsCount = coinCount;
  relativeCamera = isUIAnimation ? nullptr : camera;
  tapMultiply = speedUpMultiply;
  currentMultiply = 1;
  currentTime = 0;
  isMoveAvailable = false;

  const Vec3 spawnPoint = position + minMaxPositionOffset.RandomValue();
  if (isUIAnimation && rectTransform) {
    rectTransform->SetAnchoredPosition(Vec2(spawnPoint));
  } else {
    PlaceAt(spawnPoint);
  }
  if (Object().Parent() != &parent) Object().SetParent(&parent);
  Object().SetLocalScale(Vec3(SPAWN_SCALE));
  Scatter(spawnPoint, spawnPoint + ScatterOffset());
  appearing =
      ScaleTo(Object(), info.normalScale, scaleAnimationInfo.duration).SetEase(scaleAnimationInfo.curve);
}

void CoinAnimation::StartAnimation(Vec3 endPosition, const Callback<int>& onStartFly,
                                   Callback<int> onEndFly) {
  onStartFly(coinsCount);
  // Tweens run after the frame hooks, so a scatter that went on would hide the flight.
  scattering.Kill();
  whenLanded = std::move(onEndFly);
  // The object's position is in the world, so it has to be brought into the camera's frame, where
  // `endPosition` already is and from which `PlaceAt` converts back.
  const Vec3 start =
      relativeCamera ? ToCameraFrame(*relativeCamera, Object().Position()) : Object().Position();
  const Vec3 aside = MinMaxVector3{info.minBezieOffset, info.maxBezieOffset}.RandomValue();
  // The middle point is halfway plus the push: from x = 0 to x = 10 with a push of 2 along y, it
  // is (5, 2, 0).
  points = {start, (start + endPosition) * 0.5f + aside, endPosition};
  isMoveAvailable = true;
}

void CoinAnimation::SpeedUp() {
  // The factor is set, not multiplied in, so repeated taps don't add up. It also stays for a
  // flight that starts after the tap.
  currentMultiply = tapMultiply;
  scattering.SetTimeScale(tapMultiply);
  appearing.SetTimeScale(tapMultiply);
}

void CoinAnimation::EachFrame() {
  if (Input::WasPointerPressed()) SpeedUp();
  if (isMoveAvailable) Fly(Time::Delta() * currentMultiply);
}

Vec3 CoinAnimation::ScatterOffset() const {
  if (endPositionType == RandomEndPositionType::Normal) return minMaxOffset.RandomValue();
  Vec2 onRing = Random().InUnitCircle() * radius;
  // A draw that falls in the hole keeps its direction but gets a new length. With radii 2 and 3, a
  // draw of length 1 is moved to a length between 2 and 3.
  if (Length(onRing) < innerRadius) onRing = Normalized(onRing) * Random().Range(innerRadius, radius);
  return endPositionType == RandomEndPositionType::CircleY ? Vec3(onRing, 0) : Vec3(onRing.x, 0, onRing.y);
}

void CoinAnimation::Scatter(Vec3 from, Vec3 to) {
  const AnimationInfo& move = info.startMoveAnimationInfo;
  if (relativeCamera) {
    // It runs on past the end, to hold the icon in the camera's frame until it flies.
    scattering = TweenBetween(this, 0.0f, 1.0f, move.duration, [=, this](float t) {
                   PlaceAt(Lerp(from, to, t));
                 }).SetLoops(Tween::FOREVER, LoopType::Incremental);
  } else {
    scattering = MoveTo(Object(), to, move.duration);
  }
  scattering.SetEase(move.curve);
}

void CoinAnimation::Fly(float seconds) {
  const AnimationInfo& move = info.moveAnimationInfo;
  currentTime += seconds;
  const float share = move.curve.Evaluate(InverseLerp(0, move.duration, currentTime));
  PlaceAt(BezierCurveHelper::GetBezierPositionForTime(share, points));
  // The test follows the placing, so the frame that passes the duration still moves the icon to
  // its last place.
  if (currentTime < move.duration) return;
  // Cleared before the callback, so that a flight started from within it would not be switched off
  // again.
  isMoveAvailable = false;
  whenLanded(coinsCount);
}

void CoinAnimation::PlaceAt(Vec3 point) {
  Object().SetPosition(relativeCamera ? relativeCamera->Position() + relativeCamera->Rotation() * point
                                      : point);
}

}  // namespace game
