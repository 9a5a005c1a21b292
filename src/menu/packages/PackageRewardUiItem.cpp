/*
 * Dresses the card of one reward and animates its scale, its highlight and its boosted amount.
 * `Initialize` keeps the reward and calls `Dress`, where each kind of card looks up its pictures
 * and texts by the reward's subject. Showing and hiding share one scale tween, while the highlight
 * has its own and swings around the last scale set by `ShowFastAnimation` or `ShowAtOnce`. A boost
 * changes what is displayed, never the reward kept here, so each boost is reckoned from the
 * original amount.
 */
#include "menu/packages/PackageRewardUiItem.h"

#include "combat/skills/BaseSkillSettings.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Ui.h"
#include "shell/services/ZorbelController.h"

namespace game {
namespace {

constexpr AnimatorKey BOOST_KEY("Boost");
constexpr std::string_view UPGRADES_POSTFIX_KEY = "openpackagewindow_upgrades";
constexpr std::string_view CARDS_POSTFIX_KEY = "containspanelitemcards_cards";

// `std::get` throws if the subject holds another type, here and in the lookups below, so a card
// must be given a reward of its own kind.
const CommonCollectableResourceData& CurrencyOf(const PackageReward& reward) {
  return CommonObjectsData::GetCurrencyData(std::get<CurrencyType>(reward.subject));
}

// The data is dereferenced unchecked. `PackageRewards` drops units that have none, so they don't
// get into its list.
const CommonUnitCardData& UnitOf(const PackageReward& reward) {
  return *CommonObjectsData::GetUnitCardData(std::get<CharacterType>(reward.subject));
}

const CommonUpgradedUnitData& TowerOf(const PackageReward& reward) {
  return CommonObjectsData::GetUpgradedUnitData(std::get<TowerUnitType>(reward.subject));
}

// Only the owner's name is put in capitals, and the localized text follows with no separator
// added.
std::string UpgradesName(std::string owner) {
  return ToUpper(std::move(owner)) + ZorbelController::GetLocalizedString(UPGRADES_POSTFIX_KEY);
}

}  // namespace

STEELHOLD_REGISTER(PackageRewardItemNotification)
STEELHOLD_REGISTER(PackageRewardUiItem)
STEELHOLD_REGISTER(PackageRewardUiItemCurrency)
STEELHOLD_REGISTER(PackageRewardUiItemCharacterUpgrades)
STEELHOLD_REGISTER(PackageRewardUiItemTowerUpgrades)
STEELHOLD_REGISTER(PackageRewardUiItemTowerSkill)
STEELHOLD_REGISTER(PackageRewardUiItemCharacter)

void PackageRewardItemNotification::SetText(std::string text) { label->SetText(std::move(text)); }

// Showing, hiding and destroying are chained by callbacks, so the object lives until it has been
// hidden.
void PackageRewardItemNotification::Play() {
  const auto leave = [this] {
    BaseAnimationExtensions::Hide(animations, false, {this, &PackageRewardItemNotification::Kill});
  };
  BaseAnimationExtensions::Show(animations, false, {this, leave});
}

void PackageRewardUiItem::Validate(Validator& validator) const {
  validator.Require(mainIcon && blickImage && packageRewardItemNotification,
                    "it needs an icon, a blickImage and a notification");
}

// The reward has to be set first, because `Dress` reads it through `Reward()`. The animator stays
// off until `PlayBoostAnimation` enables it.
void PackageRewardUiItem::Initialize(PackageReward shownReward) {
  reward = shownReward;
  if (animator) animator->SetEnabled(false);
  SetRewardAmountString(reward.amount);
  Dress();
}

void PackageRewardUiItem::SetMainIconSprite(const Ref<Sprite>& sprite) { mainIcon->SetSprite(sprite); }
void PackageRewardUiItem::SetMiniIconSprite(const Ref<Sprite>& sprite) { miniIcon->SetSprite(sprite); }
void PackageRewardUiItem::SetMainText(std::string text) { mainText->SetText(ToUpper(std::move(text))); }

void PackageRewardUiItem::SetRewardAmountString(int amount) {
  if (countText) countText->SetText(fmt::format("+{}", amount));
}

// The previous tween is killed first, or two would write the same scale. The new one is returned
// so that a callback can be attached.
Tween PackageRewardUiItem::ScaleWith(const AnimationInfo& info, float scale) {
  showTween.Kill();
  return showTween = info.Scale(Object(), scale);
}

void PackageRewardUiItem::ShowLongAnimation(float endScale, Callback<> callback) {
  ScaleWith(showLongAnimation, endScale).OnComplete(std::move(callback));
}

// `shownScale` takes the final size at once, without waiting for the tween. `ShowLongAnimation`
// and `HideFastAnimation` leave it as it was.
void PackageRewardUiItem::ShowFastAnimation(float endScale) {
  shownScale = endScale;
  ScaleWith(showFastAnimation, endScale);
}

// A running tween is completed first; completing it afterwards would overwrite the scale set here.
void PackageRewardUiItem::ShowAtOnce(float endScale) {
  CompleteShowTween();
  shownScale = endScale;
  Object().SetLocalScale(Vec3(endScale));
}

void PackageRewardUiItem::HideFastAnimation(float endScale) { ScaleWith(hideFastAnimation, endScale); }

void PackageRewardUiItem::PlayHighlightAnimation() {
  highlight.Kill();
  // Strength 0 is the resting state: `shownScale` and an invisible `blickImage`. With a
  // `shownScale` of 0.8 and a bounce of 1.05, strength 1 gives a scale of 0.84.
  const auto shine = [this](float strength) {
    Object().SetLocalScale(Vec3(shownScale * Lerp(1.f, bounceRelativeScale, strength)));
    blickImage->SetTint(WHITE.WithAlpha(blickTargetAlpha * strength));
  };
  highlight = highlightAnimation.Between(this, 0.f, 1.f, shine);
}

// Changes the label alone. An amount of 100 with multiplier 3 has 200 extra, so the label reads
// +200 halfway and +300 at the end. Rounding up makes the number move from the first small share,
// and `double` holds any `int` exactly where `float` would not.
void PackageRewardUiItem::MultiplyTextAmount(int multiplier) {
  const auto count = [this, extra = ExtraAmount(multiplier)](float share) {
    SetRewardAmountString(SaturatingAdd(reward.amount, CeilToInt(static_cast<double>(extra) * share)));
  };
  changeTextAnimationInfo.Between(this, 0.f, 1.f, count);
}

void PackageRewardUiItem::PlayBoostAnimation() {
  if (!animator) return;
  animator->SetEnabled(true);
  animator->SetTrigger(BOOST_KEY);
}

// Each call makes a new notification under this card, which needs no cleaning up here because it
// destroys itself after playing. It names the extra part, not the new total.
void PackageRewardUiItem::PlayBoostNotification(int multiplier) {
  PackageRewardItemNotification& notification = Instantiate(*packageRewardItemNotification, Object());
  notification.SetText(GetNotificationText(ExtraAmount(multiplier)));
  notification.Play();
}

void PackageRewardUiItemCurrency::Dress() {
  SetMainIconSprite(CurrencyOf(Reward()).iconForRewardItem);
  SetMiniIconSprite(CurrencyOf(Reward()).mainIcon);
}

std::string PackageRewardUiItemCurrency::GetRewardName() const {
  return ToUpper(CurrencyOf(Reward()).ResourceName());
}

std::string PackageRewardUiItemCurrency::GetNotificationText(int extraAmount) const {
  return ToUpper(fmt::format("+{} {}", extraAmount, NameOf(std::get<CurrencyType>(Reward().subject))));
}

void PackageRewardUiItemCharacterUpgrades::Dress() {
  SetMainIconSprite(UnitOf(Reward()).upgradeCardSpriteForRewardItem);
  SetMiniIconSprite(UnitOf(Reward()).infoUpgradeCardSprite);
}

std::string PackageRewardUiItemCharacterUpgrades::GetRewardName() const {
  return UpgradesName(UnitOf(Reward()).UnitName());
}

std::string PackageRewardUiItemCharacterUpgrades::GetNotificationText(int extraAmount) const {
  return fmt::format("+{} CARDS", extraAmount);
}

void PackageRewardUiItemTowerUpgrades::Dress() {
  SetMainIconSprite(TowerOf(Reward()).unitSprite);
  SetMiniIconSprite(TowerOf(Reward()).upgradeCardWithOutline);
}

std::string PackageRewardUiItemTowerUpgrades::GetRewardName() const {
  return UpgradesName(TowerOf(Reward()).UnitName());
}

std::string PackageRewardUiItemTowerUpgrades::GetNotificationText(int extraAmount) const {
  return ToUpper(fmt::format("+{} {}", extraAmount, ZorbelController::GetLocalizedString(CARDS_POSTFIX_KEY)));
}

// A skill has its name and description on the card itself. It sets no mini icon and keeps the
// empty defaults for the reward name and the notification.
void PackageRewardUiItemTowerSkill::Dress() {
  const BaseSkillSettings& skill = *std::get<Ref<BaseSkillSettings>>(Reward().subject);
  SetMainIconSprite(skill.CommonAbilityData().icon);
  SetMainText(skill.CommonAbilityData().Name());
  descriptionText->SetText(skill.DescriptionText());
}

// Nothing in this class enables the description again.
void PackageRewardUiItemTowerSkill::PrepareForUGotState() { descriptionText->SetEnabled(false); }

// Like a skill, a unit carries its name on the card and leaves `GetRewardName` empty.
void PackageRewardUiItemCharacter::Dress() {
  SetMainIconSprite(UnitOf(Reward()).unitSprite);
  SetMainText(UnitOf(Reward()).UnitName());
}

}  // namespace game
