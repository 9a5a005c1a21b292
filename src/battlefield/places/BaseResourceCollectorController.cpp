/*
 * Takes payment at a spot on the ground, stack by stack. The zone sets canTransfer and
 * isInSpawnZone, letting go of the joystick starts SpawnResource, and that reschedules itself
 * through nextStack for as long as TrySendStack succeeds. Currency moves from the wallet to
 * currentResourceAmount at once; the flying item is only for show. Once nothing is missing,
 * IsResourcesSpawned closes the sale and the ResourcesSpawned hook runs, as it also does when the
 * pop-up reports a reward.
 */
#include "battlefield/places/BaseResourceCollectorController.h"

#include "combat/input/Joystick.h"
#include "combat/squad/PlayerController.h"
#include "combat/squad/PointToFollow.h"
#include "combat/units/BaseUnit.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider.h"
#include "foundation/audio/SoundManager.h"
#include "foundation/core/Extensions.h"
#include "foundation/haptics/HapticsManager.h"
#include "foundation/scene/Relays.h"
#include "level/prices/BaseCurrencyPopup.h"
#include "level/run/LevelManager.h"
#include "shell/currency/CurrencyManager.h"

namespace game {
namespace {

BaseUnit* PickPayer() {
  PlayerController* squad = PlayerController::Current();
  return squad ? Extensions::RandomValue(squad->AliveFriendlyCharacters()).Get() : nullptr;
}

}  // namespace

STEELHOLD_REGISTER(BaseResourceCollectorController)

void ResourceToTransfer::Validate(Validator& validator) const {
  validator.Require(resourcePrefab && IsRealKind(resourceType), "it needs a currency and an item that flies");
  validator.Require(maxCoefficientDuration > 0, "maxCoefficientDuration must be above 0");
}

void BaseResourceCollectorController::Validate(Validator& validator) const {
  validator.Require(transferTransform && transferResourcesZone && gateCurrencyPopup,
                    "a build place needs a transfer point, a zone and a price pop-up");
  validator.Require(!isNeedUseShowZone || showResourcesZone, "showResourcesZone is missing");
  validator.Require(!resourcesToTransfer.empty(), "a build place takes at least one currency");
  validator.Require(stackAmount > 0, "a stack holds at least 1");
}

void BaseResourceCollectorController::WhenCreated() {
  using Self = BaseResourceCollectorController;
  FloatingJoystick::OnJoystickFinish.Subscribe(this, &Self::FloatingJoystick_OnJoystickFinish);
  gateCurrencyPopup->OnRewardGot.Subscribe(this, &Self::InGameResourceCurrencyPopup_OnRewardGot);
  // The close-ups that end a level would be half bubble.
  LevelManager::OnLevelPrepareEnd.Subscribe(this, [this] { gateCurrencyPopup->Hide(); });
}

void BaseResourceCollectorController::WhenStarted() {
  using Self = BaseResourceCollectorController;
  transferResourcesZone->OnEnter.Subscribe(this, &Self::TransferResourcesZone_OnEnter);
  transferResourcesZone->OnExit.Subscribe(this, &Self::TransferResourcesZone_OnExit);
  if (!isNeedUseShowZone) return;
  showResourcesZone->OnEnter.Subscribe(this, &Self::ShowResourcesZone_OnEnter);
  showResourcesZone->OnExit.Subscribe(this, &Self::ShowResourcesZone_OnExit);
}

void BaseResourceCollectorController::Initialize() {
  currentStackAmount = stackAmount;
  currentResourceAmount.clear();
  transferPosition = transferTransform->Position();
  // Without a show zone no entry would set this, so the place counts as entered from the start.
  if (!isNeedUseShowZone) isInShowZone = true;
  isNeedSpawn = true;
  if (isBuiltForAds) MakeRewarded(false);
}

// ---- The price

void BaseResourceCollectorController::MakeRewarded(bool isFourthStar) {
  isRewarded = true;
  // With this off, MissingAmount is 0 and SpawnResource returns at once, so a rewarded place takes
  // no currency.
  isNeedSpawn = false;
  gateCurrencyPopup->MakeRewarded(isFourthStar);
}

void BaseResourceCollectorController::MakeUnrewarded() {
  isRewarded = false;
  isNeedSpawn = true;
  gateCurrencyPopup->MakeUnrewarded();
}

void BaseResourceCollectorController::InGameResourceCurrencyPopup_OnRewardGot() {
  ResourcesSpawned();
  gateCurrencyPopup->StopFillReward();
}

void BaseResourceCollectorController::SetCurrentResourceAmount(CurrencyType resourceType, int newAmount) {
  // At a price of 50 a saved 50 becomes 49, which leaves a payment of 1 to complete the sale. The
  // outer max keeps a price of 0 from giving -1.
  const int amount = std::max(std::min(newAmount, neededResourceAmount.ValueOr(resourceType) - 1), 0);
  currentResourceAmount[resourceType] = amount;
  gateCurrencyPopup->UpdateValue(resourceType, amount);
  SpawnCycleEnded();
}

int BaseResourceCollectorController::MissingAmount(CurrencyType resourceType) const {
  if (!isNeedSpawn || isRewarded) return 0;
  return neededResourceAmount.ValueOr(resourceType) - currentResourceAmount.ValueOr(resourceType);
}

// ---- Zones

void BaseResourceCollectorController::TransferResourcesZone_OnEnter(Collider& other) {
  if (IsSquadLeader(other)) canTransfer = isInSpawnZone = true;
}

void BaseResourceCollectorController::TransferResourcesZone_OnExit(Collider& other) {
  if (!IsSquadLeader(other)) return;
  // Leaving ends the run of payments: the pending stack is cancelled, the growth starts over, and
  // the next entry can begin a new run.
  canTransfer = isInSpawnZone = isStartedSpawnResources = false;
  nextStack.Kill();
  for (ResourceToTransfer& resource : resourcesToTransfer) resource.currentStackAmountCoefficientFactor = 0;
  if (isRewarded) gateCurrencyPopup->StopFillReward();
}

void BaseResourceCollectorController::ShowResourcesZone_OnEnter(Collider& other) {
  if (!IsSquadLeader(other) || !HasOffer()) return;
  isInShowZone = true;
  ShowResourceOnEntered();
}

void BaseResourceCollectorController::ShowResourcesZone_OnExit(Collider& other) {
  if (!IsSquadLeader(other)) return;
  isInShowZone = false;
  ShowResourceOnExit();
}

void BaseResourceCollectorController::ShowResourceOnEntered() {
  gateCurrencyPopup->Initialize(currentResourceAmount, neededResourceAmount, false, true);
}

void BaseResourceCollectorController::ShowResourceOnExit() { gateCurrencyPopup->Hide({}); }

// ---- Paying

void BaseResourceCollectorController::FloatingJoystick_OnJoystickFinish() {
  if (!isInSpawnZone || !HasOffer()) return;
  if (isRewarded) {
    gateCurrencyPopup->StartFillReward();
  } else if (!std::exchange(isStartedSpawnResources, true)) {
    SpawnResource(0);
  }
}

void BaseResourceCollectorController::SpawnResource(std::size_t startIndex) {
  if (!canTransfer || !isNeedSpawn || neededResourceAmount.empty()) return;
  // Goes round the currencies from startIndex. With two of them, a stack sent from index 1 makes
  // the next call start at 2, which wraps to 0, so they take turns. If none can be sent, no timer
  // is set and the run ends until the leader comes in anew.
  for (std::size_t tried = 0; tried < resourcesToTransfer.size(); tried++) {
    const std::size_t index = (startIndex + tried) % resourcesToTransfer.size();
    if (!TrySendStack(resourcesToTransfer[index])) continue;
    nextStack = After(spawnDelay, this, [this, index] { SpawnResource(index + 1); });
    break;
  }
  SpawnCycleEnded();
  // IsResourcesSpawned has by then switched canTransfer off, which stops the call scheduled above.
  if (IsResourcesSpawned()) ResourcesSpawned();
}

bool BaseResourceCollectorController::TrySendStack(ResourceToTransfer& resource) {
  const CurrencyType type = resource.resourceType;
  // The curve multiplies the place's stack. With the default curve and a stack of 5, factor 0
  // gives 5 and factor 1 gives 15; the max below keeps a small coefficient from cutting the stack
  // to nothing.
  const float coefficient = resource.coefficientCurve.Evaluate(resource.currentStackAmountCoefficientFactor);
  const int stack = std::max(ToInt(coefficient * static_cast<float>(currentStackAmount)), 1);
  // With 8 in the wallet, a stack of 15 and 3 missing, 3 are sent, so neither the wallet nor the
  // price is overrun.
  const int amount = std::min({CurrencyManager::GetCurrency(type), stack, MissingAmount(type)});
  // The payer is found before any currency leaves the wallet, so without one nothing is taken.
  const BaseUnit* payer = amount > 0 ? PickPayer() : nullptr;
  if (!payer) return false;

  CurrencyManager::RemoveCurrency(type, amount, AddingType::PrefsAndUi);
  const int delivered = currentResourceAmount[type] += amount;
  // At a spawnDelay of 0.1 and a maxCoefficientDuration of 2 each stack adds 0.05, so the factor
  // reaches 1 after 20 stacks.
  resource.currentStackAmountCoefficientFactor += spawnDelay / resource.maxCoefficientDuration;
  FlyItem(*resource.resourcePrefab, payer->Position());
  gateCurrencyPopup->UpdateValue(type, delivered);
  ResourceAmountChanged(delivered, amount);
  return true;
}

void BaseResourceCollectorController::FlyItem(const SceneObject& prefab, Vec3 from) {
  SceneObject& item = Pool::Take(prefab, {from, LookRotation(transferPosition - from), &Object()});
  const float lean = Radians(Random().Range(-resourceFlyAngle, resourceFlyAngle));
  // The midpoint is lifted along a direction that lean tilts in the x-y plane. At 10 degrees and a
  // height of 1 that is about 0.17 sideways and 0.98 up.
  const Vec3 middle =
      (from + transferPosition) / 2.0f + Vec3(std::sin(lean), std::cos(lean), 0) * resourceFlyHeight;
  const Tween path = FollowPath(item, {middle, transferPosition}, resourceFlyDuration, PathType::CatmullRom);
  Sequence(this)
      .Append(path.SetEase(Ease::Linear))
      .Join(ScaleTo(item, 0, resourceFlyDuration).SetEase(resourceScaleCurve))
      .SetEase(resourceFlyCurve)
      .OnComplete(item, [this, &item] {
        HapticsManager::Haptic(HapticKind::Selection);
        SoundManager::PlayIfSet(resourceSound);
        Pool::Return(item);
      });
}

bool BaseResourceCollectorController::IsResourcesSpawned() {
  const auto isPaid = [this](const ResourceToTransfer& each) {
    return MissingAmount(each.resourceType) <= 0;
  };
  if (!isNeedSpawn || isRewarded || !std::ranges::all_of(resourcesToTransfer, isPaid)) return false;
  // Clearing isNeedSpawn makes this true once per price, and clearing canTransfer asks for a new
  // entry before the next payment.
  canTransfer = isNeedSpawn = false;
  if (isNeedHideAfterPopupAfterSpawn) gateCurrencyPopup->Hide({});
  return true;
}

}  // namespace game
