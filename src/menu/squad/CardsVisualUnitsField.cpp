/*
 * Decides which squad places are open, and sells those that have a price. Terms, stored purchases
 * and places are matched by index alone. `Initialize` has to come first: it loads the terms, opens
 * or locks each place, marks the next one to be opened by rank and puts a single offer up. A
 * purchase then opens the offered place, takes the currency, tells the listener and moves on to
 * the next offer, while `Enter` plays the openings that a higher rank has brought.
 */
#include "menu/squad/CardsVisualUnitsField.h"

#include "foundation/debug/CustomDebug.h"
#include "menu/squad/CardVisualUnitPlace.h"
#include "meta/rank/RankManager.h"
#include "shell/config/AbTestController.h"
#include "shell/currency/CurrencyManager.h"
#include "shell/save/SaveManager.h"

namespace game {

STEELHOLD_REGISTER(CardsVisualUnitsField)

void CardsVisualUnitsField::WhenLoaded() {
  // The order of the children gives each place its index, so reordering them would attach the
  // terms and the stored purchases to other places.
  places = GetComponentsInChildren<CardVisualUnitPlace>(Search::All);
}

void CardsVisualUnitsField::Initialize(const std::vector<int>& unlockedByPricePlacesIndices) {
  // Needed before the loop, as `InitializePlace` looks up its terms here.
  settings = AbTestController::LockedPlacesSettings();
  for (const auto& place : places) {
    InitializePlace(*place, std::ranges::count(unlockedByPricePlacesIndices, GetPlaceIndex(*place)) > 0);
    place->OnUnlockButtonClicked.Subscribe(this, &CardsVisualUnitsField::Buy);
  }
  ShowNextRankPlace();
  OfferNextPlace();
  CurrencyManager::OnCurrencyPrefsValueChanged.Subscribe(this,
                                                         &CardsVisualUnitsField::TryLockPlaceButtonByPrice);
}

void CardsVisualUnitsField::InitializePlace(CardVisualUnitPlace& place, bool isBought) {
  const std::optional<PlaceUnlockSettings> terms = GetPlaceUnlockSettings(place);
  // Only places with terms enter this list, and bought ones stay out of it, so they are not
  // offered again.
  if (terms && !terms->isUnlockByRank && !isBought) lockedByPricePlaces.emplace_back(place);
  if (IsPlaceOpen(GetPlaceIndex(place), terms, isBought)) {
    place.Unlock();
  } else {
    place.Lock();
  }
}

bool CardsVisualUnitsField::IsPlaceOpen(int index, const std::optional<PlaceUnlockSettings>& terms,
                                        bool isBought) {
  if (!terms) return index == 0;
  return terms->isUnlockByRank ? RankManager::RankLevel() >= terms->neededRank : isBought;
}

std::vector<int> CardsVisualUnitsField::OpenPlaceIndices() {
  const std::vector<PlaceUnlockSettings> terms = AbTestController::LockedPlacesSettings();
  const std::vector<int> bought = SaveManager::UnlockedByPricePlacesIndices();
  std::vector<int> open;
  // Runs at least once, so that the first place is tested even when the configuration lists none;
  // the result is then just index 0.
  for (int index = 0; index < std::max<int>(1, std::ssize(terms)); index++) {
    const auto own = index < std::ssize(terms) ? std::optional(terms[index]) : std::nullopt;
    if (IsPlaceOpen(index, own, std::ranges::count(bought, index) > 0)) open.push_back(index);
  }
  return open;
}

void CardsVisualUnitsField::Enter() {
  const int rank = RankManager::RankLevel();
  // Read once, as the loop overwrites the stored rank. Otherwise, of two places that need rank 3,
  // only the first would play its opening.
  const int lastShownRank = SaveManager::LastOpeningPlaceRank();
  for (const auto& place : places) {
    const std::optional<PlaceUnlockSettings> terms = GetPlaceUnlockSettings(*place);
    if (!terms || !terms->isUnlockByRank) continue;
    // Leaves the ranks above the last shown one, up to the present one. With 2 shown and a rank of
    // 5, places that need 3 or 5 open now, and those that need 2 or 6 are passed over.
    if (terms->neededRank > rank || terms->neededRank <= lastShownRank) continue;
    // `Unlock` runs after the fade, and also opens a place that was still locked because
    // `Initialize` ran at a lower rank.
    place->Fade({place.Get(), &CardVisualUnitPlace::Unlock}, RankManager::GetRankInfo(terms->neededRank));
    SaveManager::SetLastOpeningPlaceRank(terms->neededRank);
  }
}

void CardsVisualUnitsField::ShowNextRankPlace() {
  const int rank = RankManager::RankLevel();
  std::optional<std::size_t> next;
  for (std::size_t i = 0; i < settings.size(); i++) {
    const int needed = settings[i].neededRank;
    // Seeks the lowest need above the present rank: at rank 2, needs of 1, 5 and 3 give index 2.
    // Of two equals the earlier stays.
    if (needed > rank && (!next || needed < settings[*next].neededRank)) next = i;
  }
  if (!next || *next >= places.size() || !places[*next]->IsLocked()) return;
  places[*next]->EnableRankView(RankManager::GetRankInfo(settings[*next].neededRank));
}

void CardsVisualUnitsField::OfferNextPlace() {
  offeredPlace = FindNextLockedPlaceByPriceOrder();
  if (!offeredPlace) return;
  // Can be read without a check, because `lockedByPricePlaces` takes only places that have terms.
  const PlaceUnlockSettings terms = *GetPlaceUnlockSettings(*offeredPlace);
  offeredPrice = {terms.currencyType, terms.price};
  offeredPlace->SetButtonInfo(offeredPrice);
  TryLockPlaceButtonByPrice();
  offeredPlace->ShowButton();
}

CardVisualUnitPlace* CardsVisualUnitsField::FindNextLockedPlaceByPriceOrder() const {
  const auto orderOf = [this](const auto& place) { return GetPlaceUnlockSettings(*place)->unlockOrder; };
  // From the back, as the later of two equals is offered first.
  const auto next =
      std::ranges::min_element(lockedByPricePlaces.rbegin(), lockedByPricePlaces.rend(), {}, orderOf);
  return next == lockedByPricePlaces.rend() ? nullptr : next->Get();
}

void CardsVisualUnitsField::TryLockPlaceButtonByPrice() {
  if (!offeredPlace) return;
  if (CurrencyManager::HasCurrencyValue(offeredPrice)) {
    offeredPlace->UnlockButton();
  } else {
    offeredPlace->LockButton();
  }
}

void CardsVisualUnitsField::Buy(CardVisualUnitPlace& place) {
  // Only the place on offer can be bought, as `offeredPrice` belongs to it alone.
  if (offeredPlace.Get() != &place || !CurrencyManager::HasCurrencyValue(offeredPrice)) return;
  // Emptied before the payment, so that a currency change reported meanwhile finds no offer and
  // leaves the sold place's button alone.
  offeredPlace = {};
  std::erase(lockedByPricePlaces, Ref(place));
  place.HideButton();
  place.Unlock();
  CurrencyManager::RemoveCurrency(offeredPrice, AddingType::PrefsAndUi, "buy_squad_place");
  OnPlaceByPriceUnlocked.Raise(GetPlaceIndex(place));
  // Comes after the sold place has left the list, so the search finds another one or none.
  OfferNextPlace();
}

int CardsVisualUnitsField::GetPlaceIndex(const CardVisualUnitPlace& place) const {
  const auto found = std::ranges::find(places, &place, &Ref<CardVisualUnitPlace>::Get);
  return found == places.end() ? -1 : static_cast<int>(found - places.begin());
}

std::optional<PlaceUnlockSettings> CardsVisualUnitsField::GetPlaceUnlockSettings(
    const CardVisualUnitPlace& place) const {
  const int index = GetPlaceIndex(place);
  if (index >= 0 && index < std::ssize(settings)) return settings[index];
  CustomDebug::LogError(FillPattern("PlaceUnlockSettings doesn't contain place with index {0}", {index}));
  return std::nullopt;
}

CardVisualUnitPlace* CardsVisualUnitsField::GetOpenPlace(int index) const {
  // An index from outside the field gives null, just as a locked place does.
  if (index < 0 || index >= std::ssize(places) || places[index]->IsLocked()) return nullptr;
  return places[index].Get();
}

CardVisualUnitPlace* CardsVisualUnitsField::GetPlaceByVisualUnit(const CardVisualUnit& figure) const {
  // Compares addresses. An empty place yields null, which cannot match a real figure.
  const auto found = std::ranges::find(places, &figure, &CardVisualUnitPlace::CardVisualUnit);
  return found == places.end() ? nullptr : found->Get();
}

CardVisualUnitPlace* CardsVisualUnitsField::GetNearFreePlace() const {
  CardVisualUnitPlace* lastOpen = nullptr;
  for (const auto& place : places) {
    if (place->IsLocked()) continue;
    // Remembered before the test for emptiness, so the loop ends with either the first empty open
    // place or the last open one. If all are locked it stays null.
    lastOpen = place.Get();
    if (place->IsEmpty()) break;
  }
  return lastOpen;
}

void CardsVisualUnitsField::HighlightUnlockedPlaces(bool isHighlighted) {
  for (const auto& place : places) {
    // Only the lock counts here, so occupied places light up too.
    if (!place->IsLocked()) place->Highlight(isHighlighted);
  }
}

}  // namespace game
