#pragma once

#include <vector>

#include "foundation/Prelude.h"
#include "foundation/animation/AnimationInfo.h"
#include "foundation/math/MinMax.h"

namespace engine {
class Animator;
class AudioClip;
}  // namespace engine

namespace game {

class EffectHandler;
class Resource;
struct ChestResourcesValue;

/// One kind of pickup in a chest. Content may write `[$pickups/Steel, amount in each, number of pickups]`.
struct ResourceToDrop {
  static DataNode ExpandData(const DataNode& data);

  Ref<Resource> resourceToDrop;
  int resourceAmount = 0;
  int resourcesToDrop = 0;

  STEELHOLD_RECORD(ResourceToDrop, resourceToDrop, resourceAmount, resourcesToDrop)
};

/// Something in a level that opens once, throws a fan of pickups and shrinks away. Derived classes decide
/// what opens it. An entry without a pickup throws nothing.
class BaseChest : public Component {
 public:
  using Contents = std::vector<ResourceToDrop>;

  /// Metres above the drop point.
  static constexpr float RESOURCE_SPAWN_OFFSET = 0.2f;

  /// When the last pickup has been thrown, a moment after the opening.
  Event<BaseChest&> OnResourcesDropped;

  /// Opens it at once. An open chest does nothing.
  void Drop();
  bool IsOpened() const { return isOpened; }
  bool HasDropped() const { return hasDropped; }
  /// False while it is open, in the air or held shut.
  bool CanBeOpened() const;

  const Contents& ResourcesToDrop() const { return resourcesToDrop; }
  void SetResourcesToDrop(Contents contents) { resourcesToDrop = std::move(contents); }
  /// Gives each entry that has one its value, and leaves the rest.
  void SetResourcesToDropValue(const std::vector<ChestResourcesValue>& values);
  void SetResourcesToDropValue(const ChestResourcesValue& firstValue);
  /// Its pickups are paid into the store in the frame that throws them, which is when the chest counts as
  /// emptied; their flight then only shows the gain.
  void PayWhenThrown() { paysWhenThrown = true; }
  /// For a chest that is already on show. Only one that displays its contents takes them.
  virtual void OverwriteResourcesToDrop(const Contents& /*contents*/) {}

  /// Holds the chest shut, with its sign hidden, until it has landed.
  virtual void PrepareToLandOnParachute();
  virtual void OnLandParachute();

 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;
  void WhenStarted() override;

  /// The opening itself; an override adds its bookkeeping.
  virtual void DropResources();
  virtual void ResourceDropped(Resource& /*resource*/) {}
  /// Makes an opened chest whole again.
  void Close();

  Contents resourcesToDrop;
  /// Seconds that the squad's leader has to stand in the zone.
  float openTime = 1;
  /// That zone.
  Ref<Collider> collider;
  Ref<Animator> openAnimator;
  bool isOpened = false;

 private:
  void ThrowResources();
  void Throw(const ResourceToDrop& entry, float extraDelay);

  Ref<SceneObject> dropPoint;
  Ref<SceneObject> directionPoint;
  /// Degrees, from one edge of the fan to the other.
  float scatterAngle = 0;
  MinMaxValue dropForce;
  float dropUpForce = 0;
  /// Real seconds from the opening to the throw.
  float resourcesDropDelay = 0;
  /// Seconds by which each pickup waits longer for its magnet than the one before.
  float resourcePickDelay = 0.01f;
  Ref<EffectHandler> dropEffect;
  Ref<AudioClip> openSound;
  Ref<SceneObject> chestUi;
  AnimationInfo chestUiShowAnimation;
  AnimationInfo hideAnimationInfo;

  Vec3 dropRotation = ZERO;
  Vec3 uiStartScale = ONE;
  Vec3 startScale = ONE;
  Tween hiding;
  bool hasDropped = false;
  bool paysWhenThrown = false;

  STEELHOLD_FIELDS(BaseChest, Component, resourcesToDrop, openTime, collider, openAnimator, dropPoint,
                   directionPoint, scatterAngle, dropForce, dropUpForce, resourcesDropDelay,
                   resourcePickDelay, dropEffect, openSound, chestUi, chestUiShowAnimation, hideAnimationInfo)
};

}  // namespace game
