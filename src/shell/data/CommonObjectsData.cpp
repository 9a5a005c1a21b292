/*
 * Serves the shared names, icons and looks of the game's kinds from one asset, through static
 * getters that go to its instance. Most getters use EntryOf, which throws when a kind has no
 * entry, and Validate demands an entry for each kind in those same tables so that gaps show up
 * early. Unit cards are the exception: their table may be incomplete, and its getter returns null.
 * The records store text keys, which are resolved when a name is asked for.
 */
#include "shell/data/CommonObjectsData.h"

#include "battlefield/data/UpgradeUnitParameterType.h"
#include "combat/skills/BaseSkillSettings.h"
#include "combat/skills/SkillType.h"
#include "engine/ui/Sprite.h"
#include "foundation/animation/BaseAnimation.h"
#include "menu/data/PackageType.h"
#include "meta/tasks/TaskRecords.h"
#include "shell/data/Checks.h"
#include "shell/services/ZorbelController.h"

namespace game {
namespace {

// Texts are looked up on each call and not kept, so callers that need one often should hold on to
// the result.
std::string Localised(std::string_view key) { return ZorbelController::GetLocalizedString(key); }

template <class Kind, class Data>
std::string MissingEntry(const OrderedMap<Kind, Data>&, Kind kind) {
  return fmt::format("CommonObjectsData has no entry for the {} {}", DescribeEnum(kind).name, NameOf(kind));
}

template <class Kind, class Data>
const Data& EntryOf(const OrderedMap<Kind, Data>& table, Kind kind) {
  // The reference points into the asset's table and is valid only as long as that entry is. Asking
  // for `None` throws too, unless the table has an entry for it.
  if (const Data* data = table.Find(kind)) return *data;
  throw ContentError(MissingEntry(table, kind));
}

template <class Kind, class Data>
void RequireEveryKind(Validator& validator, const OrderedMap<Kind, Data>& table) {
  // Runs over the enumeration and not over the table, so adding a value to an enum brings a
  // complaint until the table has an entry for it. `None` is exempt because it stands for no kind.
  for (const Kind kind : ValuesOf<Kind>())
    validator.Require(kind == Kind::None || table.Contains(kind), MissingEntry(table, kind));
}

// Gives the look made for one tower, or null when the general one applies. With the flag off the
// list is ignored, even if it has an entry for that tower. If a tower is listed twice, the first
// entry counts.
const UpgradeParameterInfoByUpgradedUnitType* OwnLook(const CommonUpgradeUnitParameterData& data,
                                                      TowerUnitType tower) {
  if (!data.isDifferentInfoByUnitType) return nullptr;
  const auto& looks = data.upgradeParameterInfoByUpgradedUnitTypeList;
  const auto found =
      std::ranges::find(looks, tower, &UpgradeParameterInfoByUpgradedUnitType::upgradedUnitType);
  return found == looks.end() ? nullptr : &*found;
}

}  // namespace

STEELHOLD_REGISTER(CommonObjectsData)

std::string CommonCharacterParameterData::Name() const { return Localised(nameKey); }
void CommonCharacterParameterData::Validate(Validator& validator) const { RequireText(validator, nameKey); }

std::string CommonUpgradedUnitData::UnitName() const { return Localised(unitKey); }
void CommonUpgradedUnitData::Validate(Validator& validator) const { RequireText(validator, unitKey); }

std::string CommonAbilityData::Name() const { return Localised(nameKey); }
std::string CommonAbilityData::DescriptionPattern() const { return Localised(descriptionPatternKey); }
void CommonAbilityData::Validate(Validator& validator) const {
  // A skill that uses the shared data leaves its own empty.
  if (nameKey.empty() && descriptionPatternKey.empty()) return;
  RequireText(validator, nameKey);
  RequireText(validator, descriptionPatternKey);
}

std::string CommonCollectableResourceData::ResourceName() const { return Localised(resourceKey); }
void CommonCollectableResourceData::Validate(Validator& validator) const {
  RequireText(validator, resourceKey);
}

// Lets content write the list of settings directly, without naming the field around it.
DataNode SkillData::ExpandData(const DataNode& data) { return ExpandSoleField(data, "skillSettings"); }

std::string CommonUnitCardData::UnitName() const { return Localised(unitKey); }
void CommonUnitCardData::Validate(Validator& validator) const { RequireText(validator, unitKey); }

std::string CommonShopPackageData::PackageName() const { return Localised(packageKey); }
void CommonShopPackageData::Validate(Validator& validator) const { RequireText(validator, packageKey); }

Ref<Sprite> CommonUpgradeUnitParameterData::GetMainSprite(TowerUnitType tower) const {
  const auto* own = OwnLook(*this, tower);
  // A tower's own entry wins as a whole: its sprite is returned even when it is unset, with no
  // return to the general one. The postfix below follows the same rule.
  return own ? own->sprite : mainSprite;
}

std::string CommonUpgradeUnitParameterData::GetParameterPostfix(TowerUnitType tower) const {
  const auto* own = OwnLook(*this, tower);
  return own ? own->postfix : postfix;
}

const CommonCharacterParameterData& CommonObjectsData::GetParameterData(CharacterParameterType type) {
  return EntryOf(Instance().characterParametersData, type);
}

const CommonUpgradedUnitData& CommonObjectsData::GetUpgradedUnitData(TowerUnitType type) {
  return EntryOf(Instance().upgradedUnitsData, type);
}

const CommonAbilityData& CommonObjectsData::GetAbilityData(SkillType type) {
  return EntryOf(Instance().abilitiesData, type);
}

const CommonCollectableResourceData& CommonObjectsData::GetCurrencyData(CurrencyType type) {
  return EntryOf(Instance().collectableResourcesData, type);
}

// Null for a kind without a card, so callers must test the result; Validate does not demand
// entries in this table.
const CommonUnitCardData* CommonObjectsData::GetUnitCardData(CharacterType type) {
  return Instance().unitCardsData.Find(type);
}

// The kinds that have a card entry, and so the ones for which GetUnitCardData does not return
// null.
std::vector<CharacterType> CommonObjectsData::GetUnitCardsCharacterTypes() {
  return Instance().unitCardsData.Keys();
}

const CommonCardsRarityData& CommonObjectsData::GetCardRarityData(RarityType type) {
  return EntryOf(Instance().cardsRarityData, type);
}

const CommonPackageRewardData& CommonObjectsData::GetPackageRewardData(PackageRewardType type) {
  return EntryOf(Instance().packageRewardData, type);
}

const CommonShopPackageData& CommonObjectsData::GetPackageData(PackageType type) {
  return EntryOf(Instance().packagesData, type);
}

const CommonUpgradeUnitParameterData& CommonObjectsData::GetUpgradeUnitParameterTypeData(
    UpgradeUnitParameterType type) {
  return EntryOf(Instance().upgradeUnitParametersData, type);
}

const CommonTasksData& CommonObjectsData::GetTasksData(TaskType type) {
  return EntryOf(Instance().tasksData, type);
}

// Must list each table that is read through EntryOf. A table left out here would show its gaps
// only when a getter throws during play.
void CommonObjectsData::Validate(Validator& validator) const {
  RequireEveryKind(validator, characterParametersData);
  RequireEveryKind(validator, upgradedUnitsData);
  RequireEveryKind(validator, abilitiesData);
  RequireEveryKind(validator, collectableResourcesData);
  RequireEveryKind(validator, cardsRarityData);
  RequireEveryKind(validator, packageRewardData);
  RequireEveryKind(validator, packagesData);
  RequireEveryKind(validator, upgradeUnitParametersData);
  RequireEveryKind(validator, tasksData);
}

}  // namespace game
