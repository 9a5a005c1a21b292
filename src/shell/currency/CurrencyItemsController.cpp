/*
 * Keeps at most one counter for a currency in a map and passes requests about that currency on to
 * it. A missing counter is made by `CreateItem`, which lets the current placement choose its
 * parent, so a placement must be chosen before the first counter. Hiding goes by claims:
 * `ShowValueBar` notes who asked, and `HideValueBar` hides the counter once no live claim is left.
 * An entry leaves the map through `RemoveCurrency`, whether the bar destroys the counter or the
 * counter reports its own end.
 */
#include "shell/currency/CurrencyItemsController.h"

#include "engine/ui/Layout.h"
#include "foundation/animation/BaseAnimation.h"
#include "foundation/core/Extensions.h"
#include "shell/currency/BarCurrencyItem.h"
#include "shell/data/CommonObjectsData.h"
#include "shell/save/SaveManager.h"

namespace game {

STEELHOLD_REGISTER(CurrencyBarSorting)
STEELHOLD_REGISTER(GridLayoutCurrencyBarSorting)
STEELHOLD_REGISTER(CurrencyItemsController)

BarCurrencyItem& CurrencyBarSorting::SpawnBar(const BarCurrencyItem& source) const {
  return Instantiate(source, SpawnPoint());
}

// With a `nextLine` and a `perLine` of 4, the fifth counter goes to the next line. The first line
// is counted anew at each spawn, so a place that came free there is filled first.
SceneObject& GridLayoutCurrencyBarSorting::SpawnPoint() const {
  // A counter deleted in this frame stays until the frame ends, but no longer holds its place.
  const auto& counters = gridLayout->Object().Children();
  const bool isLineFull = std::ranges::count_if(counters, [](const SceneObject* counter) {
                            return counter->GetComponent<BarCurrencyItem>() && !counter->IsDoomed();
                          }) >= perLine;
  // With `perLine` at 0 the line would count as full even when empty, so the test for more than 0
  // keeps those counters in the grid.
  return nextLine && perLine > 0 && isLineFull ? nextLine->Object() : gridLayout->Object();
}

void GridLayoutCurrencyBarSorting::Enable(bool isEnable) {
  CurrencyBarSorting::Enable(isEnable);
  if (nextLine) nextLine->Object().SetActive(isEnable);
}

void GridLayoutCurrencyBarSorting::WhenLoaded() {
  // `SpawnPoint` uses the grid without a test, so one must be assigned or be found here.
  if (!gridLayout) gridLayout = GetComponentInChildren<GridLayout>(Search::All);
}

void GridLayoutCurrencyBarSorting::Validate(Validator& validator) const {
  validator.Require(gridLayout, "it needs a grid layout");
  validator.Require(!nextLine || perLine > 0, "a next line needs perLine");
}

void CurrencyItemsController::WhenLoaded() {
  if (currencyBarSpawnedSortings.empty())
    currencyBarSpawnedSortings = GetComponentsInChildren<CurrencyBarSorting>(Search::All);
}

void CurrencyItemsController::Validate(Validator& validator) const {
  validator.Require(currencyItemPrefab && showHideCurrencyAnimation,
                    "it needs a counter template and an animation");
  // Without such a placement `WhenCreated` would leave `currentSorting` null, and `CreateItem`
  // would refuse every counter.
  validator.Require(
      std::ranges::count(currencyBarSpawnedSortings, defaultBarSorting, &CurrencyBarSorting::SortingType) > 0,
      "no placement has the default sorting");
}

void CurrencyItemsController::WhenCreated() {
  // Comes before the loop, because `CreateItem` makes nothing while no placement is chosen.
  ChangeSortingType(defaultBarSorting);
  for (const CurrencyType type : defaultCurrencies) {
    const int amount = SaveManager::GetCurrency(type);
    // A currency listed twice gets one counter. A stored 0 is shown, but a negative amount gets no
    // counter here.
    if (!HasCounter(type) && amount >= 0) CreateItem(type, amount, CurrencyBarOrderType::None, false);
  }
}

void CurrencyItemsController::ChangeSortingType(CurrencyBarSortingType sortingType) {
  const auto wanted =
      std::ranges::find(currencyBarSpawnedSortings, sortingType, &CurrencyBarSorting::SortingType);
  // A type that no placement has keeps the current one. If two placements share the type, the
  // first in the list wins.
  if (wanted != currencyBarSpawnedSortings.end()) currentSorting = *wanted;
  for (const auto& sorting : currencyBarSpawnedSortings) sorting->Enable(sorting == currentSorting);
}

void CurrencyItemsController::ShowCurrencies() {
  // `CreateCurrencies` gets here once for each type, so the test avoids starting the animation
  // again on a bar that is already shown.
  if (showHideCurrencyAnimation && !showHideCurrencyAnimation->IsShow()) showHideCurrencyAnimation->Show();
}

void CurrencyItemsController::HideCurrencies() {
  if (showHideCurrencyAnimation) showHideCurrencyAnimation->Hide();
}

// Notes no claim, so the next `HideValueBar` from anybody can hide the counter unless someone else
// holds one. `shouldDisableHide` matters only when the counter is made here.
void CurrencyItemsController::CreateCurrency(CurrencyType type, bool shouldDisableHide) {
  ShowCurrencies();
  BarCurrencyItem* counter = Counter(type);
  if (!counter) {
    CreateItem(type, SaveManager::GetCurrency(type), CurrencyBarOrderType::None, shouldDisableHide);
  } else if (!counter->IsShowed()) {
    counter->Show();
  }
}

void CurrencyItemsController::CreateCurrencies(const std::vector<CurrencyType>& types,
                                               bool shouldDisableHide) {
  for (const CurrencyType type : types) CreateCurrency(type, shouldDisableHide);
}

bool CurrencyItemsController::IsValueShowed(CurrencyType type) const {
  const BarCurrencyItem* counter = Counter(type);
  return counter && counter->IsShowed();
}

int CurrencyItemsController::GetCurrencyUiValue(CurrencyType type) const {
  const BarCurrencyItem* counter = Counter(type);
  return counter ? counter->CurrentValue() : 0;
}

Vec3 CurrencyItemsController::GetCurrencyItemPosition(CurrencyType type) const {
  // A counter that was made in this frame has not been given its place yet.
  LayoutRule::Rebuild(Object());
  const BarCurrencyItem* counter = Counter(type);
  return counter ? counter->FlyUiCurrencyPosition() : Object().Position();
}

void CurrencyItemsController::SetValue(CurrencyType type, int amount, bool isInstant) {
  if (BarCurrencyItem* counter = Counter(type)) {
    counter->SetValue(amount, isInstant);
  } else {
    // The new counter starts at `amount`, not at the stored amount, and `isInstant` plays no part.
    CreateItem(type, amount, CurrencyBarOrderType::None, false);
  }
}

void CurrencyItemsController::ShowValueBar(CurrencyType type, Owner id, CurrencyBarOrderType order,
                                           bool shouldDisableHide, bool canHideOverTime) {
  BarCurrencyItem* counter = Counter(type);
  if (!counter) counter = CreateItem(type, SaveManager::GetCurrency(type), order, shouldDisableHide);
  // A refused counter leaves no claim behind, so the caller has to ask again once there is room.
  if (!counter) return;
  std::vector<Id>& callers = currencyItems.At(type).showCallers;
  // Claims are not a count of calls: a caller that showed the counter twice gives it up with one
  // `HideValueBar`.
  if (std::ranges::count(callers, id.Identity()) == 0) callers.push_back(id.Identity());
  counter->Show(canHideOverTime);
}

void CurrencyItemsController::HideValueBar(CurrencyType type, Owner id, bool isNeedDestroy,
                                           bool isForceHide) {
  BarCurrencyItem* counter = Counter(type);
  if (!counter) return;
  std::vector<Id>& callers = currencyItems.At(type).showCallers;
  // Claims of dead callers go too, or they would hold the counter on screen for good. If A and B
  // showed it and A hides it, B's claim keeps it, unless B is no longer alive.
  std::erase_if(callers,
                [&](Id caller) { return isForceHide || caller == id.Identity() || !caller.IsAlive(); });
  if (!callers.empty()) return;
  // By the time the callback runs, the entry may be gone or hold a newer counter for the same
  // currency. The comparison keeps that newer one from being destroyed.
  counter->Hide({this, [this, type, counter, isNeedDestroy] {
                   if (isNeedDestroy && Counter(type) == counter) DestroyValueBar(type);
                 }});
}

void CurrencyItemsController::SetAsLastActiveSibling(CurrencyType type) {
  const auto shown =
      std::ranges::count_if(currencyItems, [this](const auto& entry) { return IsValueShowed(entry.first); });
  if (BarCurrencyItem* counter = Counter(type)) counter->Object().SetSiblingIndex(static_cast<int>(shown));
}

void CurrencyItemsController::DestroyValueBar(CurrencyType type) {
  // Comes before the entry is removed, since `Counter` finds the object through the map.
  Extensions::Discard(Ref(Counter(type)));
  RemoveCurrency(type);
}

void CurrencyItemsController::RemoveCurrency(CurrencyType type) { currencyItems.Remove(type); }

void CurrencyItemsController::DeleteItems() {
  // Each pass removes an entry, so the loop goes over the keys and not over the map itself. Claims
  // are not asked about.
  for (const CurrencyType type : currencyItems.Keys()) DestroyValueBar(type);
}

BarCurrencyItem* CurrencyItemsController::Counter(CurrencyType type) const {
  const BarCurrencyItemInfo* info = currencyItems.Find(type);
  return info ? info->barCurrencyItem.Get() : nullptr;
}

BarCurrencyItem* CurrencyItemsController::CreateItem(CurrencyType type, int amount,
                                                     CurrencyBarOrderType order, bool shouldDisableHide) {
  // Hidden counters keep their entries and so take up room: with a maximum of 3 and three entries,
  // a fourth is refused even if none is on screen.
  const bool isFull = maxCurrencyItems > 0 && std::ssize(currencyItems) >= maxCurrencyItems;
  if (isFull || !currentSorting) return nullptr;

  BarCurrencyItem& counter = currentSorting->SpawnBar(*currencyItemPrefab);
  counter.Object().SetName(NameOf(type) + "Counter");
  // Only `First` moves the counter; `None` and `Last` both leave it where it was spawned.
  if (order == CurrencyBarOrderType::First) counter.Object().SetAsFirstSibling();
  // Replaces the whole entry, so the list of callers starts empty.
  currencyItems[type] = {&counter};
  counter.OnAutoDestroyed.Subscribe(this, &CurrencyItemsController::RemoveCurrency);
  // The flag is true only if the bar allows hiding, this request does not forbid it and the
  // currency's own data asks for it. The entry and the subscription are already in place when this
  // runs.
  counter.Initialize(type, amount,
                     canHideCurrencyBars && !shouldDisableHide &&
                         CommonObjectsData::GetCurrencyData(type).shouldHideCurrencyBar);
  return &counter;
}

}  // namespace game
