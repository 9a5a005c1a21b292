#pragma once

#include <span>

#include "foundation/Prelude.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// Brings the squad into a level. Content places it where it lands, which must be ground that the squad can
/// walk from. It lands once, and is switched off at the end of its flight out.
class Helicopter : public Component {
 public:
  /// A smooth flight through points that are offsets from the landing place.
  struct FlightPath {
    std::vector<Vec3> points;
    float duration = 0;
    Curve ease;

    STEELHOLD_RECORD(FlightPath, points, duration, ease)
  };

  /// Flies in from the first point of its path, and calls back with where it stands.
  void LandHelicopter(Callback<Vec3> callback);
  /// Does nothing unless it has flown in and landed.
  void MoveHelicopterAway();

 protected:
  void WhenLoaded() override;
  void Validate(Validator& validator) const override;
  virtual void OnLandPathComplete();
  virtual void OnFlyAwayPathComplete();

 private:
  Tween Fly(const FlightPath& path, std::span<const Vec3> offsets, Vec3 landingPlace);

  Ref<Animator> animator;
  float helicopterFlyDelay = 0;
  FlightPath landPath;
  FlightPath flyAwayPath;
  /// On only during a visit: the noise and the dust.
  Ref<SceneObject> flightEffects;

  Callback<Vec3> onHelicopterLand;
  bool canMove = false;

  STEELHOLD_FIELDS(Helicopter, Component, animator, helicopterFlyDelay, landPath, flyAwayPath, flightEffects)
};

/// Fetches the squad. Once it has landed its zone opens, and when the leader enters that the members walk
/// aboard one by one and it leaves.
class LevelFinishHelicopter : public Helicopter {
 public:
  Event<> OnHelicopterEnter;
  Event<> OnHelicopterFlyAway;

  void FlyAway();

 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;
  void WhenTriggerEntered(Collider& other) override;
  void OnLandPathComplete() override;
  void OnFlyAwayPathComplete() override;

 private:
  void FadeArrow(float alpha);

  Ref<Collider> collider;
  /// The way aboard.
  std::vector<Ref<SceneObject>> transformToMove;
  float soldierMoveDelay = 0;
  Ref<SpriteRenderer> arrowSprite;
  float arrowFadeDuration = 0;

  float startArrowFade = 0;

  STEELHOLD_FIELDS(LevelFinishHelicopter, Helicopter, collider, transformToMove, soldierMoveDelay,
                   arrowSprite, arrowFadeDuration)
};

}  // namespace game
