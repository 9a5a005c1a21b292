/*
 * Keeps two tables by effect type: the mark shown and the holders that asked for it. Creating adds
 * a holder and then a mark if none is there; removing takes the holder away and then the mark once
 * no holder is left. Death and respawn both empty the holder table.
 */
#include "combat/components/UnitEffectsController.h"

#include "combat/effects/EffectGenerateInfo.h"
#include "combat/units/BaseUnit.h"

namespace game {

STEELHOLD_REGISTER(UnitEffectsComponent)

UnitEffectsController::UnitEffectsController(BaseUnit& unit)
    : unit(unit), unitEffectsComponent(unit.GetUnitComponent<UnitEffectsComponent>()) {}

void UnitEffectsController::TryCreateEffect(UnitEffectType type, const EffectGenerateInfo& effectGenerateInfo,
                                            bool isMultipleHolders, Id holder, bool shouldDestroyOnKill) {
  if (!unit.IsAlive() && shouldDestroyOnKill) return;
  if (isMultipleHolders) {
    std::vector<Id>& holders = effectHolders[type];
    // A holder is listed once however often it asks, so one removal is enough. It is listed before
    // the check for an existing mark, so that later holders count too.
    if (std::ranges::find(holders, holder) == holders.end()) holders.push_back(holder);
  }
  if (HasEffect(type)) return;
  EffectHandler* effect = effectGenerateInfo.CreateAndPlayEffectUnder(GetParentForEffect(type));
  effectHandlers[type] = {effect, shouldDestroyOnKill};
}

void UnitEffectsController::RemoveEffect(UnitEffectType type, bool isMultipleHolders, Id holder) {
  if (!unit.IsAlive()) return;
  std::vector<Id>& holders = effectHolders[type];
  if (isMultipleHolders) std::erase(holders, holder);
  // With holders 1 and 2, removing 1 keeps the mark and removing 2 destroys it. A removal without
  // multiple holders leaves the list alone, so a mark that is still held stays.
  if (holders.empty() && HasEffect(type)) DestroyEffect(type);
}

SceneObject& UnitEffectsController::GetParentForEffect(UnitEffectType type) const {
  SceneObject* place = unitEffectsComponent ? unitEffectsComponent->GetEffectPlace(type) : nullptr;
  return place ? *place : unit.Object();
}

void UnitEffectsController::StopEffectsOnKill() {
  for (const UnitEffectType type : effectHandlers.Keys()) {
    if (effectHandlers.At(type).shouldDestroyOnKill) DestroyEffect(type);
  }
  // A mark that outlasts the death has no holders from here on, and `RemoveEffect` ignores a dead
  // unit.
  ClearEffectHolders();
}

void UnitEffectsController::ClearEffectsOnRespawn() {
  for (const UnitEffectType type : effectHandlers.Keys()) DestroyEffect(type);
  ClearEffectHolders();
}

void UnitEffectsController::DestroyEffect(UnitEffectType type) {
  // The handler is null if the recipe had no effect to spawn; the entry goes either way.
  if (EffectHandler* effect = effectHandlers.At(type).effectHandler.Get()) effect->Destroy();
  effectHandlers.Remove(type);
}

}  // namespace game
