/*
 * Raises a standing tower step by step in a level, and works out the same values for the menu
 * without a tower. In a level `UnitSpawned` must come first: it keeps the unit, notes the bonus of
 * the exclusive finish and sets the start values, and `UpgradeUnit` then lays the steps over them.
 * Step `i` leads to star `i + 2`, since a tower has one star before any step. The menu queries
 * read "tower_upgrades" instead, and a content check compares that table with the steps of the
 * templates.
 */
#include "battlefield/upgrades/DefenceUnitUpgrades.h"

#include "battlefield/places/UpgradedTowerController.h"
#include "battlefield/towers/AngledPlayer.h"
#include "battlefield/upgrades/TowersInfoManager.h"
#include "battlefield/upgrades/UpgradeUnitPopup.h"
#include "combat/effects/EffectHandler.h"
#include "combat/skills/BaseSkillSettings.h"
#include "combat/weapons/BaseBullet.h"
#include "combat/weapons/BaseBulletController.h"
#include "foundation/core/Extensions.h"
#include "shell/cards/TowerStorages.h"
#include "shell/cards/UpgradeTables.h"
#include "shell/data/CommonObjectsData.h"

namespace game {
namespace {

using Parameters = DefenceUnitUpgrades::Parameters;
using enum CharacterParameterType;

/// What the menu shows a critical hit to be worth.
constexpr float CRITICAL_DAMAGE_FACTOR = 2;

// For the menu and the content check, which cannot go on without an entry. The level code asks
// `TowersInfoManager` itself and accepts that there is none.
const TowerUpgrades& EntryOf(TowerUnitType type) {
  if (const TowerUpgrades* entry = TowersInfoManager::FindTowerUpgrades(type)) return *entry;
  throw ContentError(fmt::format("tower_upgrades has no entry for {}", NameOf(type)));
}

/// A card level beyond the list has the last multiplier.
float MultiplierOf(const TowerUpgrades& entry, int cardLevel) {
  const int count = static_cast<int>(entry.upgradeMultipliers.size());
  // With multipliers 1, 1.2 and 1.5, card level 2 gives 1.2, level 7 gives 1.5 and level 0 counts
  // as level 1. An empty list leaves values unscaled.
  return count == 0 ? 1 : entry.upgradeMultipliers[Clamp(cardLevel, 1, count) - 1].multiplier;
}

// A listed value replaces the earlier one and is not added to it. Parameters that are not listed
// keep what they had.
void Overwrite(Parameters& values, const std::vector<UpgradedParameterInfo>& changes) {
  for (const auto& change : changes) values[change.characterParameterType] = change.GetResultValue();
}

Parameters ConfiguredParameters(TowerUnitType type, int starsCount) {
  const auto& byStars = EntryOf(type).parametersByStars;
  Parameters values;
  // Entry 0 belongs to the first star. If it sets damage 10 and fire rate 2, and entry 1 sets only
  // damage 14, two stars give 14 and 2. Stars beyond the list change nothing.
  for (int i = 0; i < starsCount && i < std::ssize(byStars); i++) Overwrite(values, byStars[i].parameters);
  return values;
}

/// Health is left out on purpose: the pop-up never lists it.
UpgradeUnitParameterType ConvertCharacterParameterTypeToUpgradeUnitParameterType(
    CharacterParameterType type) {
  switch (type) {
    case Damage:
      return UpgradeUnitParameterType::Damage;
    case CriticalChance:
      return UpgradeUnitParameterType::CriticalChance;
    case FireRate:
      return UpgradeUnitParameterType::FireRate;
    default:
      // `None` tells `GetChangedUnitParameters` to skip the parameter.
      return UpgradeUnitParameterType::None;
  }
}

ChangedUnitParameter ZoneChange(const AngledPlayer& tower, const ZoneUpgradeInfo& zone) {
  if (zone.isAngle)
    return {UpgradeUnitParameterType::RadiusAngle, zone.newAngle - tower.DeactivateGunAngle()};
  // The growth is relative to the present scale and rounded to whole percents: from 1.2 to 1.5 is
  // 0.25, and from 1.3 to 1.5 is 0.15. An angle is given as a plain difference.
  const float growth = (zone.newScale - tower.RadiusScale()) / tower.RadiusScale();
  return {UpgradeUnitParameterType::RadiusScale, static_cast<float>(RoundToInt(growth * 100)) / 100};
}

void ChangeBullet(const BaseCharacter& character, const Ref<BaseBullet>& bullet) {
  // A step without a bullet of its own leaves the present one in the weapon.
  if (bullet && character.BulletController()) character.BulletController()->SetBullet(bullet);
}

void CheckTower(Validator& validator, const UpgradedTowerController& place) {
  const DefenceUnitUpgrades& upgrades = place.DefenceUnitUpgrades();
  const TowerUnitType type = place.TowerUnitType();
  // One more than the steps, for the star that a tower starts with: four steps are checked at 1 to
  // 5 stars.
  for (int stars = 1; stars <= upgrades.UpgradesCount() + 1; stars++) {
    const Parameters shown = ConfiguredParameters(type, stars);
    for (const auto& [parameter, value] : upgrades.GetParametersInLevel(place.UnitPrefab(), stars)) {
      validator.Require(Extensions::Approximately(shown.ValueOr(parameter), value),
                        fmt::format("{} at {} stars has {} {} in its templates, but {} in tower_upgrades",
                                    NameOf(type), stars, NameOf(parameter), value, shown.ValueOr(parameter)));
    }
  }
}

/// The menu shows the configured values and a level applies the templates' steps, so the two must agree.
void CheckTowerUpgrades(Validator& validator) {
  for (const auto& entry : DescribeEnum(TowerUnitType{}).entries) {
    const auto type = static_cast<TowerUnitType>(entry.value);
    if (type == TowerUnitType::None) continue;
    const Ref<SceneObject>& object = CommonObjectsData::GetUpgradedUnitData(type).upgradedTowerController;
    const auto* place = object ? object->GetComponent<UpgradedTowerController>() : nullptr;
    // A missing object, one without a place and a place for another tower type all end in the same
    // message below.
    if (place && place->TowerUnitType() == type) {
      CheckTower(validator, *place);
    } else {
      validator.Require(false, fmt::format("CommonObjectsData names no place for {}", NameOf(type)));
    }
  }
}

const ContentCheck TOWER_UPGRADES("tower upgrades", &CheckTowerUpgrades);

}  // namespace

STEELHOLD_REGISTER(DefenceUnitUpgrades)

void ZoneUpgradeInfo::Validate(Validator& validator) const {
  validator.Require((isAngle ? newAngle : newScale) > 0, "the new angle or scale must be above 0");
}

void DefenceUnitUpgrades::Validate(Validator& validator) const {
  for (int i = 0; i < UpgradesCount(); i++) {
    const UpgradeInfo& step = Step(i);
    // Only a last step that follows another may be free. With four steps that is index 3; a single
    // step still needs a price.
    const bool isRewarded = i > 0 && i + 1 == UpgradesCount();
    validator.Require(step.stackAmount > 0, "a stack holds at least 1");
    validator.Require(step.price > 0 || isRewarded, "a step that is paid for needs a price above 0");
    // `UpgradeUnit` adds the exclusive bonus first and then sets the values that the step lists,
    // so a listed fire rate would overwrite the bonus.
    validator.Require(!IsExclusiveStep(i) || !GetStarParametersFromPrefab(i + 2).Contains(FireRate),
                      "a fire rate in an exclusive last step cancels its bonus");
  }
}

bool DefenceUnitUpgrades::IsExclusiveStep(int upgradeIndex) const {
  return isExclusiveFinishUpgrade && upgradeIndex + 1 == UpgradesCount();
}

// ---- In a level

float DefenceUnitUpgrades::CurrentUpgradeMultiplier() const {
  // The first result is kept for as long as this component lives, so `Initialize` must have set
  // the tower type before, and a card level that rises later is not noticed.
  if (!currentUpgradeMultiplier) {
    const TowerUpgrades* entry = TowersInfoManager::FindTowerUpgrades(towerUnitType);
    currentUpgradeMultiplier =
        entry ? MultiplierOf(*entry, TowerCardsStorage::GetTowerCardInfo(towerUnitType)->levelNumber) : 1;
  }
  return *currentUpgradeMultiplier;
}

float DefenceUnitUpgrades::ScaledValue(const UpgradedParameterInfo& parameter) const {
  // Only damage grows with the card: at a factor of 1.5, damage 30 becomes 45 while a fire rate of
  // 2 stays 2.
  return parameter.GetResultValue() *
         (parameter.characterParameterType == Damage ? CurrentUpgradeMultiplier() : 1);
}

void DefenceUnitUpgrades::UnitSpawned(BaseUnit& unit) {
  spawnedUnit = unit;
  // Taken before the start values below are applied, so the bonus rests on the fire rate the unit
  // spawns with. A rate of 2 and a multiplier of 1.5 give 1. `GetParametersInLevel` counts it from
  // the base rate too.
  if (const auto* character = spawnedUnit.As<BaseCharacter>())
    finishAddedFireRate = character->FireRate() * (finishUpgradeInfo.fireRateMultiplayer - 1);
  // The exclusive effect loops, so the unit's death has to end it.
  unit.OnKill.Subscribe(this, &DefenceUnitUpgrades::StopExclusiveEffect);

  const TowerUpgrades* entry = TowersInfoManager::FindTowerUpgrades(towerUnitType);
  if (entry && !entry->parametersByStars.empty())
    ApplyParameters(entry->parametersByStars.front().parameters);
  // Comes after the configured values, so where both list a parameter the template's start step
  // wins.
  if (const UpgradeInfo* start = StartStep()) ChangeUnitParameters(*start);
}

void DefenceUnitUpgrades::ApplyParameters(const std::vector<UpgradedParameterInfo>& characterParameters) {
  for (const auto& parameter : characterParameters)
    spawnedUnit->SetCharacterParameter(parameter.characterParameterType, ScaledValue(parameter));
}

void DefenceUnitUpgrades::UpgradeUnit(int upgradeIndex, bool isByInitialize) {
  if (!spawnedUnit) return;
  // Must come before the step is applied, as the pop-up compares the step with the tower's present
  // values; afterwards there would be no gain to show. Steps applied by initialization show no
  // pop-up.
  if (upgradeUnitPopup && !isByInitialize) ShowInfoPopup(upgradeIndex);
  // Precedes the step's own changes, so a bullet that the step lists for an `AngledPlayer`
  // replaces the exclusive one.
  if (IsExclusiveStep(upgradeIndex)) ExclusiveUpgradeUnit();
  ChangeUnitParameters(Step(upgradeIndex));
  OnUpgraded.Raise();
}

void DefenceUnitUpgrades::ShowInfoPopup(int upgradeIndex) {
  upgradeUnitPopup->Initialize(GetChangedUnitParameters(upgradeIndex), towerUnitType);
  upgradeUnitPopup->Show();
}

void DefenceUnitUpgrades::ExclusiveUpgradeUnit() {
  if (auto* character = spawnedUnit.As<BaseCharacter>()) {
    // Adds a fixed amount and does not multiply the present rate. With a bonus of 1, a tower that
    // has meanwhile reached 3 goes to 4.
    character->SetFireRate(character->FireRate() + finishAddedFireRate);
    ChangeBullet(*character, finishUpgradeInfo.exclusiveBullet);
    if (finishUpgradeInfo.gunShotEffect) character->ChangeGunShotEffect(finishUpgradeInfo.gunShotEffect);
  }
  // The effect is created once. If its handler still exists, it is played again.
  if (exclusiveUnitEffect) {
    exclusiveUnitEffect->PlayLoopingEffect(true);
  } else {
    exclusiveUnitEffect = finishUpgradeInfo.unitEffectGenerateInfo.CreateAndPlayLoopingEffect(true);
  }
}

void DefenceUnitUpgrades::StopExclusiveEffect() {
  if (exclusiveUnitEffect) exclusiveUnitEffect->StopEffect();
}

void DefenceUnitUpgrades::ChangeUnitParameters(const UpgradeInfo& upgradeInfo) {
  ApplyParameters(upgradeInfo.parametersInfo);
  // Parameters suit any unit, but the bullet and the zone are changed only on an `AngledPlayer`.
  // The zone values are final ones, not increments.
  auto* tower = spawnedUnit.As<AngledPlayer>();
  if (!tower) return;
  ChangeBullet(*tower, upgradeInfo.exclusiveBullet);
  if (const auto& zone = upgradeInfo.zoneUpgradeInfo)
    zone->isAngle ? tower->ChangeAngle(zone->newAngle, false) : tower->ChangeRadiusScale(zone->newScale);
}

std::vector<ChangedUnitParameter> DefenceUnitUpgrades::GetChangedUnitParameters(int starIndex) const {
  const auto* tower = spawnedUnit.As<AngledPlayer>();
  // Checked before `Step`, which throws for an index beyond the table.
  if (!tower || starIndex >= UpgradesCount()) return {};
  const UpgradeInfo& step = Step(starIndex);

  std::vector<ChangedUnitParameter> changes;
  for (const UpgradedParameterInfo& parameter : step.parametersInfo) {
    const auto line =
        ConvertCharacterParameterTypeToUpgradeUnitParameterType(parameter.characterParameterType);
    if (line == UpgradeUnitParameterType::None) continue;
    const float before = tower->GetCharacterParameter(parameter.characterParameterType);
    // Scaled by the card, as `ApplyParameters` will do, so both sides of the comparison are on the
    // same footing.
    const float after = ScaledValue(parameter);
    // Only gains are listed. A value that falls, or differs by no more than rounding, gets no
    // line.
    if (after > before && !Extensions::Approximately(after, before))
      changes.push_back({line, after - before});
  }
  // The bonus is not among the step's parameters, so it gets its own line. `Validate` bars a fire
  // rate from such a step, so there is never a second one.
  if (IsExclusiveStep(starIndex))
    changes.push_back({UpgradeUnitParameterType::FireRate, finishAddedFireRate});
  if (step.zoneUpgradeInfo) changes.push_back(ZoneChange(*tower, *step.zoneUpgradeInfo));
  return changes;
}

// ---- In the menu

Parameters DefenceUnitUpgrades::GetAllParameters(int starsCount, int upgradeLevelNumber,
                                                 const UpgradedTowerController& place,
                                                 bool& isLastUpgrade) const {
  const TowerUpgrades& entry = EntryOf(place.TowerUnitType());
  // With three multipliers, card level 3 is already the last.
  isLastUpgrade = upgradeLevelNumber >= std::ssize(entry.upgradeMultipliers);

  Parameters values = GetParametersByStars(place, starsCount);
  // Each shot is rounded up before the volley is counted. Damage 15 at a multiplier of 1.5 is
  // 22.5, so 23, and three bullets make 69 and a critical hit 138. Rounding the total instead
  // would give 68.
  const float shot = std::ceil(MultiplierOf(entry, upgradeLevelNumber) * values.ValueOr(Damage));
  const float volley = GetDamageCountByStars(place.UnitPrefab(), starsCount, shot);
  values[Damage] = volley;
  values[CriticalDamage] = std::trunc(CRITICAL_DAMAGE_FACTOR * volley);
  return values;
}

Parameters DefenceUnitUpgrades::GetParametersByStars(const UpgradedTowerController& place,
                                                     int starsCount) const {
  return ConfiguredParameters(place.TowerUnitType(), starsCount);
}

// The star count has no part here, but an override may need it. A unit without a weapon counts as
// one bullet.
float DefenceUnitUpgrades::GetDamageCountByStars(const BaseUnit& unit, int, float baseDamage) const {
  const auto* character = dynamic_cast<const BaseCharacter*>(&unit);
  const BaseBulletController* weapon = character ? character->BulletController() : nullptr;
  return weapon ? baseDamage * static_cast<float>(weapon->BulletsCount()) : baseDamage;
}

int DefenceUnitUpgrades::GetCombatPower(const UpgradedTowerController& place, int upgradeLevelNumber) const {
  const TowerUpgrades& entry = EntryOf(place.TowerUnitType());
  int power = entry.combatPower;
  // Skills are added before the card's multiplier, so it raises them as well: 100 with a skill of
  // 20 at 1.5 gives 180. The sum saturates and cannot overflow.
  for (const auto& skill : TowersInfoManager::GetTowerSkills(place.TowerUnitType()))
    power = SaturatingAdd(power, skill->AddedCombatPower());
  return ToInt(static_cast<float>(power) * MultiplierOf(entry, upgradeLevelNumber));
}

Parameters DefenceUnitUpgrades::GetStarParametersFromPrefab(int starCount) const {
  Parameters values;
  // Star 3 comes from step 1. A count below 2 would ask for a negative index.
  Overwrite(values, Step(starCount - 2).parametersInfo);
  return values;
}

Parameters DefenceUnitUpgrades::GetParametersInLevel(const BaseUnit& unitPrefab, int starsCount) const {
  // Follows the order that a level uses: the template's own values, its start step, then the
  // bought steps. The first star's values from "tower_upgrades" are left out, so that the content
  // check compares the templates alone with that table.
  Parameters values{{Health, unitPrefab.HealthSettings().healthPoints}};
  const auto* gun = dynamic_cast<const BaseCharacter*>(&unitPrefab);
  if (gun) {
    values[Damage] = gun->BaseBulletDamage();
    values[FireRate] = gun->BaseFireRate();
    values[CriticalChance] = gun->BaseCriticalChance();
  }
  if (const UpgradeInfo* start = StartStep()) Overwrite(values, start->parametersInfo);
  for (int i = 0; i + 1 < starsCount; i++) {
    // Added before the step's own list, in the same order as `UpgradeUnit`. Three stars run steps
    // 0 and 1.
    if (gun && IsExclusiveStep(i))
      values[FireRate] += gun->BaseFireRate() * (finishUpgradeInfo.fireRateMultiplayer - 1);
    Overwrite(values, Step(i).parametersInfo);
  }
  return values;
}

}  // namespace game
