#pragma once

#include "combat/effects/EffectGenerateInfo.h"
#include "foundation/Prelude.h"
#include "shell/data/GameTypes.h"

namespace engine {
class AudioClip;
class RigidBody;
}  // namespace engine

namespace game {

class FollowerPlayer;
class IResourceCollector;
class ResourceMagnet;
class ResourcesStorage;
class TriggerCollisionChecker;

/// A piece of currency on the battlefield. Its spawner takes it from the pool, initialises and pushes it;
/// the first collector to touch it is paid, and it goes back to the pool by itself.
class Resource : public Component {
 public:
  /// When it is collected. Its handlers are dropped afterwards.
  Event<> OnEndFly;

  /// While this is set, all Money on the field is collected by that member at once (the storage sees to it
  /// once a frame).
  static FollowerPlayer* ForceMovePlayer();
  static void SetForceMovePlayer(FollowerPlayer* player);

  /// Money and Gold are scaled by the level's multipliers.
  void Initialize(int count);
  /// Pays it into the store now, in the same frame as whatever else its spawner stores, so that no crash can
  /// part the two. Its collection then only moves the counter, and pays what a collector adds on top.
  void PayInAdvance();
  /// Does nothing without a collector, or a second time.
  void CollectResource(IResourceCollector* collector, const SceneObject& collectTransform);
  void IncreaseFlyDelay(float delay);

  CurrencyType ResourceType() const { return resourceType; }
  int Amount() const { return amount; }
  bool IsFlyEnded() const { return isCollected; }
  bool IsFromAds() const { return isFromAds; }
  void SetIsFromAds(bool isPaidFor) { isFromAds = isPaidFor; }
  game::ResourceMagnet& ResourceMagnet() const { return *resourceMagnet; }
  RigidBody& MainRigidbody() const { return *mainRigidbody; }
  Collider& MainCollider() const;

 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;
  void WhenDisabled() override;

 private:
  void CollectBy(const SceneObject& toucher);
  /// Into the store, and unless it is paid ahead of its flight onto the counter too.
  void Credit(int paidAmount, bool movesCounter = true) const;
  void SetShown(bool isShown);

  CurrencyType resourceType = CurrencyType::None;
  EffectGenerateInfo pickUpEffectGenerationInfo;
  Ref<AudioClip> pickUpSound;
  Ref<SceneObject> defaultEffect;
  Ref<SceneObject> model;
  Ref<RigidBody> mainRigidbody;
  Ref<TriggerCollisionChecker> collisionChecker;
  Ref<game::ResourceMagnet> resourceMagnet;

  Ref<ResourcesStorage> resourcesStorage;
  int amount = 0;
  bool isCollected = false;
  bool isFromAds = false;
  bool isPaid = false;

  STEELHOLD_FIELDS(Resource, Component, resourceType, pickUpEffectGenerationInfo, pickUpSound, defaultEffect,
                   model, mainRigidbody, collisionChecker, resourceMagnet)
};

}  // namespace game
