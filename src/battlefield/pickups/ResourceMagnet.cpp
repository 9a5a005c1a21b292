/*
 * Flies a pickup to a nearby collector, in stages that EachFrame times with currentDelay. The zone
 * opens after flyDelay; if no flight has begun, physics goes off after delayToDisablePhysics more,
 * and the frame updates rest until LieOnGround or ForceStartFly wakes them. StartMove runs the
 * path and the shrinking together, and Arrive either raises OnArrived or drops the pickup to wait
 * again. The shared target is closePlayer, which the first collector to enter holds until the
 * pickup lies down or the zone is switched on anew.
 */
#include "battlefield/pickups/ResourceMagnet.h"

#include "combat/interfaces/IResourceCollector.h"
#include "combat/units/BaseUnit.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "shell/data/LevelSettings.h"

namespace game {
namespace {

// A collector without a BaseUnit only has to be active; one that has it must be alive too.
bool CanCollect(const Ref<SceneObject>& collector) {
  if (!collector || !collector->IsActive()) return false;
  const BaseUnit* unit = collector->GetComponent<BaseUnit>();
  return !unit || unit->IsAlive();
}

}  // namespace

STEELHOLD_REGISTER(ResourceMagnet)

void ResourceMagnet::Validate(Validator& validator) const {
  validator.Require(transformToMove && pickUpCollider && rigidbody && resourceCollider,
                    "a magnet needs its transformToMove, pickUpCollider, rigidbody and resourceCollider");
}

void ResourceMagnet::WhenCreated() {
  if (!resourcesFlySettings) resourcesFlySettings = ResourcesFlySettings::Instance();
  // Kept because the flight shrinks the object to 0 and LieOnGround has to restore it.
  baseScale = transformToMove->LocalScale();
  pickUpCollider->SetEnabled(false);
}

void ResourceMagnet::WhenEnabled() {
  OnStartFly.Clear();
  canFly = false;
  flyDelay = resourcesFlySettings->flyDelay;
  LieOnGround();
}

void ResourceMagnet::LieOnGround() {
  closePlayer = nullptr;
  currentDelay = 0;
  WakeFrames();
  transformToMove->SetLocalScale(baseScale);
  SetPhysicsEnabled(true);
}

void ResourceMagnet::SetPhysicsEnabled(bool isOn) {
  if (isOn == isPhysicsEnabled) return;
  isPhysicsEnabled = isOn;
  rigidbody->SetKinematic(!isOn);
  resourceCollider->SetEnabled(isOn);
}

void ResourceMagnet::EachFrame() {
  if (!canFly && currentDelay >= flyDelay) return OpenZone();
  if (canFly && currentDelay >= resourcesFlySettings->delayToDisablePhysics) {
    // From here on only a collector coming near, or the pickup being dropped again, changes anything.
    SetPhysicsEnabled(false);
    return RestFrames();
  }
  currentDelay += Time::Delta();
}

void ResourceMagnet::OpenZone() {
  canFly = true;
  currentDelay = 0;
  if (CanCollect(closePlayer)) {
    StartMove();
  } else {
    AwaitCollector();
  }
}

void ResourceMagnet::AwaitCollector() {
  closePlayer = nullptr;
  // Switching the zone on anew also finds those who are already inside.
  pickUpCollider->SetEnabled(false);
  pickUpCollider->SetEnabled(true);
}

void ResourceMagnet::WhenTriggerEntered(Collider& other) {
  // Before the zone has opened the collector is only remembered, and OpenZone decides whether to
  // fly to it.
  if (closePlayer || !other.GetComponent<IResourceCollector>()) return;
  closePlayer = other.Object();
  if (canFly) StartMove();
}

void ResourceMagnet::StartMove() {
  OnStartFly.Raise();
  SetPhysicsEnabled(false);
  isFlying = true;
  StartPath();
  StartShrinking();
}

void ResourceMagnet::StartPath() {
  const ResourcesFlySettings& settings = *resourcesFlySettings;
  // The path is relative to the collector, so a moving target needs no new path. With an offset of
  // (4, 0, 0), magnetHeight 1, flyUpDistanceCoefficient 0.5 and flyHeight 2, the end is (0, 1, 0)
  // and the middle is (2, 0.5, 0) raised to (2, 2.5, 0).
  const Vec3 start = transformToMove->Position() - closePlayer->Position();
  const Vec3 end = UP * settings.magnetHeight;
  const Vec3 middle = Lerp(start, end, settings.flyUpDistanceCoefficient) + UP * settings.flyHeight;

  if (!objectForPath) objectForPath = SceneObject::Create("Path", &Object());
  objectForPath->SetLocalPosition(start);
  if (localMoveTween) {
    localMoveTween.ChangePath({middle, end}).Restart();
    return;
  }
  localMoveTween = FollowLocalPath(*objectForPath, {middle, end}, settings.flyDuration, PathType::CatmullRom)
                       .OnRealTime()
                       .KeepAlive()
                       .OnUpdate(this, &ResourceMagnet::FollowCollector)
                       .OnComplete(this, &ResourceMagnet::Arrive);
}

void ResourceMagnet::StartShrinking() {
  if (scaleTween) {
    scaleTween.Restart();
    return;
  }
  const AnimationInfo& info = resourcesFlySettings->scaleAnimationInfo;
  scaleTween = info.Scale(*transformToMove, 0).OnRealTime().KeepAlive();
}

void ResourceMagnet::FollowCollector() {
  if (closePlayer) transformToMove->SetPosition(closePlayer->Position() + objectForPath->LocalPosition());
}

void ResourceMagnet::Arrive() {
  StopMove();
  if (CanCollect(closePlayer)) return OnArrived.Raise(*closePlayer);
  // canFly stays true, so the next collector to enter is flown to at once, without a second
  // flyDelay.
  LieOnGround();
  AwaitCollector();
}

// Pauses rather than kills, since StartPath and StartShrinking restart the same tweens.
void ResourceMagnet::StopMove() {
  localMoveTween.Pause();
  scaleTween.Pause();
  isFlying = false;
}

}  // namespace game
