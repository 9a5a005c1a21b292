#pragma once

#include <vector>

#include "combat/components/UnitComponent.h"

namespace game {

class EffectHandler;
struct EffectGenerateInfo;

STEELHOLD_ENUM(UnitEffectType, None, Fire, Poison, MoveSlowed, OneShot, Frozen, FireRateUp, DamageUp);

/// Says where on a unit each status effect is shown.
class UnitEffectsComponent : public UnitComponent {
 public:
  /// Null when the type has no place.
  SceneObject* GetEffectPlace(UnitEffectType type) const { return placeForEffects.ValueOr(type).Get(); }

 private:
  OrderedMap<UnitEffectType, Ref<SceneObject>> placeForEffects;

  STEELHOLD_FIELDS(UnitEffectsComponent, UnitComponent, placeForEffects)
};

/// The marks of a unit's status effects, at most one of each type; the unit owns it. With
/// `isMultipleHolders`, a mark stays until every `holder` that asked for it has removed it.
class UnitEffectsController {
 public:
  explicit UnitEffectsController(BaseUnit& unit);

  void TryCreateEffect(UnitEffectType type, const EffectGenerateInfo& effectGenerateInfo,
                       bool isMultipleHolders, Id holder, bool shouldDestroyOnKill);
  /// Does nothing on a dead unit.
  void RemoveEffect(UnitEffectType type, bool isMultipleHolders, Id holder);
  bool HasEffect(UnitEffectType type) const { return effectHandlers.Contains(type); }
  SceneObject& GetParentForEffect(UnitEffectType type) const;

  void StopEffectsOnKill();
  void ClearEffectsOnRespawn();
  void ClearEffectHolders() { effectHolders.clear(); }

 private:
  struct EffectSetting {
    SpawnRef<EffectHandler> effectHandler;
    bool shouldDestroyOnKill = false;
  };

  void DestroyEffect(UnitEffectType type);

  BaseUnit& unit;
  Ref<UnitEffectsComponent> unitEffectsComponent;
  OrderedMap<UnitEffectType, EffectSetting> effectHandlers;
  OrderedMap<UnitEffectType, std::vector<Id>> effectHolders;
};

}  // namespace game
