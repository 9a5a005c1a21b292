/*
 * Pays a battlefield pickup out once, however it is reached: collisionChecker reports a touch,
 * resourceMagnet the end of a flight, and ResourcesStorage calls CollectResource directly.
 * Initialize has to run first on each use, since it clears the flags of the last one, sets the
 * amount and registers the pickup with the storage; WhenDisabled takes it off again. SetIsFromAds
 * and PayInAdvance belong after Initialize, in that order, because Credit picks the gold tally by
 * isFromAds.
 */
#include "battlefield/pickups/Resource.h"

#include "battlefield/pickups/ResourceMagnet.h"
#include "battlefield/pickups/ResourcesStorage.h"
#include "combat/effects/EffectHandler.h"
#include "combat/squad/FollowerPlayer.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "foundation/audio/SoundManager.h"
#include "foundation/haptics/HapticsManager.h"
#include "foundation/scene/Relays.h"
#include "level/notifications/UiNotifications.h"
#include "shell/currency/CurrencyManager.h"
#include "shell/save/SaveManager.h"

namespace game {
namespace {

Global<Ref<FollowerPlayer>> forceMovePlayer;

}  // namespace

STEELHOLD_REGISTER(Resource)

FollowerPlayer* Resource::ForceMovePlayer() { return forceMovePlayer->Get(); }

void Resource::SetForceMovePlayer(FollowerPlayer* player) { *forceMovePlayer = player; }

void Resource::Validate(Validator& validator) const {
  validator.Require(resourceType != CurrencyType::None, "a pickup needs a resourceType");
  validator.Require(model && mainRigidbody && collisionChecker && resourceMagnet,
                    "a pickup needs its model, mainRigidbody, collisionChecker and resourceMagnet");
}

void Resource::WhenCreated() {
  resourcesStorage = ResourcesStorage::Instance();
  collisionChecker->OnEnter.Subscribe(this, [this](Collider& other) { CollectBy(other.Object()); });
  resourceMagnet->OnArrived.Subscribe(this, &Resource::CollectBy);
}

void Resource::Initialize(int count) {
  isCollected = false;
  isFromAds = false;
  isPaid = false;
  // A count of 10 at a multiplier of 1.5 makes 15.
  amount = RoundToInt(static_cast<float>(count) * ResourcesStorage::LevelMultiplier(resourceType));
  SetShown(true);
  resourcesStorage->AddResource(*this);
}

void Resource::WhenDisabled() {
  if (resourcesStorage) resourcesStorage->RemoveResource(*this);
  OnEndFly.Clear();
}

void Resource::CollectBy(const SceneObject& toucher) {
  CollectResource(toucher.GetComponent<IResourceCollector>(), toucher);
}

void Resource::CollectResource(IResourceCollector* collector, const SceneObject& collectTransform) {
  if (!collector || isCollected) return;
  // Set before anything is paid or raised, so that a touch and an arrival in the same frame cannot
  // both pay.
  isCollected = true;
  // Splits off what PayInAdvance has already stored. With 10 paid ahead and a collector that makes
  // it 12, Credit stores and shows 2, and the 10 goes to the counter alone. Without prepayment
  // Credit handles all 12.
  const int paid = isPaid ? amount : 0;
  amount = collector->MultiplyResourceAmount(amount);
  Credit(SaturatingAdd(amount, -paid));
  if (paid != 0) CurrencyManager::AddCurrency(resourceType, paid, AddingType::Ui);

  pickUpEffectGenerationInfo.CreateAndPlayEffect(collectTransform.Position());
  SoundManager::PlayIfSet(pickUpSound);
  UiNotifications::Instance().ShowCollectResourceNotification(*collector, resourceType, amount);
  HapticsManager::Haptic(HapticKind::Selection);

  SetShown(false);
  resourceMagnet->StopMove();
  // Raised before the pickup is given back, because WhenDisabled clears the handlers.
  OnEndFly.Raise();
  // A pickup that the pool does not take back is destroyed instead.
  if (!Pool::Return(*this)) Object().Destroy();
}

void Resource::PayInAdvance() {
  if (isPaid || isCollected) return;
  isPaid = true;
  Credit(amount, false);
}

void Resource::Credit(int paidAmount, bool movesCounter) const {
  if (paidAmount == 0) return;
  // Gold is also tallied for the level, in one of two counts by its source.
  if (resourceType == CurrencyType::Gold && isFromAds) {
    SaveManager::SetLevelCollectedGoldsByAds(
        SaturatingAdd(SaveManager::LevelCollectedGoldsByAds(), paidAmount));
  } else if (resourceType == CurrencyType::Gold) {
    SaveManager::SetLevelCollectedGolds(SaturatingAdd(SaveManager::LevelCollectedGolds(), paidAmount));
  }
  CurrencyManager::AddCurrency(resourceType, paidAmount,
                               movesCounter ? AddingType::PrefsAndUi : AddingType::Prefs);
}

void Resource::SetShown(bool isShown) {
  model->SetActive(isShown);
  if (defaultEffect) defaultEffect->SetActive(isShown);
}

void Resource::IncreaseFlyDelay(float delay) { resourceMagnet->IncreaseDelay(delay); }

Collider& Resource::MainCollider() const { return resourceMagnet->ResourceCollider(); }

}  // namespace game
