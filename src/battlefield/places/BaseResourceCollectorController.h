#pragma once

#include <vector>

#include "shell/data/GameTypes.h"

namespace engine {
class AudioClip;
}

namespace game {

class BaseCurrencyPopup;
class TriggerCollisionChecker;

/// One currency that a build place takes. Its stacks grow the longer the squad keeps paying.
struct ResourceToTransfer {
  void Validate(Validator& validator) const;

  /// The item that is seen flying.
  Ref<SceneObject> resourcePrefab;
  CurrencyType resourceType = CurrencyType::None;
  /// From the growth factor to a multiple of the place's stack.
  Curve coefficientCurve{std::vector<Curve::Key>{{0, 1, 2, 2}, {1, 3, 2, 2}}};
  /// Seconds of paying in which the growth factor goes from 0 to 1.
  float maxCoefficientDuration = 1;
  float currentStackAmountCoefficientFactor = 0;

  STEELHOLD_RECORD(ResourceToTransfer, resourcePrefab, resourceType, coefficientCurve, maxCoefficientDuration)
};

/// A spot on the ground where the player pays for something. Letting go of the joystick inside its zone sends
/// currency flying from the squad, a stack at a time, until the price is met or the wallet is empty. Each
/// payment takes an entry into the zone of its own. A rewarded place asks for an advert or a ticket instead.
/// Derived classes set the price and decide what it buys.
class BaseResourceCollectorController : public Component {
 public:
  using Amounts = OrderedMap<CurrencyType, int>;

  /// Readies the place for its first price, which a derived class then sets.
  virtual void Initialize();
  void MakeRewarded(bool isFourthStar);
  void MakeUnrewarded();

  /// What has been paid towards the price that is on sale.
  const Amounts& CurrentResourceAmount() const { return currentResourceAmount; }
  /// For restoring a level. The amount is cut so that something is always left to pay.
  void SetCurrentResourceAmount(CurrencyType resourceType, int newAmount);
  /// What is left to pay; 0 while the place takes no currency.
  int MissingAmount(CurrencyType resourceType) const;

  BaseCurrencyPopup& GateCurrencyPopup() const { return *gateCurrencyPopup; }
  /// Whether the squad's leader stands in the zone.
  bool IsInSpawnZone() const { return isInSpawnZone; }
  /// Whether letting go of the joystick now would start a payment. If not, the squad has to come in anew.
  bool IsAwaitingRelease() const { return canTransfer && !isStartedSpawnResources; }
  bool IsBuiltForAds() const { return isBuiltForAds; }
  bool IsRewarded() const { return isRewarded; }
  int StackAmount() const { return currentStackAmount; }

 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;
  void WhenStarted() override;

  /// False once the place has nothing more to sell, or holds its offer back.
  virtual bool HasOffer() const { return isNeedSpawn || isRewarded; }
  /// After every attempt to send a stack.
  virtual void SpawnCycleEnded() {}
  /// The price has been met, or the reward has been earned.
  virtual void ResourcesSpawned() {}
  virtual void ShowResourceOnEntered();
  virtual void ShowResourceOnExit();
  virtual void ResourceAmountChanged(int /*value*/, int /*addedValue*/) {}
  virtual void TransferResourcesZone_OnEnter(Collider& other);
  virtual void TransferResourcesZone_OnExit(Collider& other);
  virtual void ShowResourcesZone_OnEnter(Collider& other);
  virtual void ShowResourcesZone_OnExit(Collider& other);
  virtual void FloatingJoystick_OnJoystickFinish();

  bool isBuiltForAds = false;
  /// Where the items fly to.
  Ref<SceneObject> transferTransform;
  float resourceFlyDuration = 0;
  std::vector<ResourceToTransfer> resourcesToTransfer;
  int stackAmount = 5;
  /// Seconds between two items.
  float spawnDelay = 0;
  Ref<TriggerCollisionChecker> transferResourcesZone;
  /// Whether the price shows only while the leader is inside `showResourcesZone`.
  bool isNeedUseShowZone = true;
  Ref<TriggerCollisionChecker> showResourcesZone;
  Ref<BaseCurrencyPopup> gateCurrencyPopup;
  bool isNeedHideAfterPopupAfterSpawn = true;
  /// The lift of the middle of a flight, and the most degrees by which that leans sideways.
  float resourceFlyHeight = 1;
  float resourceFlyAngle = 10;
  Curve resourceFlyCurve;
  Curve resourceScaleCurve;
  /// Heard as each item arrives.
  Ref<AudioClip> resourceSound;

  Amounts currentResourceAmount;
  Amounts neededResourceAmount;
  int currentStackAmount = 0;
  /// The place still asks for currency.
  bool isNeedSpawn = true;
  /// The leader has come in since the last price was met.
  bool canTransfer = false;
  bool isInShowZone = false;

 private:
  void InGameResourceCurrencyPopup_OnRewardGot();
  /// Sends one stack of the first currency that can be paid, counting round from `startIndex`.
  void SpawnResource(std::size_t startIndex);
  bool TrySendStack(ResourceToTransfer& resource);
  void FlyItem(const SceneObject& prefab, Vec3 from);
  /// True once for each price that is met.
  bool IsResourcesSpawned();

  Vec3 transferPosition = ZERO;
  Tween nextStack;
  bool isInSpawnZone = false;
  bool isStartedSpawnResources = false;
  bool isRewarded = false;

  STEELHOLD_FIELDS(BaseResourceCollectorController, Component, isBuiltForAds, transferTransform,
                   resourceFlyDuration, resourcesToTransfer, stackAmount, spawnDelay, transferResourcesZone,
                   isNeedUseShowZone, showResourcesZone, gateCurrencyPopup, isNeedHideAfterPopupAfterSpawn,
                   resourceFlyHeight, resourceFlyAngle, resourceFlyCurve, resourceScaleCurve, resourceSound)
};

}  // namespace game
