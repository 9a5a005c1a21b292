/*
 * Shows and aims an arrow for a limited time after the base is hit. Each hit refills
 * currentTimeToHide, EachFrame counts it down, and AfterFrame, while time is left, shows or hides
 * the arrow by whether the camera sees the base, then places and turns it at the leader. Until
 * Initialize has supplied the base, AfterFrame does nothing.
 */
#include "combat/squad/UnderCrowdArrow.h"

#include "combat/camera/CameraController.h"
#include "combat/squad/PointToFollow.h"
#include "combat/units/BaseUnit.h"
#include "foundation/math/CustomMath.h"

namespace game {

STEELHOLD_REGISTER(UnderCrowdArrow)

void UnderCrowdArrow::Validate(Validator& validator) const {
  validator.Require(arrow, "arrow is missing");
  validator.Require(!localZOffsets.empty(), "localZOffsets needs an entry");
}

void UnderCrowdArrow::Initialize(PointToFollow& leader, BaseUnit& gameBase) {
  if (inGameBase) inGameBase->OnTakeDamage.Unsubscribe(this);
  pointToFollow = leader;
  inGameBase = gameBase;
  gameBase.OnTakeDamage.Subscribe(this, &UnderCrowdArrow::Base_OnTakeDamage);
}

void UnderCrowdArrow::ChangeOffset(int playersInCrowd) {
  Vec3 position = arrow->LocalPosition();
  // The fallback is evaluated on every call, even for a listed number, so the map must not be
  // empty.
  position.z = localZOffsets.ValueOr(playersInCrowd, localZOffsets.Entries().back().second);
  arrow->SetLocalPosition(position);
}

void UnderCrowdArrow::WhenStarted() {
  Object().SetLocalScale(ZERO);
  arrow->SetActive(false);
}

void UnderCrowdArrow::EachFrame() {
  // Returning at 0 or below lets the expiry further down run once per countdown, in the frame that
  // crosses 0.
  if (currentTimeToHide <= 0) return;
  currentTimeToHide -= Time::Delta();
  if (currentTimeToHide <= 0) TryHide();
}

void UnderCrowdArrow::AfterFrame() {
  if (currentTimeToHide <= 0 || !inGameBase) return;
  if (CameraController::Instance().IsInCameraBounds(inGameBase->Position())) {
    TryHide();
  } else {
    TryShow();
  }
  const Vec3 leader = pointToFollow->Object().DrawnPosition();
  Object().SetPosition(leader);
  Object().SetEuler(UP * CustomMath::YAngleBetweenPoints(leader, inGameBase->Position()));
}

void UnderCrowdArrow::TryShow() {
  // AfterFrame asks every frame; the flag keeps the growth from starting over each time.
  if (std::exchange(isShown, true)) return;
  arrow->SetActive(true);
  GrowTo(1);
}

void UnderCrowdArrow::TryHide() {
  if (std::exchange(isShown, false)) GrowTo(0).OnComplete(this, [this] { arrow->SetActive(false); });
}

Tween UnderCrowdArrow::GrowTo(float scale) {
  scaleTween.Kill();
  scaleTween = showHideAnimationInfo.Scale(Object(), scale);
  return scaleTween;
}

}  // namespace game
