#pragma once

// The strip on a package's panel that lists what its next opening can give.

#include "menu/data/PackageObjectInfo.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class PackageObject;
struct CommonShopPackageData;

/// One entry of the strip. Its template has the icon and the name, unless it stands for a currency.
class ContainsPanelItem : public Component {
 public:
  void Initialize(std::string text, const CommonShopPackageData& look, CurrencyType currency);

 private:
  Ref<Image> icon;
  /// Optional.
  Ref<Image> background;
  Ref<Image> contentNameBackground;
  Ref<Label> contentNameText;
  Ref<Label> contentText;

  STEELHOLD_FIELDS(ContainsPanelItem, Component, icon, background, contentNameBackground, contentNameText,
                   contentText)
};

/// Shows currencies with their amounts, all upgrade cards as one sum, and units and skills with their
/// chances.
class ContainsPanel : public Component {
 public:
  /// Replaces what it showed before.
  virtual void Initialize(const std::shared_ptr<PackageObject>& package);

 protected:
  void Validate(Validator& validator) const override;
  /// What is shown for an entry with that chance.
  virtual float CalculateCharacterDropChance(float chance) const { return chance; }

  RewardInfoList rewardInfoList;

 private:
  /// A currency reward that reaches this pushes a smaller one out of the first group.
  static constexpr int MIN_VALUE_TO_MOVE_IN_VERTICAL_GROUP = 100;

  void Clear();
  SceneObject& GroupWithRoom() const;
  SceneObject& MakeRoomForCurrency(const RewardInfo& reward);
  ContainsPanelItem& AddItem(PackageRewardType kind, SceneObject& group);

  OrderedMap<PackageRewardType, Ref<ContainsPanelItem>> containsPanelItems;
  /// The first group, and the one for all that it has no room for.
  Ref<SceneObject> rewardParentTransform;
  Ref<SceneObject> specialRewardParentTransform;
  /// Optional.
  Ref<Image> background;
  /// What the first group holds.
  int maxItemsInVerticalLayout = 2;

  std::vector<Ref<ContainsPanelItem>> spawnedContainsPanelItems;

  STEELHOLD_FIELDS(ContainsPanel, Component, containsPanelItems, rewardParentTransform,
                   specialRewardParentTransform, background, maxItemsInVerticalLayout)
};

/// Also counts the openings until the guaranteed one, and shows chances that rise towards it.
class GuaranteedRewardContainsPanel : public ContainsPanel {
 public:
  void Initialize(const std::shared_ptr<PackageObject>& package) override;

 protected:
  float CalculateCharacterDropChance(float chance) const override;

 private:
  void UpdateText();

  Ref<Label> newCharacterText;

  std::shared_ptr<PackageObject> packageObject;

  STEELHOLD_FIELDS(GuaranteedRewardContainsPanel, ContainsPanel, newCharacterText)
};

/// "5" or "5-10", in the player's way of writing a count.
std::string CreateItemContentString(MinMaxInt range);

}  // namespace game
