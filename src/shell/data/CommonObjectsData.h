#pragma once

// How each kind of thing is shown to the player. Names are looked up in the texts at every call.

#include "foundation/core/ScriptableObjectSingleton.h"
#include "shell/data/GameTypes.h"

namespace engine {
class Sprite;
}

namespace game {

class BaseAnimation;
class BaseSkillSettings;
enum class PackageRewardType : int;
enum class PackageType : int;
enum class SkillType : int;
enum class TaskType : int;
enum class UpgradeUnitParameterType : int;

struct CommonCharacterParameterData {
  std::string Name() const;
  void Validate(Validator& validator) const;

  Ref<Sprite> upgradeIconSprite;
  std::string nameKey;

  STEELHOLD_RECORD(CommonCharacterParameterData, upgradeIconSprite, nameKey)
};

/// How a tower stands on the menu's pedestal.
struct TowerPreviewData {
  /// A template with a `VisualObject`.
  Ref<SceneObject> visualObject;
  Vec3 localOffsetInMenu;
  Vec3 localEulerAnglesInMenu;
  Vec3 localScale = ONE;

  STEELHOLD_RECORD(TowerPreviewData, visualObject, localOffsetInMenu, localEulerAnglesInMenu, localScale)
};

/// A tower.
struct CommonUpgradedUnitData {
  std::string UnitName() const;
  void Validate(Validator& validator) const;

  Ref<Sprite> unitSprite;
  std::string unitKey;
  Ref<Sprite> upgradeCardWithOutline;
  Ref<Sprite> upgradeCard;
  TowerPreviewData towerPreviewData;
  /// A template with an `UpgradedTowerController`.
  Ref<SceneObject> upgradedTowerController;

  STEELHOLD_RECORD(CommonUpgradedUnitData, unitSprite, unitKey, upgradeCardWithOutline, upgradeCard,
                   towerPreviewData, upgradedTowerController)
};

struct CommonAbilityData {
  std::string Name() const;
  /// With its `{0}` places still open.
  std::string DescriptionPattern() const;
  void Validate(Validator& validator) const;

  Ref<Sprite> icon;
  std::string nameKey;
  std::string descriptionPatternKey;

  STEELHOLD_RECORD(CommonAbilityData, icon, nameKey, descriptionPatternKey)
};

/// A currency.
struct CommonCollectableResourceData {
  std::string ResourceName() const;
  void Validate(Validator& validator) const;

  Ref<Sprite> mainIcon;
  Ref<Sprite> iconForRewardItem;
  Color notificationColor;
  /// Whether its counter leaves a while after its last change, in a bar that lets counters do so.
  bool shouldHideCurrencyBar = false;
  Ref<BaseAnimation> flyUiObjectPrefab;
  std::string resourceKey;

  STEELHOLD_RECORD(CommonCollectableResourceData, mainIcon, iconForRewardItem, notificationColor,
                   shouldHideCurrencyBar, flyUiObjectPrefab, resourceKey)
};

/// The skills that one rarity brings. Content writes just the list.
struct SkillData {
  static DataNode ExpandData(const DataNode& data);

  std::vector<Ref<BaseSkillSettings>> skillSettings;

  STEELHOLD_RECORD(SkillData, skillSettings)
};

struct CommonUnitCardData {
  std::string UnitName() const;
  void Validate(Validator& validator) const;

  Ref<Sprite> unitSprite;
  Ref<Sprite> upgradeCardSprite;
  Ref<Sprite> upgradeCardSpriteForRewardItem;
  Ref<Sprite> infoUpgradeCardSprite;
  std::string unitKey;
  /// The template of its figure on the menu's squad field.
  Ref<SceneObject> cardVisualUnitPrefab;
  int priority = 0;
  /// Its keys, in order, are the rarities that merging steps through.
  OrderedMap<RarityType, SkillData> skillsByRarity;
  bool isBuyingOnlyViaInApp = false;

  STEELHOLD_RECORD(CommonUnitCardData, unitSprite, upgradeCardSprite, upgradeCardSpriteForRewardItem,
                   infoUpgradeCardSprite, unitKey, cardVisualUnitPrefab, priority, skillsByRarity,
                   isBuyingOnlyViaInApp)
};

struct CommonCardsRarityData {
  Ref<Sprite> cardUnitBackgroundSprite;
  Ref<Sprite> abilityIconBackgroundBorder;
  /// The rarity's colour, for frames and headers, which are drawn in greys.
  Color color;
  /// What `cardUnitBackgroundSprite` is tinted with.
  Color backgroundColor;

  STEELHOLD_RECORD(CommonCardsRarityData, cardUnitBackgroundSprite, abilityIconBackgroundBorder, color,
                   backgroundColor)
};

struct CommonPackageRewardData {
  Ref<Sprite> icon;

  STEELHOLD_RECORD(CommonPackageRewardData, icon)
};

struct CommonShopPackageData {
  std::string PackageName() const;
  void Validate(Validator& validator) const;

  /// The template of the package in the opening window.
  Ref<SceneObject> packVisualPrefab;
  Ref<Sprite> iconSprite;
  std::string packageKey;
  Ref<Sprite> shopBackgroundSprite;
  Ref<Sprite> titleBackgroundSprite;
  Ref<Sprite> labelSprite;
  Ref<Sprite> glowSprite;
  Ref<Sprite> containsPanelBackgroundSprite;
  Ref<Sprite> containsPanelItemNameBackgroundSprite;
  Ref<Sprite> containsPanelItemBackgroundSprite;
  Color containsPanelItemContentColor;
  /// The package's colour, for backgrounds that are drawn in greys.
  Color color;

  STEELHOLD_RECORD(CommonShopPackageData, packVisualPrefab, iconSprite, packageKey, shopBackgroundSprite,
                   titleBackgroundSprite, labelSprite, glowSprite, containsPanelBackgroundSprite,
                   containsPanelItemNameBackgroundSprite, containsPanelItemBackgroundSprite,
                   containsPanelItemContentColor, color)
};

struct UpgradeParameterInfoByUpgradedUnitType {
  TowerUnitType upgradedUnitType = TowerUnitType::None;
  Ref<Sprite> sprite;
  std::string postfix;

  STEELHOLD_RECORD(UpgradeParameterInfoByUpgradedUnitType, upgradedUnitType, sprite, postfix)
};

/// What a tower's star improves. Single towers may show it their own way.
struct CommonUpgradeUnitParameterData {
  Ref<Sprite> GetMainSprite(TowerUnitType tower) const;
  std::string GetParameterPostfix(TowerUnitType tower) const;

  bool isDifferentInfoByUnitType = false;
  Ref<Sprite> mainSprite;
  std::string postfix;
  std::vector<UpgradeParameterInfoByUpgradedUnitType> upgradeParameterInfoByUpgradedUnitTypeList;

  STEELHOLD_RECORD(CommonUpgradeUnitParameterData, isDifferentInfoByUnitType, mainSprite, postfix,
                   upgradeParameterInfoByUpgradedUnitTypeList)
};

/// Its texts are shown as they stand, and are no localisation keys.
struct CommonTasksData {
  Ref<Sprite> iconSprite;
  std::string name;
  std::string descriptionPattern;
  /// For a count of exactly one, where the words after it change: "Win {0} level". Empty where they do not.
  std::string descriptionPatternForOne;

  const std::string& DescriptionPattern(float count) const {
    return count == 1 && !descriptionPatternForOne.empty() ? descriptionPatternForOne : descriptionPattern;
  }

  STEELHOLD_RECORD(CommonTasksData, iconSprite, name, descriptionPattern, descriptionPatternForOne)
};

/// The pictures, names and templates of everything, by kind: content/settings/CommonObjectsData.yaml.
/// A look-up that returns a reference throws a `ContentError` for a kind that has no entry.
class CommonObjectsData : public ScriptableObjectSingleton<CommonObjectsData> {
 public:
  static const CommonCharacterParameterData& GetParameterData(CharacterParameterType type);
  static const CommonUpgradedUnitData& GetUpgradedUnitData(TowerUnitType type);
  static const CommonAbilityData& GetAbilityData(SkillType type);
  static const CommonCollectableResourceData& GetCurrencyData(CurrencyType type);
  /// Null for a kind that cannot be on a card.
  static const CommonUnitCardData* GetUnitCardData(CharacterType type);
  static std::vector<CharacterType> GetUnitCardsCharacterTypes();
  static const CommonCardsRarityData& GetCardRarityData(RarityType type);
  static const CommonPackageRewardData& GetPackageRewardData(PackageRewardType type);
  static const CommonShopPackageData& GetPackageData(PackageType type);
  static const CommonUpgradeUnitParameterData& GetUpgradeUnitParameterTypeData(UpgradeUnitParameterType type);
  static const CommonTasksData& GetTasksData(TaskType type);

 protected:
  void Validate(Validator& validator) const override;

 private:
  OrderedMap<CharacterParameterType, CommonCharacterParameterData> characterParametersData;
  OrderedMap<TowerUnitType, CommonUpgradedUnitData> upgradedUnitsData;
  OrderedMap<SkillType, CommonAbilityData> abilitiesData;
  OrderedMap<CurrencyType, CommonCollectableResourceData> collectableResourcesData;
  OrderedMap<CharacterType, CommonUnitCardData> unitCardsData;
  OrderedMap<RarityType, CommonCardsRarityData> cardsRarityData;
  OrderedMap<PackageRewardType, CommonPackageRewardData> packageRewardData;
  OrderedMap<PackageType, CommonShopPackageData> packagesData;
  OrderedMap<UpgradeUnitParameterType, CommonUpgradeUnitParameterData> upgradeUnitParametersData;
  OrderedMap<TaskType, CommonTasksData> tasksData;

  STEELHOLD_FIELDS(CommonObjectsData, Asset, characterParametersData, upgradedUnitsData, abilitiesData,
                   collectableResourcesData, unitCardsData, cardsRarityData, packageRewardData, packagesData,
                   upgradeUnitParametersData, tasksData)
};

}  // namespace game
