/*
 * Opens a chest in exchange for an advert or a ticket. Entering the zone starts the view's
 * countdown, which leads to WatchAds, and only a paid answer there leads to Drop. Apart from that,
 * EachFrame reports the offer when the chest is seen on screen, and wasOnScreen remembers this
 * until the next parachute drop.
 */
#include "battlefield/chests/RewardedChest.h"

#include "battlefield/chests/RewardedChestView.h"
#include "battlefield/pickups/Resource.h"
#include "combat/camera/CameraController.h"
#include "combat/squad/PointToFollow.h"
#include "level/run/LevelManager.h"
#include "shell/analytics/AnalyticKeys.h"
#include "shell/currency/CurrencyManager.h"
#include "shell/services/ZorbelController.h"

namespace game {

STEELHOLD_REGISTER(RewardedChest)

void RewardedChest::Validate(Validator& validator) const {
  BaseChest::Validate(validator);
  validator.Require(chestView && !adsPlaceName.empty(),
                    "a rewarded chest needs its chestView and adsPlaceName");
}

void RewardedChest::WhenStarted() {
  BaseChest::WhenStarted();
  RewardTicketUser::Instance().TryAdd(*this);
  CurrencyManager::OnCurrencyPrefsValueChanged.Subscribe(this, [this](CurrencyType type, int amount) {
    // While this is set, EachFrame reports no offer. It starts out false and changes only through
    // this event.
    if (type == CurrencyType::RewardTicket) isRewardLockedByTickets = amount != 0;
  });
  if (canOpenOnStart) {
    // There is no flight here: the pair hides the sign and at once plays its pop-up. On a chest
    // still in the air it would switch the collider on too early.
    PrepareToLandOnParachute();
    OnLandParachute();
  }
  chestView->Initialize(resourcesToDrop);
}

void RewardedChest::EachFrame() {
  if (wasOnScreen || isRewardLockedByTickets || !CanBeOpened() || !IsOnScreen()) return;
  // A false result is tried again in the next frame.
  wasOnScreen = RewardTicketUser::Instance().TryTrackRewardOffer(*this);
}

bool RewardedChest::IsOnScreen() const {
  return CameraController::Instance().IsInCameraBounds(Object().Position(), -SEEN_MARGINS);
}

void RewardedChest::WhenTriggerEntered(Collider& other) {
  if (CanBeOpened() && IsSquadLeader(other)) chestView->StartOpen(openTime, {this, &RewardedChest::WatchAds});
}

void RewardedChest::WhenTriggerLeft(Collider& other) {
  if (IsSquadLeader(other)) StopOpen();
}

void RewardedChest::StopOpen() { chestView->StopOpen(); }

void RewardedChest::WatchAds() {
  const auto settle = [this](bool isPaid) { isPaid ? Drop() : StopOpen(); };
  RewardTicketUser::Instance().TryShowRewardForTicket(adsPlaceName, {this, settle});
}

void RewardedChest::DropResources() {
  BaseChest::DropResources();
  chestView->Hide();
  ZorbelController::TrackEvent(isVipChest ? AnalyticKeys::VIP_CHEST_OPENED
                                          : AnalyticKeys::REWARDED_CHEST_OPENED);
  if (!isVipChest) LevelManager::Count(&LevelSavedInfo::rewardedSteelChestsWatchedCount);
}

// Throw calls this before any advance payment, so the mark is already set by then.
void RewardedChest::ResourceDropped(Resource& resource) { resource.SetIsFromAds(true); }

void RewardedChest::OverwriteResourcesToDrop(const Contents& contents) {
  // Contents and text change together, so the sign matches what will be thrown.
  resourcesToDrop = contents;
  chestView->ChangeText(contents);
}

void RewardedChest::PrepareToLandOnParachute() {
  StopOpen();
  // Lets a chest that comes down again report a new offer.
  wasOnScreen = false;
  BaseChest::PrepareToLandOnParachute();
}

}  // namespace game
