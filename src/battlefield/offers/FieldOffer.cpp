/*
 * Reports an offer in the level once it is seen, and passes on the request for its reward.
 * EachFrame does the reporting, while a currency subscription keeps the ticket lock up to date. A
 * subclass that overrides WhenStarted or EachFrame has to call these versions, or the lock or the
 * reporting stops working.
 */
#include "battlefield/offers/FieldOffer.h"

#include "combat/camera/CameraController.h"
#include "combat/squad/PlayerController.h"
#include "engine/physics/Collider.h"
#include "level/run/LevelManager.h"
#include "level/run/SaveBaseLevel.h"
#include "shell/currency/CurrencyManager.h"

namespace game {

STEELHOLD_REGISTER(FieldOffer)

void FieldOffer::WhenStarted() {
  RewardTicketUser::Instance().TryAdd(*this);
  // The event tells only of later changes, so the present amount is read once here.
  isRewardLockedByTickets = CurrencyManager::GetCurrency(CurrencyType::RewardTicket) > 0;
  CurrencyManager::OnCurrencyPrefsValueChanged.Subscribe(this, [this](CurrencyType type, int amount) {
    if (type == CurrencyType::RewardTicket) isRewardLockedByTickets = amount > 0;
  });
}

void FieldOffer::EachFrame() {
  if (wasOnScreen || isRewardLockedByTickets || !IsOnOffer() || !IsOnScreen()) return;
  // Stores the answer, so an offer that couldn't be tracked is tried again on the next frame.
  wasOnScreen = RewardTicketUser::Instance().TryTrackRewardOffer(*this);
}

bool FieldOffer::IsOnScreen() const {
  return CameraController::Instance().IsInCameraBounds(Object().Position(), -SEEN_MARGINS);
}

void FieldOffer::AskForReward(Callback<bool> onAnswer) {
  RewardTicketUser::Instance().TryShowRewardForTicket(RewardOfferName(), std::move(onAnswer));
}

bool FieldOffer::CanSquadTakeOffers() {
  PlayerController* squad = PlayerController::Current();
  const SaveBaseLevel* level = LevelManager::RunningLevel();
  // Without a squad the answer is no, but without a running level only the squad decides.
  return squad && !squad->IsInVehicle() && !squad->AliveFriendlyCharacters().empty() &&
         !(level && level->IsLevelEnded());
}

}  // namespace game
