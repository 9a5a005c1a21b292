#pragma once

#include <vector>

#include "combat/effects/EffectGenerateInfo.h"
#include "combat/interfaces/IBreakableUnit.h"

namespace game {

class BreakableObject;

/// The wreck of one upgrade level. It stands outside the component because clang cannot default-construct a
/// nested record with defaults inside its still incomplete class.
struct BreakableInfo {
  std::vector<Ref<SceneObject>> disabledObjects;
  /// Whether `breakableObject` is a template, or else a part of the unit.
  bool isNeedInstantiateObject = true;
  Ref<BreakableObject> breakableObject;

  STEELHOLD_RECORD(BreakableInfo, disabledObjects, isNeedInstantiateObject, breakableObject)
};

/// Swaps a dying unit for the wreck of its upgrade level, scatters the pieces and later sinks them. A level
/// without a wreck of its own leaves that of the nearest level below; one below them all plays only the
/// effect.
class BreakableUnitComponent : public Component, public IBreakableUnit {
 public:
  void Break(int upgradeLevel, Vec3 forceDirection) override;
  void Hide() override;

 protected:
  void Validate(Validator& validator) const override;

 private:
  /// By ascending level.
  OrderedMap<int, BreakableInfo> breakableUnitByUpgradeLevel;
  float forceMagnitude = 20;
  Vec3 additionalForceDirection = ZERO;
  float hideDuration = 2;
  EffectGenerateInfo breakEffectGenerationInfo;

  Ref<BreakableObject> breakableObject;

  STEELHOLD_FIELDS(BreakableUnitComponent, Component, breakableUnitByUpgradeLevel, forceMagnitude,
                   additionalForceDirection, hideDuration, breakEffectGenerationInfo)
};

}  // namespace game
