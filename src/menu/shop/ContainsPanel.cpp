/*
 * Builds the list of what a package can give, from the reward list of its next opening. Each
 * reward becomes a copy of the template for its kind: units and skills go to the second group with
 * a chance, currencies go to the first group while it has room, and upgrade cards are added up and
 * shown once at the end. The number of children in the first group steers the layout, so old
 * entries must leave it before new ones are placed. The variant for packages with a guarantee
 * replaces the chance calculation and keeps a text with the openings left.
 */
#include "menu/shop/ContainsPanel.h"

#include "engine/ui/Ui.h"
#include "foundation/core/Extensions.h"
#include "menu/packages/PackageObject.h"
#include "shell/data/CommonObjectsData.h"
#include "shell/services/ZorbelController.h"

namespace game {
namespace {

using Kind = PackageRewardType;

constexpr std::string_view PCS_TEXT_KEY = "containspanel_pcs";
constexpr std::string_view NEW_CHARACTER_AFTER_FORMAT_TEXT_KEY = "newcharactercontainspanel_newcharacter";
/// The shown chance of a unit climbs towards this.
constexpr float CHANCE_AT_GUARANTEE = 0.5f;

// The image is optional, and without a sprite it is switched off so that it does not draw an empty
// box.
void ShowIfAny(const Ref<Image>& image, const Ref<Sprite>& sprite) {
  if (!image) return;
  image->SetEnabled(static_cast<bool>(sprite));
  image->SetSprite(sprite);
}

}  // namespace

STEELHOLD_REGISTER(ContainsPanelItem)
STEELHOLD_REGISTER(ContainsPanel)
STEELHOLD_REGISTER(GuaranteedRewardContainsPanel)

std::string CreateItemContentString(MinMaxInt range) {
  const std::string count = range.minValue == range.maxValue
                                ? std::to_string(range.minValue)
                                : fmt::format("{}-{}", range.minValue, range.maxValue);
  return ZorbelController::GetLocalizedString(PCS_TEXT_KEY, {count});
}

void ContainsPanelItem::Initialize(std::string text, const CommonShopPackageData& look,
                                   CurrencyType currency) {
  contentText->SetText(std::move(text));
  contentText->SetTint(look.containsPanelItemContentColor);
  // Entries for units, skills and cards pass None and keep the icon and the name of their
  // template.
  if (currency != CurrencyType::None) {
    icon->SetSprite(CommonObjectsData::GetCurrencyData(currency).mainIcon);
    contentNameText->SetText(CommonObjectsData::GetCurrencyData(currency).ResourceName());
  }
  ShowIfAny(contentNameBackground, look.containsPanelItemNameBackgroundSprite);
  ShowIfAny(background, look.containsPanelItemBackgroundSprite);
}

void ContainsPanel::Validate(Validator& validator) const {
  // TowerUpgrade is not asked for, because its cards are counted into the CharacterUpgrade entry.
  for (const Kind kind : {Kind::Character, Kind::CharacterUpgrade, Kind::Currency, Kind::TowerSkill}) {
    validator.Require(containsPanelItems.Contains(kind),
                      fmt::format("it needs an item for {}", NameOf(kind)));
  }
  validator.Require(maxItemsInVerticalLayout > 0, "the first group must hold an item");
}

void ContainsPanel::Initialize(const std::shared_ptr<PackageObject>& package) {
  Clear();
  // Must be stored before the loop, since the calculation of the shown chance may search the whole
  // list.
  rewardInfoList = package->GetCurrentPackageRewardInfoList().rewards;
  const CommonShopPackageData& look = CommonObjectsData::GetPackageData(package->PackageType());
  ShowIfAny(background, look.containsPanelBackgroundSprite);

  // The sum over all kinds of cards: rewards of 5-10 and 2-4 become 7-14. The additions stop at
  // the limit of int instead of overflowing.
  MinMaxInt cards;
  for (const auto& [reward, chance] : rewardInfoList.rewardInfos) {
    const Kind kind = reward.packageRewardType;
    if (kind == Kind::Character || kind == Kind::TowerSkill) {
      // A chance of 0.25 is shown as "25%", and one below half a percent as "0%".
      const std::string percent = fmt::format("{}%", RoundToInt(CalculateCharacterDropChance(chance) * 100));
      AddItem(kind, *specialRewardParentTransform).Initialize(percent, look, CurrencyType::None);
    } else if (kind == Kind::Currency) {
      AddItem(kind, MakeRoomForCurrency(reward))
          .Initialize(CreateItemContentString(reward.minMaxCount), look, reward.currencyType);
    } else if (kind == Kind::CharacterUpgrade || kind == Kind::TowerUpgrade) {
      cards = {SaturatingAdd(cards.minValue, reward.minMaxCount.minValue),
               SaturatingAdd(cards.maxValue, reward.minMaxCount.maxValue)};
    }
  }
  // A package without cards gets no entry for them.
  if (cards.maxValue == 0) return;
  // Placed after the loop, when the sum is complete and the currencies have taken their room. With
  // the first group full, the cards go to the second one, but to its front.
  ContainsPanelItem& allCards = AddItem(Kind::CharacterUpgrade, GroupWithRoom());
  allCards.Initialize(CreateItemContentString(cards), look, CurrencyType::None);
  allCards.Object().SetAsFirstSibling();
}

void ContainsPanel::Clear() {
  // Until the end of the frame they would count as children.
  for (const auto& item : spawnedContainsPanelItems) item->Object().SetParent(nullptr);
  Extensions::DestroyAllFromScene(spawnedContainsPanelItems);
}

SceneObject& ContainsPanel::GroupWithRoom() const {
  const bool hasRoom = rewardParentTransform->ChildCount() < maxItemsInVerticalLayout;
  return hasRoom ? *rewardParentTransform : *specialRewardParentTransform;
}

SceneObject& ContainsPanel::MakeRoomForCurrency(const RewardInfo& reward) {
  const bool isLarge = reward.minMaxCount.maxValue >= MIN_VALUE_TO_MOVE_IN_VERTICAL_GROUP;
  // With room for two and currencies of 50 and 20 in place, a reward of up to 150 sends the 20 to
  // the second group and takes its place. A reward of up to 60 goes to the second group itself.
  if (isLarge && rewardParentTransform->ChildCount() >= maxItemsInVerticalLayout) {
    rewardParentTransform->Children().back()->SetParent(specialRewardParentTransform.Get(), Keep::LocalPose);
  }
  return GroupWithRoom();
}

// The copy is remembered so that Clear can take it away before the next list is built.
ContainsPanelItem& ContainsPanel::AddItem(PackageRewardType kind, SceneObject& group) {
  return *spawnedContainsPanelItems.emplace_back(Instantiate(*containsPanelItems.At(kind), group));
}

void GuaranteedRewardContainsPanel::Initialize(const std::shared_ptr<PackageObject>& package) {
  // The panel may be given another package, and openings of the previous one must no longer change
  // the text.
  if (packageObject) packageObject->OnOpened.Unsubscribe(this);
  // Set before the base class builds the list, because that calls CalculateCharacterDropChance,
  // which reads the package.
  packageObject = package;
  packageObject->OnOpened.Subscribe(this, &GuaranteedRewardContainsPanel::UpdateText);
  ContainsPanel::Initialize(package);
  UpdateText();
}

// An opening changes only this text. The chances are worked out when Initialize runs.
void GuaranteedRewardContainsPanel::UpdateText() {
  newCharacterText->SetText(ZorbelController::GetLocalizedString(
      NEW_CHARACTER_AFTER_FORMAT_TEXT_KEY, {packageObject->OpensCountForGuaranteedReward()}));
}

// Raises the chance by an equal step for each opening since the last guarantee, so that the first
// unit in the list reaches CHANCE_AT_GUARANTEE when one opening is left. With a cycle of 10, a
// unit chance of 0.05 and 4 openings left, the step is 0.45 / 9 = 0.05 and 6 steps are done, which
// shows 0.35. Other units and skills rise by the same amount, up to 1.
float GuaranteedRewardContainsPanel::CalculateCharacterDropChance(float chance) const {
  const auto unit = std::ranges::find(rewardInfoList.rewardInfos, Kind::Character,
                                      [](const auto& entry) { return entry.rewardInfo.packageRewardType; });
  const auto cycle = static_cast<float>(packageObject->Info().openingsCountForReward);
  // Without a unit, or with one that is certain, there is nothing to raise. A cycle of 1 would
  // divide by zero.
  if (unit == rewardInfoList.rewardInfos.end() || unit->chance >= 1 || cycle <= 1) return chance;

  const float opened = cycle - static_cast<float>(packageObject->OpensCountForGuaranteedReward());
  return std::min(1.f, chance + (CHANCE_AT_GUARANTEE - unit->chance) / (cycle - 1) * opened);
}

}  // namespace game
