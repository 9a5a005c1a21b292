/*
 * Turns a dying unit into wreckage in two steps. Break picks the wreck for the upgrade level,
 * makes a copy if one is needed, pushes it and switches off the intact parts. It keeps the chosen
 * wreck in breakableObject, because Hide later has to sink and destroy it.
 */
#include "battlefield/breaking/BreakableUnitComponent.h"

#include "battlefield/breaking/BreakableObject.h"
#include "combat/components/UpgradedSkinComponent.h"
#include "combat/effects/EffectHandler.h"
#include "foundation/core/Extensions.h"

namespace game {
namespace {

/// The world height at which the tallest piece is out of sight.
constexpr float SUNK_HEIGHT = -5;

}  // namespace

STEELHOLD_REGISTER(BreakableUnitComponent)

void BreakableUnitComponent::Validate(Validator& validator) const {
  validator.Require(std::ranges::is_sorted(breakableUnitByUpgradeLevel.Keys()),
                    "wrecks must be in ascending order");
  for (const auto& [level, info] : breakableUnitByUpgradeLevel)
    validator.Require(info.breakableObject, "each level needs its breakableObject");
}

void BreakableUnitComponent::Break(int upgradeLevel, Vec3 forceDirection) {
  if (const auto* reached = FindReachedLevel(breakableUnitByUpgradeLevel, upgradeLevel)) {
    const BreakableInfo& info = reached->second;
    breakableObject = info.breakableObject;
    if (info.isNeedInstantiateObject)
      breakableObject =
          Instantiate(*info.breakableObject, {.position = Object().Position(), .parent = &Object()});
    // The length of the incoming direction has no effect: (3, 0, 0) plus an additional (0, 3, 0)
    // at magnitude 20 gives about (14.1, 14.1, 0).
    breakableObject->Break(Normalized(forceDirection + additionalForceDirection) * forceMagnitude);
    GameObjectExtensions::SetActive(info.disabledObjects, false);
  }
  breakEffectGenerationInfo.CreateAndPlayEffect(Object().Position());
}

void BreakableUnitComponent::Hide() {
  if (breakableObject) breakableObject->DisablePhysics();
  // The whole unit is moved, and a wreck copied by Break is its child, so it sinks along. Only the
  // wreck is destroyed here, not the unit.
  MoveTo(Object(), Axis::Y, SUNK_HEIGHT, hideDuration).SetEase(Ease::InQuad).OnComplete(this, [this] {
    Extensions::DestroyGameObject(breakableObject);
  });
}

}  // namespace game
