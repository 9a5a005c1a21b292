/*
 * Adds what the Tesla gun, the grenade launcher and the barrack have beyond the common upgrades:
 * chains, grenades and soldiers. For each of them `ChangeOwnParameters` writes a step's values to
 * the standing unit or its weapon, and `GetChangedUnitParameters` compares a step with what is set
 * there now, so it has to be asked before that step is applied. The grenade launcher and the
 * barrack also override menu queries, which read the template and need no standing unit. Step `i`
 * again belongs to star `i + 2`.
 */
#include "battlefield/upgrades/TowerUpgradeKinds.h"

#include "battlefield/places/UpgradedTowerController.h"
#include "battlefield/towers/GunTowers.h"
#include "battlefield/towers/SoldierBarrackUnit.h"
#include "battlefield/upgrades/UpgradeUnitPopup.h"
#include "combat/effects/EffectHandler.h"
#include "combat/weapons/BaseBullet.h"
#include "combat/weapons/GrenadeController.h"
#include "combat/weapons/TeslaBulletController.h"

namespace game {
namespace {

/// Null unless the unit has a weapon of that kind.
template <class Weapon>
Weapon* WeaponOf(const Ref<BaseUnit>& unit) {
  const auto* character = unit.As<BaseCharacter>();
  // The cast of a null weapon is null too, so callers need just one check.
  return character ? dynamic_cast<Weapon*>(character->BulletController()) : nullptr;
}

void AddGain(std::vector<ChangedUnitParameter>& changes, UpgradeUnitParameterType type, int gain) {
  // A step that keeps or lowers a count gets no line in the pop-up.
  if (gain > 0) changes.push_back({type, static_cast<float>(gain)});
}

}  // namespace

STEELHOLD_REGISTER(DefenceUnitDefaultUpgrades)
STEELHOLD_REGISTER(TeslaGunUpgrades)
STEELHOLD_REGISTER(GrenadeLauncherUpgrades)
STEELHOLD_REGISTER(SoldierBarrackUpgrades)

// ---- Tesla gun

void TeslaGunUpgrades::ChangeOwnParameters(const TeslaGunUpgradeInfo& step) {
  // The chains belong to the weapon and the colour to the tower, so each is set even if the other
  // is not of the expected kind.
  if (auto* coil = WeaponOf<TeslaBulletController>(spawnedUnit)) coil->SetChainsCount(step.chainsCount);
  if (auto* tower = spawnedUnit.As<TeslaGunUnit>()) tower->SetParticlesColor(step.idleParticlesColor);
}

std::vector<ChangedUnitParameter> TeslaGunUpgrades::GetChangedUnitParameters(int starIndex) const {
  auto changes = DefenceUnitUpgrades::GetChangedUnitParameters(starIndex);
  const auto* coil = WeaponOf<TeslaBulletController>(spawnedUnit);
  // `Step` throws beyond the table, so the index is checked first. A step to 5 chains on a coil
  // with 3 is listed as a gain of 2.
  if (coil && starIndex < UpgradesCount())
    AddGain(changes, UpgradeUnitParameterType::BulletCount,
            Step(starIndex).chainsCount - coil->ChainsCount());
  return changes;
}

// ---- Grenade launcher

void GrenadeLauncherUpgrades::ChangeOwnParameters(const GrenadeLauncherUpgradeInfo& step) {
  auto* launcher = WeaponOf<GrenadeController>(spawnedUnit);
  // A step without offsets leaves the launcher's grenades as they are.
  if (!launcher || step.landGrenadeOffsets.empty()) return;
  // The count and the offsets come from one list, so there is a landing offset for every grenade.
  launcher->SetGrenadesCount(static_cast<int>(step.landGrenadeOffsets.size()));
  launcher->SetOffsets(step.landGrenadeOffsets);
}

std::vector<ChangedUnitParameter> GrenadeLauncherUpgrades::GetChangedUnitParameters(int starIndex) const {
  auto changes = DefenceUnitUpgrades::GetChangedUnitParameters(starIndex);
  const auto* launcher = WeaponOf<GrenadeController>(spawnedUnit);
  if (launcher && starIndex < UpgradesCount()) {
    const int count = static_cast<int>(Step(starIndex).landGrenadeOffsets.size());
    // A step without offsets counts as 0 here, which is no gain, in line with
    // `ChangeOwnParameters` skipping it.
    AddGain(changes, UpgradeUnitParameterType::BulletCount, count - launcher->GrenadesCount());
  }
  return changes;
}

float GrenadeLauncherUpgrades::GetDamageCountByStars(const BaseUnit& unit, int starsCount,
                                                     float baseDamage) const {
  // No step leads to the first star, so the weapon's own bullet count applies. From the second
  // star on the step's offsets count: damage 20 with three of them is 60.
  if (starsCount <= 1) return DefenceUnitUpgrades::GetDamageCountByStars(unit, starsCount, baseDamage);
  return baseDamage * static_cast<float>(Step(starsCount - 2).landGrenadeOffsets.size());
}

// ---- Barrack

void SoldierBarrackUpgrades::UnitSpawned(BaseUnit& unit) {
  DefenceUnitUpgrades::UnitSpawned(unit);
  // The base call has to come first, since it sets `spawnedUnit`. The barrack gets the card's
  // factor itself, to be used on its soldiers' damage.
  if (auto* barrack = spawnedUnit.As<SoldierBarrackUnit>())
    barrack->SetDamageMultiplier(CurrentUpgradeMultiplier());
}

void SoldierBarrackUpgrades::ChangeOwnParameters(const SoldierBarrackUpgradeInfo& step) {
  auto* barrack = spawnedUnit.As<SoldierBarrackUnit>();
  if (!barrack) return;
  barrack->SetCurrentSoldiersCount(step.soldiersCount);
  // Each pair names a soldier's prefab and the one that takes its place.
  for (const auto& [from, to] : step.replacedPrefabs) barrack->AddReplacedPrefabs(*from, *to);
}

std::vector<ChangedUnitParameter> SoldierBarrackUpgrades::GetChangedUnitParameters(int starIndex) const {
  const auto* barrack = spawnedUnit.As<SoldierBarrackUnit>();
  // The base version is not called: a barrack lists only its soldiers' number and level.
  if (!barrack || starIndex >= UpgradesCount()) return {};
  const SoldierBarrackUpgradeInfo& step = Step(starIndex);
  std::vector<ChangedUnitParameter> changes;
  AddGain(changes, UpgradeUnitParameterType::SoldiersCount,
          step.soldiersCount - barrack->CurrentSoldiersCount());
  // However many prefabs the step replaces, the pop-up shows one level gained.
  if (!step.replacedPrefabs.empty()) AddGain(changes, UpgradeUnitParameterType::SoldiersLevel, 1);
  return changes;
}

DefenceUnitUpgrades::Parameters SoldierBarrackUpgrades::GetParametersByStars(
    const UpgradedTowerController& place, int starsCount) const {
  const auto* barrack = dynamic_cast<const SoldierBarrackUnit*>(&place.UnitPrefab());
  // A place whose template is not a barrack falls back on the configured values.
  if (!barrack) return DefenceUnitUpgrades::GetParametersByStars(place, starsCount);
  // Null at the first star, where the barrack's own soldiers count and nobody is replaced.
  const SoldierBarrackUpgradeInfo* step = starsCount > 1 ? &Step(starsCount - 2) : nullptr;
  const auto soldiers = barrack->GetSoldiers(step ? step->soldiersCount : barrack->BaseSoldiersCount());

  Parameters average;
  for (const Ref<BasePlayer>& listed : soldiers) {
    // A soldier that the step does not replace stands for itself.
    const BasePlayer& soldier = *(step ? step->replacedPrefabs.ValueOr(listed, listed) : listed);
    average[CharacterParameterType::Damage] += soldier.BaseBulletDamage();
    average[CharacterParameterType::Health] += soldier.HealthSettings().healthPoints;
    average[CharacterParameterType::CriticalChance] += soldier.BaseCriticalChance();
    average[CharacterParameterType::FireRate] += soldier.BaseFireRate();
  }
  // Turns the sums into the values of an average soldier: damages of 10, 10 and 16 show as 12.
  // Without soldiers the map is empty, so nothing is divided by 0.
  for (auto& [type, value] : average) value /= static_cast<float>(soldiers.size());
  return average;
}

}  // namespace game
