/*
 * Fills the rows of the windows that close a level. A currency's row is set once, while a tower's
 * row starts at zero, waits for its delay and then fills up. Each step of that fill goes through
 * ShowPercent, which keeps the bar, the number and the strip in agreement.
 */
#include "level/windows/EndLevelItems.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/animation/BaseAnimation.h"
#include "shell/data/CommonObjectsData.h"

namespace game {

STEELHOLD_REGISTER(EarnedResourceItem)
STEELHOLD_REGISTER(DefendUnitInfoItem)

void EarnedResourceItem::Validate(Validator& validator) const {
  validator.Require(currencyIcon && currencyCountText, "it needs its icon and its text");
}

void EarnedResourceItem::Initialize(CurrencyValue value) {
  currencyIcon->SetSprite(CommonObjectsData::GetCurrencyData(value.currencyType).mainIcon);
  currencyCountText->SetText(std::to_string(value.currencyValue));
}

void DefendUnitInfoItem::Validate(Validator& validator) const {
  validator.Require(icon && unitName && percentText && damageFillingImage && showHideAnimation,
                    "it needs its icon, both texts, its fill and its animation");
  validator.Require(fillingStripTransform && fillingStripParent, "it needs its strip and that one's parent");
}

void DefendUnitInfoItem::Initialize(float delay, TowerUnitType unitType, int damagePercent, bool isMvp) {
  const CommonUpgradedUnitData& tower = CommonObjectsData::GetUpgradedUnitData(unitType);
  icon->SetSprite(tower.unitSprite);
  unitName->SetText(tower.UnitName());
  if (isMvp) {
    damageFillingImage->SetTint(mvpColor);
    percentText->SetTint(mvpColor);
  }
  // Empties the row at once, so that it does not show the template's values until the fill begins.
  ShowPercent(0);

  // The values are captured by copy, because Initialize has returned by the time this runs.
  After(delay, this, [this, damagePercent, isMvp] {
    showHideAnimation->Show();
    fillDamageAnimationInfo.Between(this, 0.f, static_cast<float>(damagePercent),
                                    [this](float percent) { ShowPercent(percent); });
    // Validate does not ask for this animation, so a row may lack it.
    if (isMvp && showMvpAnimation) showMvpAnimation->Show();
  });
}

void DefendUnitInfoItem::ShowPercent(float percent) {
  const float share = percent / 100;
  damageFillingImage->SetFillAmount(share);
  percentText->SetText(FillPattern("{0}%", {ToInt(percent)}));
  fillingStripTransform->SetAnchoredPosition(
      {fillingStripParent->Width() * share, fillingStripTransform->AnchoredPosition().y});
}

}  // namespace game
