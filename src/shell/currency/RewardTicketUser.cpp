/*
 * Decides for each rewarded offer whether a ticket or an advert pays for it, and holds back offer
 * reports while tickets remain. Currency events keep a cached ticket count; when it reaches zero,
 * the queued offers are reported or told that they failed. Each frame the cached count and the
 * registered senders decide whether the ticket bar shows. The sender lists hold references that
 * can become empty, so they are tested before use.
 */
#include "shell/currency/RewardTicketUser.h"

#include "shell/analytics/AnalyticKeys.h"
#include "shell/currency/CurrencyManager.h"
#include "shell/services/ZorbelController.h"

namespace game {
namespace {

// Drops the references that have gone empty before adding, so the list does not grow with dead
// senders, and a sender that registers repeatedly is held once.
void AddOnce(std::vector<Ref<IRewardOfferSender>>& senders, Ref<IRewardOfferSender> sender) {
  std::erase_if(senders, [](const auto& listed) { return !listed; });
  if (std::ranges::count(senders, sender) == 0) senders.push_back(sender);
}

}  // namespace

STEELHOLD_REGISTER(RewardTicketUser)

void RewardTicketUser::WhenCreated() {
  // The event only brings changes, so the starting count has to be read here.
  currentRewardTicketsAmount = CurrencyManager::GetCurrency(CurrencyType::RewardTicket);
  CurrencyManager::OnCurrencyPrefsValueChanged.Subscribe(this, &RewardTicketUser::NoteCurrency);
}

bool RewardTicketUser::TryShowRewardForTicket(std::string_view placement, Callback<bool> onRewardComplete) {
  // The offer is being taken up, so it leaves the queue. This must come before the ticket is
  // removed, since a count that falls to 0 reports whatever is still queued.
  std::erase_if(delayedTrackRewardOffers, [placement](const auto& sender) {
    return !sender || sender->RewardOfferName() == placement;
  });
  if (CurrencyManager::GetCurrency(CurrencyType::RewardTicket) <= 0) {
    ZorbelController::ShowRewarded(placement, std::move(onRewardComplete));
    return true;
  }
  CurrencyManager::RemoveCurrency(CurrencyType::RewardTicket, 1, AddingType::PrefsAndUi,
                                  AnalyticPlacesKeys::REWARD_TICKET_USER);
  onRewardComplete(true);
  return false;
}

void RewardTicketUser::Earn(std::string_view placement, Callback<> onEarned) {
  const auto whenAnswered = [onEarned](bool isEarned) {
    if (isEarned) onEarned();
  };
  TryShowRewardForTicket(placement, {Owner::Application(), whenAnswered});
}

bool RewardTicketUser::TryTrackRewardOffer(std::string_view placement) const {
  if (currentRewardTicketsAmount > 0) return false;
  ZorbelController::TrackRewardedOffer(placement);
  return true;
}

bool RewardTicketUser::TryTrackRewardOffer(IRewardOfferSender& sender) {
  TryAdd(sender);
  // The sender is registered either way, but queued only when tickets blocked the report.
  if (TryTrackRewardOffer(sender.RewardOfferName())) return true;
  AddOnce(delayedTrackRewardOffers, sender);
  return false;
}

void RewardTicketUser::TryAdd(IRewardOfferSender& sender) { AddOnce(allRewardSenders, sender); }

void RewardTicketUser::NoteCurrency(CurrencyType type, int amount) {
  if (type != CurrencyType::RewardTicket) return;
  currentRewardTicketsAmount = amount;
  if (amount == 0) ReportDelayedOffers();
}

void RewardTicketUser::ReportDelayedOffers() {
  // The queue is emptied before the loop, so a sender that queues itself again from a callback
  // lands in a new list and does not disturb this iteration.
  for (const auto& sender : std::exchange(delayedTrackRewardOffers, {})) {
    if (!sender) continue;
    if (sender->IsNeedSendRewardOffer()) {
      ZorbelController::TrackRewardedOffer(sender->RewardOfferName());
    } else {
      sender->FailToSendRewardOffer();
    }
  }
}

bool RewardTicketUser::IsTicketBarWanted() const {
  const auto wantsIt = [](const auto& sender) { return sender && sender->IsNeedShowTicketsValueBar(); };
  return isNeedForceShowTicketBar ||
         (currentRewardTicketsAmount > 0 && std::ranges::any_of(allRewardSenders, wantsIt));
}

void RewardTicketUser::EachFrame() {
  const bool isWanted = IsTicketBarWanted();
  // Acts only on a change of state; the exchange stores the new state even when nothing else
  // happens.
  if (isWanted == std::exchange(lastShowState, isWanted)) return;
  if (isWanted) {
    ShowRewardTicketBar();
  } else if (auto& bar = CurrencyItemsController::Instance(); bar.IsValueShowed(CurrencyType::RewardTicket)) {
    bar.HideValueBar(CurrencyType::RewardTicket, this, /*isNeedDestroy=*/true);
  }
}

void RewardTicketUser::ShowRewardTicketBar() {
  CurrencyItemsController::Instance().ShowValueBar(CurrencyType::RewardTicket, this, rewardTicketBarOrder,
                                                   /*shouldDisableHide=*/false, /*canHideOverTime=*/false);
  // Also needed for calls from outside: it makes the next EachFrame see a change and hide the bar
  // again if nothing wants it.
  lastShowState = true;
}

}  // namespace game
