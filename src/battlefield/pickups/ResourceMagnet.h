#pragma once

#include "foundation/Prelude.h"

namespace engine {
class RigidBody;
}

namespace game {

class ResourcesFlySettings;

/// Lets a pickup tumble for a moment, and then flies it to the first collector that comes near. The waits
/// are in game time and the flight in real time. If the collector dies on the way, the pickup drops back to
/// the ground and waits for another.
class ResourceMagnet : public Component {
 public:
  /// Its handlers are dropped when the pickup is used again.
  Event<> OnStartFly;
  /// The flight is over and nothing has caught the pickup on the way. With the collector's object.
  Event<SceneObject&> OnArrived;

  void IncreaseDelay(float delay) { flyDelay += delay; }
  /// Opens the attraction zone on the next frame.
  void ForceStartFly() {
    currentDelay = flyDelay;
    WakeFrames();
  }
  void StopMove();
  void SetPhysicsEnabled(bool isOn);

  bool IsFlying() const { return isFlying; }
  /// The collector that it flies to, or will once its delay is over; null until one comes near.
  SceneObject* ClosePlayer() const { return closePlayer.Get(); }
  Collider& ResourceCollider() const { return *resourceCollider; }

 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;
  void WhenEnabled() override;
  void EachFrame() override;
  void WhenDisabled() override { StopMove(); }
  void WhenTriggerEntered(Collider& other) override;

 private:
  void LieOnGround();
  void OpenZone();
  void AwaitCollector();
  void StartMove();
  void StartPath();
  void StartShrinking();
  void FollowCollector();
  void Arrive();

  Ref<SceneObject> transformToMove;
  /// The attraction zone.
  Ref<Collider> pickUpCollider;
  Ref<RigidBody> rigidbody;
  Ref<Collider> resourceCollider;
  Ref<ResourcesFlySettings> resourcesFlySettings;

  Ref<SceneObject> closePlayer;
  /// Its local position is the pickup's offset from the collector.
  Ref<SceneObject> objectForPath;
  Tween localMoveTween, scaleTween;
  Vec3 baseScale = ONE;
  float flyDelay = 0;
  /// Seconds since the spawn, and then since the zone opened.
  float currentDelay = 0;
  bool canFly = false;
  bool isFlying = false;
  bool isPhysicsEnabled = false;

  STEELHOLD_FIELDS(ResourceMagnet, Component, transformToMove, pickUpCollider, rigidbody, resourceCollider,
                   resourcesFlySettings)
};

}  // namespace game
