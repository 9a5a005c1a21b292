#pragma once

#include "devtools/damagetest/DamageTestUIController.h"

namespace game {

class BaseUnit;
class DamageTestPlayerController;

/// Measures what the equipped squad deals to a fixed set of targets, in the scene "DamageTest": in all, by
/// the second, and for each iteration of a loop. Nothing in the game's own flow loads that scene.
class DamageTestController : public Component {
 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;
  void WhenStarted() override { StartRoutine(SampleForever()); }

 private:
  Routine SampleForever();
  void Watch(BaseUnit& member);
  void CountDamage(BaseUnit& unit, float amount);
  void ShowHealth(bool isFresh);
  void Recover();
  void RecordResult(std::string status);
  void StartAutoTest(int iterations);

  /// Seconds in one sample.
  float damageInfoUpdateFrequency = 3;
  Ref<SceneObject> unitsParent;
  Ref<DamageTestUIController> damageTestUIControllerPrefab;
  Ref<DamageTestPlayerController> damageTestPlayerController;

  Ref<DamageTestUIController> damageTestUIController;
  float totalDamage = 0;
  /// In the running sample.
  float damage = 0;
  float maxDamagePerSecond = 0;
  std::vector<Ref<BaseUnit>> units, killedUnits;
  DamageInfo currentDamageInfo;
  std::vector<DamageInfo> damageInfos;

  STEELHOLD_FIELDS(DamageTestController, Component, damageInfoUpdateFrequency, unitsParent,
                   damageTestUIControllerPrefab, damageTestPlayerController)
};

}  // namespace game
