/*
 * Swaps a button's icon between its own sprite and the ticket sprite as the ticket count moves
 * between zero and more. Enabling reads the count and sets the look at once; later changes come
 * through the currency event and are animated. Sprite, scale and the per-frame override all follow
 * `hasTicket`, so it must be set before UpdateSprite or GetScale is called.
 */
#include "shell/currency/RewardTicketChanger.h"

#include "engine/ui/Ui.h"
#include "shell/currency/CurrencyManager.h"
#include "shell/data/CommonObjectsData.h"

namespace game {
namespace {

/// An icon that some animation is about to bring in.
bool IsShrunk(const SceneObject& icon) { return icon.LocalScale().x == 0; }

}  // namespace

STEELHOLD_REGISTER(RewardTicketChanger)

void RewardTicketChanger::WhenLoaded() {
  if (!adImage) adImage = GetComponent<Image>();
}

void RewardTicketChanger::Validate(Validator& validator) const {
  validator.Require(adImage, "it needs an adImage");
}

void RewardTicketChanger::WhenCreated() {
  if (!rewardTicketSprite) {
    rewardTicketSprite = CommonObjectsData::GetCurrencyData(CurrencyType::RewardTicket).mainIcon;
  }
  defaultSprite = adImage->GetSprite();
  // A shrunk icon would store a zero scale and stay invisible for good, so `ONE` is kept instead.
  if (!IsShrunk(adImage->Object())) originalScale = adImage->Object().LocalScale();
}

void RewardTicketChanger::WhenEnabled() {
  CurrencyManager::OnCurrencyPrefsValueChanged.Subscribe(
      this, &RewardTicketChanger::CurrencyManager_OnCurrencyPrefsValueChanged);
  hasTicket = CurrencyManager::GetCurrency(CurrencyType::RewardTicket) > 0;
  UpdateSprite();
  if (!IsShrunk(adImage->Object())) adImage->Object().SetLocalScale(GetScale());
}

void RewardTicketChanger::WhenDisabled() {
  // Completing leaves the icon at its end scale. Stopped halfway at zero it would stay hidden,
  // because WhenEnabled does not touch the scale of a shrunk icon.
  Tweens::Complete(this);
  CurrencyManager::OnCurrencyPrefsValueChanged.Unsubscribe(this);
}

void RewardTicketChanger::AfterFrame() {
  if (!hasTicket) return;
  if (noRewardAvailableDisableContainer) noRewardAvailableDisableContainer->SetActive(false);
  adImage->SetEnabled(true);
}

void RewardTicketChanger::CurrencyManager_OnCurrencyPrefsValueChanged(CurrencyType currency, int amount) {
  // Going from 3 tickets to 2 changes nothing visible; only a step such as 1 to 0 or 0 to 1
  // animates.
  if (currency != CurrencyType::RewardTicket || hasTicket == (amount > 0)) return;
  hasTicket = amount > 0;
  Tweens::Kill(this);
  // The sprite changes while the icon has no size. GetScale is evaluated now, as the chain is
  // built, so `hasTicket` must already be new.
  Sequence(this)
      .SetId(this)
      .OnRealTime(scaleAnimationInfo.isNeedIgnoreTimeScale)
      .Append(ScaleIconTo(ZERO))
      .AppendCallback(this, &RewardTicketChanger::UpdateSprite)
      .Append(ScaleIconTo(GetScale()));
}

Tween RewardTicketChanger::ScaleIconTo(Vec3 scale) {
  return scaleAnimationInfo.Scale(adImage->Object(), scale);
}

void RewardTicketChanger::UpdateSprite() {
  adImage->SetSprite(hasTicket ? rewardTicketSprite : defaultSprite);
}

Vec3 RewardTicketChanger::GetScale() const {
  return hasTicket && isRewriteRewardTicketScale ? originalScale * rewriteScale : originalScale;
}

}  // namespace game
