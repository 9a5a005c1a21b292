/*
 * Attaches the jetpack model to a bone, swaps the animations and tweens the member's height, which
 * `SetHeight` passes to the player and keeps for a respawn. Shooting is turned off when a climb or
 * descent starts and on again by its callback. `Initialize` must have found a `FollowerPlayer`
 * before a jetpack is applied, as `player` is used unchecked.
 */
#include "combat/components/JetpackComponent.h"

#include "combat/squad/FollowerPlayer.h"
#include "foundation/animation/AnimationInfo.h"
#include "foundation/animation/AnimatorSwaps.h"
#include "foundation/math/Flat.h"

namespace game {

STEELHOLD_REGISTER(JetpackComponent)

void JetpackComponent::WhenLoaded() {
  if (!parentTransform) parentTransform = Object().FindDescendant("MiddleSpine");
  if (!animatorOverrider) animatorOverrider = GetComponentInChildren<AnimatorOverrider>();
}

void JetpackComponent::Validate(Validator& validator) const {
  validator.Require(GetComponent<FollowerPlayer>(), "a jetpack belongs on the root of a squad member");
  validator.Require(parentTransform, "a jetpack needs a bone to carry it");
}

void JetpackComponent::Initialize(BaseUnit& unit) {
  UnitComponent::Initialize(unit);
  player = dynamic_cast<FollowerPlayer*>(&unit);
}

void JetpackComponent::Respawn() {
  // The last height set outlives a death, so a member that was flying comes back in the air.
  Object().SetPosition(Flat(Object().Position()) + UP * currentPlayerYPosition);
}

void JetpackComponent::ApplyJetpack(const SceneObject& jetpackPrefab, float yOffset,
                                    const AnimationInfo& animationInfo, bool isImmediate) {
  // A new jetpack replaces the one worn, which would otherwise stay on the bone with nothing
  // referring to it.
  if (jetpackObject) jetpackObject->Destroy();
  jetpackObject = Instantiate(jetpackPrefab, *parentTransform);
  jetpackObject->SetLocalPosition(localOffset);
  jetpackObject->SetLocalEuler(localRotation);
  player->SetIsShootingEnabled(false);
  UseJetpackAnimations(true);
  ChangeYPosition(yOffset, animationInfo, isImmediate,
                  {this, [this] { player->SetIsShootingEnabled(true); }});
}

void JetpackComponent::RemoveJetpack(const AnimationInfo& animationInfo, bool isImmediate) {
  // Leaves before shooting is turned off when there is no jetpack to remove.
  if (!jetpackObject) return;
  // The reference is cleared at once, so `IsOnJetpack` is already false during the descent.
  std::exchange(jetpackObject, {})->Destroy();
  player->SetIsShootingEnabled(false);
  player->ResetBodyRotation();
  // The flying animations last until the end of the descent, because the swap back waits for this
  // callback.
  const auto touchDown = [this] {
    UseJetpackAnimations(false);
    player->SetIsShootingEnabled(true);
  };
  ChangeYPosition(0, animationInfo, isImmediate, {this, touchDown});
}

void JetpackComponent::ChangeYPosition(float endYPosition, const AnimationInfo& info, bool isImmediate,
                                       Callback<> callback) {
  // Two tweens would fight over the height, so the old one stops first, even for an immediate
  // change.
  heightTween.Kill();
  if (isImmediate) {
    SetHeight(endYPosition);
    callback();
    return;
  }
  // Starts from the player's present follow offset, so a change made midway need not begin at the
  // ground or at the old goal.
  heightTween = TweenBetween(this, player->FollowOffset().y, endYPosition, info.duration,
                             [this](float height) { SetHeight(height); });
  info.Setup(heightTween).OnComplete(std::move(callback));
}

void JetpackComponent::SetHeight(float height) {
  currentPlayerYPosition = height;
  player->Climb(height);
}

void JetpackComponent::UseJetpackAnimations(bool isFlying) {
  player->ResetBodyRotation();
  if (animatorOverrider) animatorOverrider->ReplaceAnimations(isFlying);
}

}  // namespace game
