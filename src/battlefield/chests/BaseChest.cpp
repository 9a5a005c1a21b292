/*
 * Runs the shared life of a chest, from opening to being made whole again. Drop lets one opening
 * through and calls the virtual DropResources, which starts two things side by side: the timer for
 * ThrowResources and the tween that hides the chest. OnResourcesDropped follows once the last
 * pickup is out. isOpened and the collider together decide whether the chest can be opened, and
 * the parachute calls work by switching the collider.
 */
#include "battlefield/chests/BaseChest.h"

#include "battlefield/pickups/Resource.h"
#include "combat/effects/EffectHandler.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "foundation/audio/SoundManager.h"
#include "foundation/core/Extensions.h"
#include "foundation/haptics/HapticsManager.h"
#include "foundation/math/Flat.h"
#include "shell/config/ConfigRecords.h"

namespace game {
namespace {

constexpr AnimatorKey OPEN{"Open"};
constexpr AnimatorKey CLOSE{"Close"};

}  // namespace

STEELHOLD_REGISTER(BaseChest)

DataNode ResourceToDrop::ExpandData(const DataNode& data) {
  if (!data.IsList()) return data;
  const std::vector<DataNode>& items = data.Items();
  if (items.size() != 3) data.Fail("expected [pickup, amount in each, number of pickups]");
  return data.MakeMap(
      {{"resourceToDrop", items[0]}, {"resourceAmount", items[1]}, {"resourcesToDrop", items[2]}});
}

void BaseChest::Validate(Validator& validator) const {
  validator.Require(collider && chestUi && dropPoint && directionPoint,
                    "a chest needs its collider, chestUi, dropPoint and directionPoint");
  // ResourcesBuilding divides by openTime to fill its progress image.
  validator.Require(openTime > 0, "openTime must be above 0");
}

void BaseChest::WhenCreated() {
  // Both scales are taken before an animation changes them; Close and OnLandParachute bring them
  // back.
  startScale = Object().LocalScale();
  uiStartScale = chestUi->LocalScale();
}

void BaseChest::WhenStarted() {
  // Only the horizontal part counts, and it is read once, so turning the chest later does not turn
  // the fan.
  dropRotation = Normalized(Flat(directionPoint->Position() - Object().Position()));
}

bool BaseChest::CanBeOpened() const { return !isOpened && collider->IsActiveAndEnabled(); }

void BaseChest::SetResourcesToDropValue(const std::vector<ChestResourcesValue>& values) {
  // Amounts and counts change, but not the kind of pickup. With three entries and one value, the
  // last two entries keep theirs.
  for (std::size_t i = 0; i < std::min(values.size(), resourcesToDrop.size()); i++) {
    resourcesToDrop[i].resourceAmount = values[i].resourceAmount;
    resourcesToDrop[i].resourcesToDrop = values[i].resourcesToDrop;
  }
}

void BaseChest::SetResourcesToDropValue(const ChestResourcesValue& firstValue) {
  SetResourcesToDropValue(std::vector{firstValue});
}

void BaseChest::PrepareToLandOnParachute() {
  collider->SetEnabled(false);
  chestUi->SetLocalScale(ZERO);
}

void BaseChest::OnLandParachute() {
  collider->SetEnabled(true);
  chestUiShowAnimation.Scale(*chestUi, uiStartScale);
}

void BaseChest::Drop() {
  if (isOpened) return;
  // Set before the virtual call, so a second Drop from within it does nothing.
  isOpened = true;
  DropResources();
}

void BaseChest::DropResources() {
  if (openAnimator) openAnimator->SetTrigger(OPEN);
  if (dropEffect) dropEffect->PlayEffectWithoutDestroy();
  SoundManager::PlayIfSet(openSound);
  chestUi->SetLocalScale(ZERO);
  After(resourcesDropDelay, this, &BaseChest::ThrowResources).OnRealTime();
  hiding = hideAnimationInfo.Scale(Object(), 0).OnComplete(this, [this] { Object().SetActive(false); });
}

void BaseChest::ThrowResources() {
  HapticsManager::Haptic(HapticKind::LightImpact);
  for (int index = 0; index < std::ssize(resourcesToDrop); index++) {
    const ResourceToDrop& entry = resourcesToDrop[index];
    for (int i = 0; entry.resourceToDrop && i < entry.resourcesToDrop; i++) {
      Throw(entry, resourcePickDelay * static_cast<float>(index * entry.resourcesToDrop + i));
    }
  }
  hasDropped = true;
  OnResourcesDropped.Raise(*this);
}

void BaseChest::Throw(const ResourceToDrop& entry, float extraDelay) {
  // A scatterAngle of 60 gives a random turn between -30 and 30 degrees around dropRotation.
  const float halfScatterAngle = scatterAngle / 2;
  const Vec3 direction = Extensions::RotatePointByYAxis(
      dropRotation, Radians(Random().Range(-halfScatterAngle, halfScatterAngle)));
  Resource& resource =
      Pool::Take(*entry.resourceToDrop,
                 {.position = dropPoint->Position() + UP * RESOURCE_SPAWN_OFFSET, .rotation = NO_ROTATION});
  resource.Initialize(entry.resourceAmount);
  resource.MainRigidbody().AddForce(direction * dropForce.RandomValue() + UP * dropUpForce);
  resource.IncreaseFlyDelay(extraDelay);
  ResourceDropped(resource);
  // Comes last, so that the amount and any mark set by an override of ResourceDropped are in place
  // before the payment.
  if (paysWhenThrown) resource.PayInAdvance();
}

void BaseChest::Close() {
  // A hide tween still running would go on shrinking the chest and then switch off the reopened
  // one. The sign is left at zero scale until OnLandParachute.
  hiding.Kill();
  Object().SetLocalScale(startScale);
  Object().SetActive(true);
  if (openAnimator) openAnimator->SetTrigger(CLOSE);
  isOpened = false;
  hasDropped = false;
}

}  // namespace game
