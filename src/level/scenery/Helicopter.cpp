/*
 * Flies a helicopter in to the spot where it stands in the scene, and away again on request. Paths
 * are offsets from the landing place, turned with the helicopter. The finishing one opens a
 * trigger zone once it has landed; when the squad's leader enters, the living members board one by
 * one and the departure follows.
 */
#include "level/scenery/Helicopter.h"

#include "combat/squad/FollowerPlayer.h"
#include "combat/squad/PlayerController.h"
#include "combat/squad/PointToFollow.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"

namespace game {
namespace {

constexpr AnimatorKey START_KEY{"Start"};
constexpr AnimatorKey LAND_KEY{"Land"};
constexpr AnimatorKey FINISH_KEY{"Finish"};

}  // namespace

STEELHOLD_REGISTER(Helicopter)
STEELHOLD_REGISTER(LevelFinishHelicopter)

void Helicopter::WhenLoaded() {
  if (!animator) animator = GetComponentInChildren<Animator>();
}

void Helicopter::Validate(Validator& validator) const {
  validator.Require(animator, "a helicopter needs an animator");
  // Offsets are measured from the landing place, so a path that ended elsewhere would miss it.
  validator.Require(landPath.points.size() >= 2 && landPath.points.back() == ZERO,
                    "the landPath needs a start, and must end at [0, 0, 0]");
  validator.Require(!flyAwayPath.points.empty(), "the flyAwayPath needs a point");
}

Tween Helicopter::Fly(const FlightPath& path, std::span<const Vec3> offsets, Vec3 landingPlace) {
  std::vector<Vec3> waypoints;
  for (const Vec3& offset : offsets) waypoints.push_back(landingPlace + Object().Rotation() * offset);
  return FollowPath(Object(), std::move(waypoints), path.duration, PathType::CatmullRom).SetEase(path.ease);
}

void Helicopter::LandHelicopter(Callback<Vec3> callback) {
  onHelicopterLand = std::move(callback);
  animator->SetTrigger(START_KEY);
  if (flightEffects) flightEffects->SetActive(true);
  // Read before the next line moves the helicopter to the start of its path. Landing at (10, 0, 5)
  // unrotated, with a first offset of (0, 20, -30), it starts from (10, 20, -25).
  const Vec3 landingPlace = Object().Position();
  Object().SetPosition(landingPlace + Object().Rotation() * landPath.points.front());
  // The first point is left out, as the helicopter is already there.
  Fly(landPath, std::span(landPath.points).subspan(1), landingPlace)
      .OnComplete(this, &Helicopter::OnLandPathComplete);
}

void Helicopter::OnLandPathComplete() {
  animator->SetTrigger(LAND_KEY);
  canMove = true;
  onHelicopterLand(Object().Position());
}

void Helicopter::MoveHelicopterAway() {
  // Each landing allows one departure; a call before landing or a repeated one does nothing.
  if (!std::exchange(canMove, false)) return;
  After(helicopterFlyDelay, this, [this] {
    animator->SetTrigger(FINISH_KEY);
    Fly(flyAwayPath, flyAwayPath.points, Object().Position())
        .OnComplete(this, &Helicopter::OnFlyAwayPathComplete);
  });
}

void Helicopter::OnFlyAwayPathComplete() { Object().SetActive(false); }

// ---- The one that fetches the squad

void LevelFinishHelicopter::Validate(Validator& validator) const {
  Helicopter::Validate(validator);
  validator.Require(collider && arrowSprite && !transformToMove.empty(),
                    "it needs a zone, an arrow and a way aboard");
}

void LevelFinishHelicopter::WhenCreated() {
  // Keeps the arrow's own opacity for the fade after landing, and hides it until then.
  startArrowFade = std::exchange(arrowSprite->color.a, 0);
  collider->SetEnabled(false);
}

void LevelFinishHelicopter::FadeArrow(float alpha) {
  TweenBetween(this, arrowSprite->color.a, alpha, arrowFadeDuration,
               [this](float now) { arrowSprite->color.a = now; });
}

void LevelFinishHelicopter::OnLandPathComplete() {
  Helicopter::OnLandPathComplete();
  collider->SetEnabled(true);
  FadeArrow(startArrowFade);
}

void LevelFinishHelicopter::WhenTriggerEntered(Collider& other) {
  if (IsSquadLeader(other)) FlyAway();
}

void LevelFinishHelicopter::FlyAway() {
  // Closed at once, so that entering again cannot start a second boarding.
  collider->SetEnabled(false);
  FadeArrow(0);
  OnHelicopterEnter.Raise();
  PlayerController& squad = PlayerController::Instance();
  squad.MainPointToFollow().SetCanMove(false);
  // A soldier who came back now would be missing from the boarding sequence built below.
  squad.SetFriendlyRespawnEnabled(false);

  std::vector<Vec3> wayAboard;
  for (const auto& point : transformToMove) wayAboard.push_back(point->Position());
  // With 4 living members the last sets off after 4 delays, and MoveHelicopterAway follows at
  // once. The sequence does not wait for anyone to arrive; helicopterFlyDelay is what leaves time
  // for the walk.
  const Tween boarding = Sequence(this).OnComplete(this, &Helicopter::MoveHelicopterAway);
  for (const auto& member : squad.AllCharacters()) {
    // The dead add no delay either.
    if (!member->IsAlive()) continue;
    boarding.AppendInterval(soldierMoveDelay).AppendCallback(member, [member, wayAboard] {
      member->SetFollowerPath(wayAboard,
                              {member, [](FollowerPlayer& aboard) { aboard.SetFollowerActive(false); }});
    });
  }
}

void LevelFinishHelicopter::OnFlyAwayPathComplete() {
  Helicopter::OnFlyAwayPathComplete();
  OnHelicopterFlyAway.Raise();
}

}  // namespace game
