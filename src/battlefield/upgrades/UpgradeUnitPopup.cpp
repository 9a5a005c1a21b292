/*
 * Builds one line for each changed parameter of a tower and shows them one after another.
 * Initialize replaces the lines and starts a timer for each, while Show brings in the pop-up
 * itself and starts the countdown that hides everything. Call Initialize first, so that Show
 * presents the new lines. The timers run on real time, so the speed of the game does not change
 * them.
 */
#include "battlefield/upgrades/UpgradeUnitPopup.h"

#include "engine/ui/Ui.h"
#include "foundation/animation/BaseAnimation.h"
#include "foundation/core/Extensions.h"
#include "shell/data/CommonObjectsData.h"
#include "shell/services/ZorbelController.h"

namespace game {

STEELHOLD_REGISTER(UpgradeUnitPopupItem)
STEELHOLD_REGISTER(UpgradeUnitPopup)

void UpgradeUnitPopupItem::Validate(Validator& validator) const {
  validator.Require(icon && text && showScaleAnimation && hideFadeAnimation,
                    "a line needs an icon, a text and its two animations");
}

std::string UpgradeUnitPopupItem::ValueText(const ChangedUnitParameter& parameter) {
  // Rounding to hundredths serves both forms: 0.256 becomes 26, which reads as 26% for a share and
  // as 0.26 for a plain number.
  const int hundredths = RoundToInt(parameter.valueDifference * 100);
  std::string number = NumberText(static_cast<float>(hundredths) / 100);
  switch (parameter.upgradeUnitParameterType) {
    case UpgradeUnitParameterType::RadiusScale:
    case UpgradeUnitParameterType::CriticalChance:
      return fmt::format("{}%", hundredths);
    case UpgradeUnitParameterType::RadiusAngle:
      return number + std::string(DEGREE_SYMBOL);
    default:
      return number;
  }
}

void UpgradeUnitPopupItem::Initialize(const ChangedUnitParameter& parameter, TowerUnitType towerType) {
  const auto& data = CommonObjectsData::GetUpgradeUnitParameterTypeData(parameter.upgradeUnitParameterType);
  const std::string postfix =
      ToUpper(ZorbelController::GetLocalizedString(data.GetParameterPostfix(towerType)));
  icon->SetSprite(data.GetMainSprite(towerType));
  text->SetText(fmt::format("<color=#f1cb5f>+{}</color> {}", ValueText(parameter), postfix));
}

void UpgradeUnitPopupItem::Show() { showScaleAnimation->Show(); }
void UpgradeUnitPopupItem::Hide() { hideFadeAnimation->Hide(); }

void UpgradeUnitPopup::Validate(Validator& validator) const {
  validator.Require(itemPrefab && container && showAnimation,
                    "the pop-up needs a line's template, a container and an animation");
}

void UpgradeUnitPopup::Initialize(const std::vector<ChangedUnitParameter>& changedUnitParameters,
                                  TowerUnitType upgradedUnitType) {
  // The size of this list sets the delays below, so it has to start empty.
  Extensions::DestroyAllFromScene(spawnedItems);
  for (const ChangedUnitParameter& parameter : changedUnitParameters) {
    UpgradeUnitPopupItem& item = Instantiate(*itemPrefab, *container);
    item.Initialize(parameter, upgradedUnitType);
    // The size is read before the new line is added: at the default 0.15 the lines appear after 0,
    // 0.15 and 0.3 seconds.
    const float delay = delayBetweenShowParameters * static_cast<float>(spawnedItems.size());
    After(delay, &item, &UpgradeUnitPopupItem::Show).OnRealTime();
    spawnedItems.emplace_back(item);
  }
}

void UpgradeUnitPopup::Show() {
  showAnimation->Show();
  // Without this, a pop-up shown again after 1 second would be hidden by the earlier timer 0.5
  // seconds later, at the default delay.
  hideTween.Kill();
  hideTween = After(delayToHidePopup, this, &UpgradeUnitPopup::Hide).OnRealTime();
}

void UpgradeUnitPopup::Hide() {
  for (const auto& item : spawnedItems) item->Hide();
  showAnimation->Hide();
}

}  // namespace game
