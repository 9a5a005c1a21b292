/*
 * Opens and closes a heal offer as the squad's leader enters and leaves a zone, and pays it out
 * through RewardTicketUser. The trigger events just set playerInTrigger; EachFrame then calls
 * TryShow or TryHide, which act on a change of isShowed and so can run each frame. The owner
 * allows the offer with SetCanShow, and Hide takes that permission back.
 */
#include "level/run/HealBaseRewardPopup.h"

#include "combat/squad/PointToFollow.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "foundation/animation/BaseAnimation.h"
#include "foundation/scene/Relays.h"

namespace game {

STEELHOLD_REGISTER(HealBaseRewardPopup)

void HealBaseRewardPopup::Validate(Validator& validator) const {
  validator.Require(claimButton && showAnimation && localTrigger,
                    "the offer needs a button, an animation and a zone");
}

void HealBaseRewardPopup::WhenStarted() {
  showAnimation->Hide(true);
  claimButton->OnClick.Subscribe(this, &HealBaseRewardPopup::Claim);
  localTrigger->OnEnterTrigger.Subscribe(this,
                                         [this](Collider&, Collider& other) { NoteLeader(other, true); });
  localTrigger->OnExitTrigger.Subscribe(this,
                                        [this](Collider&, Collider& other) { NoteLeader(other, false); });
}

void HealBaseRewardPopup::NoteLeader(const Collider& other, bool isInside) {
  if (IsSquadLeader(other)) playerInTrigger = isInside;
}

void HealBaseRewardPopup::EachFrame() { playerInTrigger ? TryShow() : TryHide(); }

void HealBaseRewardPopup::TryShow() {
  // The permission is tested first, so a refused attempt leaves isShowed false and a later frame
  // can try again.
  if (!canShow || std::exchange(isShowed, true)) return;
  showAnimation->Show();
  if (!std::exchange(wasShown, true)) RewardTicketUser::Instance().TryTrackRewardOffer(*this);
}

void HealBaseRewardPopup::TryHide(Callback<> callback) {
  // The callback is passed on only when there is something to hide; otherwise it is dropped
  // without being called.
  if (std::exchange(isShowed, false)) showAnimation->Hide(false, std::move(callback));
}

void HealBaseRewardPopup::Hide() {
  TryHide();
  canShow = false;
}

void HealBaseRewardPopup::Claim() {
  // The button can still be hit while it shrinks away.
  if (!isShowed) return;
  // Runs once the reward is earned, not on the click. Clearing wasShown lets the next offer be
  // reported anew.
  const auto reward = [this] {
    OnRewardGot.Raise();
    Hide();
    wasShown = false;
  };
  RewardTicketUser::Instance().Earn(RewardOfferName(), {this, reward});
}

}  // namespace game
