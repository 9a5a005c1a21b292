/*
 * Runs the shop's daily offers from the draw to the payout. The panel draws one candidate for each
 * slot, saves the indexes and the time, and builds a view for each; a countdown to the next draw
 * then repeats this. A click goes from the button, which takes the price, to its view, which saves
 * the lock, and back to the button, which pays. The saved indexes, locks and time are the state
 * that all parts share, so the views can be rebuilt from them at any moment.
 */
#include "menu/shop/DailyRewardPanel.h"

#include "engine/ui/Ui.h"
#include "foundation/animation/BaseAnimation.h"
#include "foundation/audio/SoundManager.h"
#include "foundation/core/Extensions.h"
#include "menu/shop/CurrencyFlight.h"
#include "shell/analytics/AnalyticKeys.h"
#include "shell/config/AbTestController.h"
#include "shell/currency/CurrencyManager.h"
#include "shell/data/CommonObjectsData.h"
#include "shell/save/CheckedPrefs.h"
#include "shell/save/SaveManager.h"

namespace game {
namespace {

constexpr std::string_view SAVE_TIME_KEY = "last_free_reward_time";
constexpr std::string_view SAVE_PREFIX = "last_free_reward_lock_";

std::string LockKey(int slot) { return fmt::format("{}{}", SAVE_PREFIX, slot); }

int CandidatesCount(const DailyRewardInfoList& slot) {
  return static_cast<int>(slot.dailyRewardInfos.size());
}

// The number of slots must match too. A saved draw of 0 and 2 does not fit slots with 3 and 2
// candidates, because the second slot ends at index 1.
bool Fits(const std::vector<int>& indexes, const std::vector<DailyRewardInfoList>& slots) {
  return std::ranges::equal(indexes, slots, [](int index, const DailyRewardInfoList& slot) {
    return index >= 0 && index < CandidatesCount(slot);
  });
}

}  // namespace

STEELHOLD_REGISTER(DailyRewardButton)
STEELHOLD_REGISTER(DailyRewardView)
STEELHOLD_REGISTER(DailyRewardPanel)

void DailyRewardButton::SetInfo(const game::DailyRewardButtonInfo& info) {
  dailyRewardButtonInfo = info;
  const DailyRewardInfo& offer = info.dailyRewardInfo;
  currencyIcon->SetSprite(CommonObjectsData::GetCurrencyData(offer.giveCurrencyType).mainIcon);
  getCurrencyText->SetText(std::to_string(offer.amount));
  freeText->Object().SetActive(!IsPaid());
  priceText->Object().SetActive(IsPaid());
  priceIcon->Object().SetActive(IsPaid());
  OnClick.Subscribe(this, &DailyRewardButton::Click);
  // A free offer does not depend on the balance, so it has no need to follow it.
  if (!IsPaid()) return;

  priceText->SetText(std::to_string(offer.price));
  priceIcon->SetSprite(CommonObjectsData::GetCurrencyData(offer.priceCurrencyType).mainIcon);
  // The balance also changes through other purchases, and the lock has to follow while the panel
  // is open.
  CurrencyManager::OnCurrencyPrefsValueChanged.Subscribe(this, &DailyRewardButton::UpdatePriceButton);
  UpdatePriceButton();
}

CurrencyValue DailyRewardButton::Price() const {
  return {dailyRewardButtonInfo.dailyRewardInfo.priceCurrencyType,
          dailyRewardButtonInfo.dailyRewardInfo.price};
}

// An offer with a price but no currency, or a currency but a price of 0, counts as free.
bool DailyRewardButton::IsPaid() const {
  return Price().currencyValue > 0 && Price().currencyType != CurrencyType::None;
}

bool DailyRewardButton::IsPriceButtonLocked() const {
  return IsPaid() && !CurrencyManager::HasCurrencyValue(Price());
}

void DailyRewardButton::UpdatePriceButton() {
  for (const Ref<BaseAnimation>& lock : buttonLockAnimations) lock->SetShown(IsPriceButtonLocked());
}

void DailyRewardButton::Click() {
  // The two locks are separate: the first means the offer is collected or its view is leaving, the
  // second that the balance is too low.
  if (IsLocked() || IsPriceButtonLocked()) {
    SoundManager::Instance().Play("ui/denied");
    return;
  }
  if (IsPaid())
    CurrencyManager::RemoveCurrency(Price(), AddingType::PrefsAndUi, AnalyticPlacesKeys::DAILY_REWARD);
  // The view saves its lock and locks this button in answer to this, before the payout, so a
  // second click while the icons fly is refused.
  OnFlyCurrency.Raise();
  const DailyRewardInfo& offer = dailyRewardButtonInfo.dailyRewardInfo;
  dailyRewardButtonInfo.flight->Pay(offer.giveCurrencyType, offer.amount, currencyIcon->Object(),
                                    AnalyticPlacesKeys::DAILY_REWARD);
}

bool DailyRewardView::LastLockState(int slot) { return CheckedPrefs::GetBool(LockKey(slot)); }

void DailyRewardView::SetLastLockState(int slot, bool isLocked) {
  CustomPlayerPrefs::SetBool(LockKey(slot), isLocked);
}

void DailyRewardView::SetInfo(const DailyRewardButtonInfo& info) {
  const int slot = info.buttonIndex;
  bigCurrencyIcon->SetSprite(info.bigCurrencySprite);
  bigCurrencyIcon->SetEnabled(static_cast<bool>(info.bigCurrencySprite));
  dailyRewardButton->SetInfo(info);
  dailyRewardButton->OnFlyCurrency.Subscribe(this, [this, slot] {
    SetLastLockState(slot, true);
    Lock();
    OnRewardCollected.Raise(*this);
  });
  // A slot that was collected before a restart, or before the views were rebuilt, comes up
  // collected.
  if (LastLockState(slot)) Lock();
}

// A view has no way back from this. The next draw clears the saved lock and brings new views.
void DailyRewardView::Lock() {
  dailyRewardButton->Lock();
  BaseAnimationExtensions::Show(enableOnLock);
  BaseAnimationExtensions::Hide(enableOnUnlock);
  for (const Ref<Graphic>& graphic : greyedOnLock) graphic->SetGrey(true);
}

void DailyRewardView::Show() { BaseAnimationExtensions::Show(showHideAnimations); }

void DailyRewardView::Hide(Callback<> callback) {
  // A slot on its way out must not be collected, as its offer has already been replaced in the
  // save. This lock is not saved, so it does not touch the new offer.
  dailyRewardButton->Lock();
  BaseAnimationExtensions::Hide(showHideAnimations, false, std::move(callback));
}

// Returns the saved draw unless a new one is asked for or the saved one no longer fits. A new draw
// is saved before it is returned, so later calls agree with it.
std::vector<int> DailyRewardPanel::GetOffersIndexes(bool isNewIndexes) {
  const std::vector<DailyRewardInfoList> slots =
      AbTestController::DailyRewardTicketInfo().giveFreeRewardInfos;
  std::vector<int> indexes = SaveManager::RewardOfferIndexes();
  if (!isNewIndexes && Fits(indexes, slots)) return indexes;

  indexes.clear();
  for (const DailyRewardInfoList& slot : slots) indexes.push_back(Random().Range(0, CandidatesCount(slot)));
  SaveManager::SetRewardOfferIndexes(indexes);
  return indexes;
}

TimeCountdownData DailyRewardPanel::LastFreeRewardTimeCountdown() {
  return CheckedPrefs::GetRecord<TimeCountdownData>(SAVE_TIME_KEY);
}

void DailyRewardPanel::Validate(Validator& validator) const {
  validator.Require(dailyRewardViewPrefab && layoutGroup && timeText && flight,
                    "it needs a template and a row for its slots, a timeText and a flight");
}

void DailyRewardPanel::WhenCreated() {
  // Read first, since both the draw and the building of the views use it.
  dailyRewardPanelInfo = AbTestController::DailyRewardTicketInfo();
  // The draw comes before the views, so offers whose time ran out while the game was closed are
  // never shown.
  if (const DateTime due = NextDrawTime(); WallClock::Now() >= due) DrawAnew();
  RecreateOffers();
  RunCountdown();
}

void DailyRewardPanel::Show() { BaseAnimationExtensions::Show(animations); }

DateTime DailyRewardPanel::NextDrawTime() {
  TimeCountdownData stored = LastFreeRewardTimeCountdown();
  // A negative delay stands for no draw so far. The empty time returned here lies in the past,
  // which makes a draw due.
  if (stored.lastTimeDelay < 0) return {};
  // Drawn under a clock that has since been set back: the wait starts now, and is never longer than a day's.
  if (const DateTime now = WallClock::Now(); stored.lastTime > now) {
    stored.lastTime = now;
    CustomPlayerPrefs::SetObjectValue(SAVE_TIME_KEY, stored);
  }
  // The shorter delay wins. If 86400 seconds were saved and the configuration now says 3600, the
  // next draw comes 3600 seconds after the last one; a longer setting does not stretch a wait that
  // is already running.
  return stored.lastTime +
         TimeSpan::FromSeconds(
             std::min(stored.lastTimeDelay, AbTestController::DailyRewardTicketInfo().timeToRefresh));
}

void DailyRewardPanel::DrawAnew() {
  const auto slots = static_cast<int>(GetOffersIndexes(/*isNewIndexes=*/true).size());
  // A lock belongs to the offer that was collected, and left in place it would close the new offer
  // of that slot.
  for (int slot = 0; slot < slots; slot++) DailyRewardView::SetLastLockState(slot, false);
  CustomPlayerPrefs::SetObjectValue(SAVE_TIME_KEY, TimeCountdownData{dailyRewardPanelInfo.timeToRefresh});
}

void DailyRewardPanel::RunCountdown() {
  countdown.Start(
      NextDrawTime(), {this, &DailyRewardPanel::ReplaceOffers},
      {this, [this](int seconds) { timeText->SetText(WallClockTimer::RefreshesInText(seconds)); }});
}

// The new draw is saved and its countdown started at once, and only the views wait for the hiding
// animations. Closing the panel in between loses nothing, because the next one builds from the
// save.
void DailyRewardPanel::ReplaceOffers() {
  DrawAnew();
  RunCountdown();
  // Goes through a copy, because RecreateOffers replaces the list and may be called while this
  // loop still runs.
  for (const Ref<DailyRewardView>& view : std::vector(dailyRewardViews)) {
    // Only the last view carries the callback, so the offers are rebuilt once and not once for
    // each slot.
    view->Hide(view == dailyRewardViews.back() ? Callback<>(this, &DailyRewardPanel::RecreateOffers)
                                               : Callback<>());
  }
}

void DailyRewardPanel::RecreateOffers() {
  Extensions::DiscardAll(dailyRewardViews);

  // Takes the saved draw, which is made again here only if it does not fit the configuration.
  const std::vector<int> drawn = GetOffersIndexes(/*isNewIndexes=*/false);
  for (int slot = 0; slot < std::ssize(drawn); slot++) {
    const DailyRewardInfo& offer =
        dailyRewardPanelInfo.giveFreeRewardInfos.at(slot).dailyRewardInfos.at(drawn[slot]);
    DailyRewardView& view = Instantiate(*dailyRewardViewPrefab, *layoutGroup);
    view.Object().SetName(fmt::format("Slot{}", slot + 1));
    // A currency without a sprite gives an empty one, and the view then switches its big icon off.
    view.SetInfo({slot, offer, currencySprites.ValueOr(offer.giveCurrencyType), flight});
    view.Show();
    dailyRewardViews.emplace_back(view);
  }
  // Raised when the list is complete, so that listeners can go through the new views.
  OnViewsRefreshed.Raise();
}

}  // namespace game
