/*
 * Reads and writes an amount in the saved store, on the counter, or in both, as `AddingType` says.
 * Removals and the wave rollback become a signed `AddCurrency`, which reports the change and then
 * writes through `SetCurrency`, where listeners hear of the new stored amount.
 */
#include "shell/currency/CurrencyManager.h"

#include "level/data/LevelSavedInfo.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/currency/CurrencyItemsController.h"
#include "shell/save/SaveManager.h"

namespace game {
namespace {

constexpr CurrencyType TRACKED_BY_ANALYTICS[] = {CurrencyType::Money, CurrencyType::Gold,
                                                 CurrencyType::RewardTicket};

bool TouchesStore(AddingType type) { return type == AddingType::Prefs || type == AddingType::PrefsAndUi; }
bool TouchesCounter(AddingType type) { return type == AddingType::Ui || type == AddingType::PrefsAndUi; }

CurrencyItemsController* Bar() { return CurrencyItemsController::Current(); }

// Subtracts in double, because 0 minus the lowest int does not fit in an int.
int Difference(int a, int b) { return ToInt(static_cast<double>(a) - b); }

}  // namespace

int CurrencyManager::GetCurrency(CurrencyType type, AddingType addingType) {
  // With a bar but no counter this gives 0, while without a bar the read falls through to the
  // stored amount.
  if (addingType == AddingType::Ui && Bar()) return Bar()->GetCurrencyUiValue(type);
  return TouchesStore(addingType) || TouchesCounter(addingType) ? SaveManager::GetCurrency(type) : 0;
}

bool CurrencyManager::HasCurrencyValue(CurrencyValue value) {
  return GetCurrency(value.currencyType) >= value.currencyValue;
}

void CurrencyManager::SetCurrency(CurrencyType type, int amount, AddingType addingType) {
  if (TouchesStore(addingType)) SaveManager::SetCurrency(type, amount);
  if (TouchesCounter(addingType) && Bar()) Bar()->SetValue(type, amount);
  // Raised last, so listeners run after both the store and the counter have been written.
  if (TouchesStore(addingType)) OnCurrencyPrefsValueChanged.Raise(type, amount);
}

void CurrencyManager::AddCurrency(CurrencyType type, int amount, AddingType addingType,
                                  std::string_view place) {
  // Asked before the store is written, because a listener may make the counter during that write.
  // Such a counter already starts from the new total, and adding to it would count the amount
  // twice.
  const bool hadCounter = Bar() && Bar()->HasCounter(type);
  if (TouchesStore(addingType)) {
    const int total = GetCurrency(type);
    TryLogCurrency(type, amount, total, place);
    SetCurrency(type, SaturatingAdd(total, amount), AddingType::Prefs);
  }
  if (TouchesCounter(addingType)) {
    // A counter that lags keeps its lag. A new one has nothing to add to, and starts from the truth.
    const int shown =
        hadCounter ? SaturatingAdd(GetCurrency(type, AddingType::Ui), amount) : GetCurrency(type);
    SetCurrency(type, shown, AddingType::Ui);
  }
}

void CurrencyManager::RemoveCurrency(CurrencyType type, int amount, AddingType addingType,
                                     std::string_view place) {
  // Removing 30 adds -30, which `TryLogCurrency` reports with its gain flag false.
  AddCurrency(type, Difference(0, amount), addingType, place);
}

void CurrencyManager::RemoveCurrency(CurrencyValue value, AddingType addingType, std::string_view place) {
  RemoveCurrency(value.currencyType, value.currencyValue, addingType, place);
}

void CurrencyManager::RemoveLastWaveCurrency() {
  const WaveSavedInfo lastWave = SaveManager::LastWaveSavedInfo();
  for (const auto [type, amount] : {CurrencyValue{CurrencyType::Money, lastWave.lastWaveStartMoney},
                                    CurrencyValue{CurrencyType::Gold, lastWave.lastWaveStartGold}}) {
    // With 50 at the start of the wave and 80 stored now, this adds -30; with 120 at the start it
    // adds 40. The counter moves by the same difference, so any lag remains.
    AddCurrency(type, Difference(amount, GetCurrency(type)), AddingType::PrefsAndUi,
                AnalyticKeys::REMOVE_WAVE_CURRENCY);
  }
}

void CurrencyManager::TryLogCurrency(CurrencyType type, int amount, int total, std::string_view place) {
  if (place.empty() || std::ranges::count(TRACKED_BY_ANALYTICS, type) == 0) return;
  AnalyticsManager::TrackCurrency(type, amount, total, amount > 0, place);
}

}  // namespace game
