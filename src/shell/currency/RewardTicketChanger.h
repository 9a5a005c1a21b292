#pragma once

#include "foundation/animation/AnimationInfo.h"
#include "shell/data/GameTypes.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace game {

/// Turns the icon of a rewarded button into a ticket for as long as the player has one to spend in place of
/// the advert. Such a button never looks unavailable.
class RewardTicketChanger : public Component {
 protected:
  void WhenLoaded() override;
  void Validate(Validator& validator) const override;
  void WhenCreated() override;
  void WhenEnabled() override;
  void WhenDisabled() override;
  void AfterFrame() override;

 private:
  void CurrencyManager_OnCurrencyPrefsValueChanged(CurrencyType currency, int amount);
  void UpdateSprite();
  Vec3 GetScale() const;
  Tween ScaleIconTo(Vec3 scale);

  /// The one on its own object unless set.
  Ref<Image> adImage;
  /// The currency's icon unless set.
  Ref<Sprite> rewardTicketSprite;
  AnimationInfo scaleAnimationInfo;
  /// Whether the ticket is `rewriteScale` times as large as the advert's icon.
  bool isRewriteRewardTicketScale = false;
  float rewriteScale = 1.2f;
  /// Optional: what the button shows while no advert is ready.
  Ref<SceneObject> noRewardAvailableDisableContainer;

  Ref<Sprite> defaultSprite;
  Vec3 originalScale = ONE;
  bool hasTicket = false;

  STEELHOLD_FIELDS(RewardTicketChanger, Component, adImage, rewardTicketSprite, scaleAnimationInfo,
                   isRewriteRewardTicketScale, rewriteScale, noRewardAvailableDisableContainer)
};

}  // namespace game
