/*
 * Fills a progress image while the squad leader stands in the trigger, asks for the reward once it
 * is full, and after a paid answer applies the jetpack and starts a cooldown. EachFrame drives
 * both phases: canUpdate gates the fill, and canTake separates the offer from the countdown. Close
 * and Reopen switch between the two, while CharacterExit stops the fill and empties it.
 */
#include "battlefield/offers/JetpackBooster.h"

#include "combat/squad/PlayerController.h"
#include "combat/squad/PointToFollow.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/animation/BaseAnimation.h"
#include "foundation/text/TimeConvertExtensions.h"
#include "shell/services/ZorbelApp.h"

namespace game {

STEELHOLD_REGISTER(JetpackBooster)

std::string JetpackBooster::RewardOfferName() const {
  return std::string(ZorbelApp::AD_REWARDED_JETPACK_BOOSTER);
}

void JetpackBooster::Validate(Validator& validator) const {
  validator.Require(openProgressImage && hideAnimation && hideUiAnimation && timerAnimation && timerText,
                    "a link of the jetpack station is missing");
  // SetOpenTime divides by openTime, so zero would break the fill.
  validator.Require(openTime > 0 && jetpackDuration > 0, "openTime and jetpackDuration must be above 0");
  validator.Require(cooldownDuration > jetpackDuration, "the cooldown must outlast the flight");
}

void JetpackBooster::WhenStarted() {
  FieldOffer::WhenStarted();
  CharacterExit();
  if (isActiveOnStart) {
    timerAnimation->Hide(true);
  } else {
    Close(true);
  }
}

void JetpackBooster::WhenTriggerEntered(Collider& other) {
  // An entry during the cooldown does not start the fill.
  if (canTake && IsSquadLeader(other)) canUpdate = true;
}

void JetpackBooster::WhenTriggerLeft(Collider& other) {
  if (IsSquadLeader(other)) CharacterExit();
}

void JetpackBooster::CharacterExit() {
  canUpdate = false;
  SetOpenTime(0);
}

void JetpackBooster::EachFrame() {
  if (canUpdate) Fill();
  FieldOffer::EachFrame();
  if (!canTake) CountDown();
}

void JetpackBooster::Fill() {
  if (!CanSquadTakeOffers()) return CharacterExit();
  SetOpenTime(currentOpenTime + Time::Delta());
  if (currentOpenTime < openTime) return;
  // Stopping the fill first keeps it to one request per entry; with canUpdate still set, the image
  // would fill and ask again while the answer is pending.
  CharacterExit();
  AskForReward({this, &JetpackBooster::TakeAnswer});
}

void JetpackBooster::SetOpenTime(float seconds) {
  currentOpenTime = seconds;
  openProgressImage->SetFillAmount(seconds / openTime);
}

void JetpackBooster::TakeAnswer(bool isPaid) {
  if (!isPaid || !canTake) return;
  Close(false);
  PlayerController::Instance().ApplyJetpack(jetpackDuration);
}

void JetpackBooster::Close(bool isImmediate) {
  canTake = false;
  CharacterExit();
  hideAnimation->Hide(isImmediate);
  hideUiAnimation->Hide(isImmediate);
  timerAnimation->Show(isImmediate);
  ResetTimer();
}

void JetpackBooster::ResetTimer() { SetCooldownTime(cooldownDuration); }

// The station reopens once less than a second is left, so a cooldownDuration of 30 lasts a little
// over 29 seconds.
void JetpackBooster::CountDown() {
  SetCooldownTime(currentCooldownTime - Time::Delta());
  // The label never rests on 00:00.
  if (currentCooldownTime < 1) Reopen();
}

void JetpackBooster::SetCooldownTime(float seconds) {
  currentCooldownTime = seconds;
  timerText->SetText(MinutesText(ToInt(seconds)));
}

void JetpackBooster::Reopen() {
  canTake = true;
  RenewOffer();
  timerAnimation->Hide();
  hideAnimation->Show();
  hideUiAnimation->Show();
}

}  // namespace game
