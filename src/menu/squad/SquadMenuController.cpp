/*
 * Runs the squad tab between `Enter` and `Exit`. `Enter` settles the stored places, shows the
 * window and builds a figure for each equipped card with an open place; `equippedUnits` then ties
 * figures to cards of the list. Requests from placing, merging, spraying and the card popup are
 * carried out on the figure, the stored card and the listed card together, with the store written
 * through `ChangeStoredCard`. `Exit` drops the figures' links but leaves the stored squad as it
 * is, so that the next `Enter` can rebuild it.
 */
#include "menu/squad/SquadMenuController.h"

#include "engine/camera/VirtualCamera.h"
#include "foundation/audio/SoundManager.h"
#include "foundation/text/StringExtensions.h"
#include "menu/cards/CardInfoPopup.h"
#include "menu/cards/CardsPanel.h"
#include "menu/cards/UnitCard.h"
#include "menu/preview/LevelPreviewScrollModeService.h"
#include "menu/squad/CardVisualUnit.h"
#include "menu/squad/CardVisualUnitPlace.h"
#include "menu/squad/CardsVisualUnitsField.h"
#include "menu/squad/PlacingCardsController.h"
#include "menu/squad/SquadMenuWindow.h"
#include "shell/cards/UnitCardsStorage.h"
#include "shell/config/AbTestController.h"
#include "shell/currency/CurrencyManager.h"
#include "shell/save/SaveManager.h"
#include "shell/services/ZorbelController.h"
#include "shell/windows/WindowManager.h"

namespace game {
namespace {

// Shared by the card cost, the money cost and the tracked event, so that the three can be matched.
constexpr std::string_view SQUAD_UPGRADE = "squad_upgrade";

// Edits the stored card in place and saves after every call, so a swap of two figures saves twice.
// If the key is not in the store, `change` is not run and nothing is saved.
void ChangeStoredCard(const UnitCard& card, const std::function<void(CardSavedInfo&)>& change) {
  const CardPtr stored = UnitCardsStorage::GetCardSavedInfo(card.SavedCardKey());
  if (!stored) return;
  change(*stored);
  UnitCardsStorage::SaveUnitsCards();
}

// The setter takes the whole list, so the earlier purchases are read first: with 4 stored, buying
// 6 writes 4 and 6.
void StoreBoughtPlace(int placeIndex) {
  std::vector<int> bought = SaveManager::UnlockedByPricePlacesIndices();
  bought.push_back(placeIndex);
  SaveManager::SetUnlockedByPricePlacesIndices(bought);
}

}  // namespace

STEELHOLD_REGISTER(SquadMenuController)

void SquadMenuController::WhenCreated() {
  MenuPartController::WhenCreated();
  // The main camera holds until `SetPlacing` switches to this one.
  placeCamera->Object().SetActive(false);

  // A card that is not on the field has no figure, and `Unequip` then does nothing.
  mergeController.OnMergedUnitUnequipped.Subscribe(
      this, [this](const CardSavedInfo& card) { Unequip(FigureOf(card.key)); });
  // A merge changes the stored cards, so the list and the figures are built anew from the store.
  mergeController.OnMergeClosed.Subscribe(this, [this] {
    Exit();
    Enter();
  });
  sprayingController.OnUnitCardRemoved.Subscribe(
      this, [this](UnitCard& card) { Unequip(FigureOf(card.SavedCardKey())); });
  CardInfoPopup::OnUpgradeButtonClicked.Subscribe(this, &SquadMenuController::UpgradeCard);
  // `UpgradeCard` has already stored the levels while the popup was open; only the figure still
  // has to catch up.
  CardInfoPopup::OnClosed.Subscribe(this, [this](UnitCard& card, int startLevel, int upgradesCount) {
    StartRoutine(UpgradeUnitVisual(FigureOf(card.SavedCardKey()), startLevel, upgradesCount));
  });
  LevelPreviewScrollModeService::OnScrollModeStart.Subscribe(this, [this] { cliffVisual->SetActive(false); });
  LevelPreviewScrollModeService::OnScrollModeEnd.Subscribe(this, [this] { cliffVisual->SetActive(true); });
}

void SquadMenuController::Initialize() {
  // `Enter` calls this at every visit, but the handlers below must be subscribed only once.
  if (std::exchange(isInitialized, true)) return;
  ListenToPlacing();
  cardsVisualUnitsField->OnPlaceByPriceUnlocked.Subscribe(this, &StoreBoughtPlace);
  cardsVisualUnitsField->Initialize(SaveManager::UnlockedByPricePlacesIndices());
  // Already now, as a level may be started without a visit to this tab.
  SettleStoredPlaces();
}

void SquadMenuController::ListenToPlacing() {
  PlacingCardsController::OnPlacing.Subscribe(this, &SquadMenuController::SetPlacing);
  PlacingCardsController& placing = *placingCardsController;
  placing.OnUnitPlaceClicked.Subscribe(this, &SquadMenuController::PlaceCard);
  placing.OnDragEnd.Subscribe(this, &SquadMenuController::SwapVisualUnitPlacesContent);
  placing.OnUnitPlaceSelected.Subscribe(this, &SquadMenuController::ToggleSelection);
  // A null card means that none is open, which clears the selection.
  placing.OnUnitCardMainButtonClicked.Subscribe(this, [this](UnitCard* openCard, bool /*isShowed*/) {
    SelectPlaceOf(openCard ? FigureOf(openCard->SavedCardKey()) : nullptr);
  });
}

void SquadMenuController::Enter() {
  MenuPartController::Enter();
  Initialize();
  // Repeated at each visit, as cards and open places may have changed since the last one. It comes
  // before the figures are built, so that no two of them claim one place.
  SettleStoredPlaces();
  ShowWindow();

  for (const auto& card : Panel().AllCards()) {
    if (!card->IsEquipped()) continue;
    const int placeIndex = UnitCardsStorage::GetCardSavedInfo(card->SavedCardKey())->fieldPlaceIndex;
    // Null for a card that `SettleStoredPlaces` kept equipped although no place is open; it gets
    // no figure.
    if (CardVisualUnitPlace* place = cardsVisualUnitsField->GetOpenPlace(placeIndex)) {
      TryCreateVisualUnitAtPlace(*card, *place, /*isByInitialize=*/true);
    }
  }

  placingCardsController->SubscribeOnEvents();
  // Needs the window, as the panel belongs to it. The same holds for the two calls on `Panel()`
  // below.
  placingCardsController->SubscribeToCardsPanel(Panel());
  cardsVisualUnitsField->Enter();
  Panel().OnUnitCardEquippedClicked.Subscribe(this, &SquadMenuController::RequestUnequip);
  sprayingController.Initialize(Panel());
}

void SquadMenuController::Exit() {
  // While this is still the entered tab, as stopping the placing switches its cameras.
  placingCardsController->UnSubscribeOnEvents();
  MenuPartController::Exit();
  SelectPlaceOf(nullptr);
  WindowManager::Instance().Hide(WindowType::SquadMenu);
  squadMenuWindow = {};
  // Only the links go. The stored cards stay equipped.
  equippedUnits.clear();
  mergeController.Close();
  sprayingController.Release();
}

void SquadMenuController::ShowWindow() {
  // Kept in a field so that the sum on the button is also the sum paid after the advert.
  moneyByAds = AbTestController::MoneyBySquadScreenAds();
  squadMenuWindow =
      dynamic_cast<game::SquadMenuWindow*>(WindowManager::Instance().ShowWindow(WindowType::SquadMenu));
  squadMenuWindow->Initialize(moneyByAds);
  squadMenuWindow->AdButtonOnClicked.Subscribe(this, &SquadMenuController::ShowAdvertForMoney);
  squadMenuWindow->MergeButtonOnClicked.Subscribe(&mergeController, &game::MergeController::Open);
}

// Cards claim places in the order of the store, and those left over take the free ones from the
// lowest index up. With places 0 and 1 open and three equipped cards stored at 0, 0 and 5, the
// first keeps 0, the second moves to 1, and the third is unequipped.
void SquadMenuController::SettleStoredPlaces() const {
  std::vector<int> freePlaces;
  for (int index = 0; index < std::ssize(cardsVisualUnitsField->Places()); index++) {
    if (cardsVisualUnitsField->GetOpenPlace(index)) freePlaces.push_back(index);
  }
  bool isSquadEmpty = true;
  std::vector<CardPtr> homeless;
  for (const CardPtr& card : UnitCardsStorage::UnitsCards()) {
    // Cards without common data are passed over: they claim no place and stay as stored.
    if (!card->isEquipped || !card->CommonUnitCardData()) continue;
    // Erasing the index is also the claim, so a second card with the same index finds it gone and
    // becomes homeless.
    if (std::erase(freePlaces, card->fieldPlaceIndex) > 0) {
      isSquadEmpty = false;
    } else {
      homeless.push_back(card);
    }
  }

  auto freePlace = freePlaces.begin();
  for (const CardPtr& card : homeless) {
    if (freePlace != freePlaces.end()) {
      card->fieldPlaceIndex = *freePlace++;
    } else {
      // With no open place at all, the first homeless card stays equipped, so that the squad does
      // not end up empty; the ones after it are unequipped.
      card->isEquipped = isSquadEmpty;
    }
    isSquadEmpty = false;
  }
  if (!homeless.empty()) UnitCardsStorage::SaveUnitsCards();
}

CardsPanel& SquadMenuController::Panel() const { return squadMenuWindow->CardsPanel(); }

UnitCard* SquadMenuController::GetUnitCardByIndex(int index) const {
  if (!squadMenuWindow || index < 0 || index >= std::ssize(Panel().AllCards())) return nullptr;
  return Panel().AllCards()[index].Get();
}

CardVisualUnitPlace* SquadMenuController::GetNearFreeSpace() const {
  return cardsVisualUnitsField->GetNearFreePlace();
}

void SquadMenuController::SetPlacing(bool isStarted) {
  ChangeCamera(isStarted ? placeCamera : mainVirtualCamera);
  cardsVisualUnitsField->HighlightUnlockedPlaces(isStarted);
}

void SquadMenuController::PlaceCard(UnitCard& card, CardVisualUnitPlace& place) {
  // A locked place refuses the card, and then neither the scrolling nor the event follows.
  if (!TryCreateVisualUnitAtPlace(card, place, /*isByInitialize=*/false)) return;
  Panel().ScrollToCard(card);
  OnCardPlaced.Raise();
}

bool SquadMenuController::TryCreateVisualUnitAtPlace(UnitCard& attachedCard, CardVisualUnitPlace& place,
                                                     bool isByInitialize) {
  if (place.IsLocked()) return false;
  // The figure standing here leaves first; an empty place passes null, which is ignored. The rule
  // against emptying the squad is not needed, as a new figure follows at once.
  Unequip(place.CardVisualUnit());

  CardVisualUnit& figure =
      cardVisualUnitCreator->CreateCardVisualUnit(attachedCard, place.Object(),
                                                  /*shouldLandOnParachute=*/!isByInitialize);
  equippedUnits[figure] = attachedCard;
  place.SetContent(figure, isByInitialize);
  figure.UpgradeApplied(attachedCard.CardLevel(), /*isWithEffect=*/false);
  // On entry the store is the source of the figure, so there is nothing to write back, and the
  // card already shows as equipped.
  if (isByInitialize) return true;

  ChangeStoredCard(attachedCard, [&](CardSavedInfo& stored) {
    stored.isEquipped = true;
    stored.fieldPlaceIndex = cardsVisualUnitsField->GetPlaceIndex(place);
  });
  attachedCard.Equip();
  return true;
}

void SquadMenuController::RequestUnequip(UnitCard& card, bool isEquipped) {
  // Unequipping by hand stops at one figure. A card that is not equipped is left to
  // `PlacingCardsController`, which starts placing it.
  if (isEquipped && equippedUnits.size() > 1) Unequip(FigureOf(card.SavedCardKey()));
}

void SquadMenuController::Unequip(Ref<CardVisualUnit> figure) {
  const Ref<UnitCard> card = equippedUnits.ValueOr(figure);
  if (!card) return;
  // Clears whatever is selected, even if it is the place of another figure.
  SelectPlaceOf(nullptr);
  figure->Kill();
  equippedUnits.Remove(figure);
  ChangeStoredCard(*card, [](CardSavedInfo& stored) { stored.isEquipped = false; });
  card->UnEquip();
}

// Dropping figure A from place 0 on figure B at place 2 stores A at 2 and B at 0. A drop on
// nothing, on its own place or on a locked one only sends the figure back, and the store is not
// touched.
void SquadMenuController::SwapVisualUnitPlacesContent(CardVisualUnitPlace& firstPlace,
                                                      CardVisualUnitPlace* target) {
  CardVisualUnit& dragged = *firstPlace.CardVisualUnit();
  if (!target || target == &firstPlace || target->IsLocked()) {
    dragged.MoveHome(moveVisualUnitSpeed, moveVisualUnitCurve);
    return;
  }

  // The figure is remembered, not its place, because the selection has to follow the figure when
  // it moves.
  const CardVisualUnit* selected =
      lastSelectedCardVisualUnitPlace ? lastSelectedCardVisualUnitPlace->CardVisualUnit() : nullptr;
  // Must be read before `MoveFigure` puts the dragged figure into the target.
  CardVisualUnit* displaced = target->CardVisualUnit();
  // Leaves the first place empty for the case that no figure is displaced into it.
  firstPlace.Clear();
  MoveFigure(dragged, *target);
  if (displaced) MoveFigure(*displaced, firstPlace);
  SelectPlaceOf(selected);
  SoundManager::Instance().Play("battle/land");
}

// The figure has to be in `equippedUnits`, as its stored card is found through it.
void SquadMenuController::MoveFigure(CardVisualUnit& figure, CardVisualUnitPlace& place) {
  place.SetUnit(figure);
  figure.MoveHome(moveVisualUnitSpeed, moveVisualUnitCurve);
  ChangeStoredCard(*equippedUnits.At(figure), [&](CardSavedInfo& stored) {
    stored.fieldPlaceIndex = cardsVisualUnitsField->GetPlaceIndex(place);
  });
}

// The map is keyed by figure, so finding one by its card takes a walk through the entries.
CardVisualUnit* SquadMenuController::FigureOf(std::string_view cardKey) const {
  for (const auto& [figure, card] : equippedUnits) {
    if (card && card->SavedCardKey() == cardKey) return figure.Get();
  }
  return nullptr;
}

void SquadMenuController::ToggleSelection(CardVisualUnitPlace& place) {
  const Ref<UnitCard> card = equippedUnits.ValueOr(place.CardVisualUnit());
  // An empty place has no card, so a tap on it changes nothing.
  if (!card) return;
  if (place.IsSelected()) {
    Panel().HideClickedCard();
    SelectPlaceOf(nullptr);
  } else {
    Panel().OpenCard(*card);
    SelectPlaceOf(place.CardVisualUnit());
  }
}

void SquadMenuController::SelectPlaceOf(const CardVisualUnit* figure) {
  const Ref<CardVisualUnitPlace> place =
      figure ? cardsVisualUnitsField->GetPlaceByVisualUnit(*figure) : nullptr;
  // Asking again for the selected place is harmless, so the card list's event and a tap on the
  // field may both lead here.
  if (place == lastSelectedCardVisualUnitPlace) return;
  if (lastSelectedCardVisualUnitPlace) lastSelectedCardVisualUnitPlace->Unselect();
  lastSelectedCardVisualUnitPlace = place;
  if (place) place->Select();
}

void SquadMenuController::UpgradeCard(UnitCard& card) {
  if (!card.CanUpgrade()) return;
  // Level and cost are read before anything is spent, because after `Upgrade` the card would give
  // those of the next step. From level 4 the event reports 4 and 5, and 5 is stored.
  const int level = card.CardLevel();
  const CardUpgradeInfo cost = card.NextUpgradeInfo().cardUpgradeInfo;

  UnitCardsStorage::AddUpgradeCards(card.CharacterType(), -cost.upgradeCardsNeeded, SQUAD_UPGRADE);
  ZorbelController::TrackEvent(SQUAD_UPGRADE, level, level + 1,
                               StringExtensions::ToSnakeCase(card.CharacterType()));
  CurrencyManager::RemoveCurrency(CurrencyType::Money, cost.price, AddingType::PrefsAndUi, SQUAD_UPGRADE);
  ChangeStoredCard(card, [level](CardSavedInfo& stored) { stored.cardLevel = level + 1; });
  card.Upgrade();
  SoundManager::Instance().Play("rewards/upgrade");
  // The popup's event is not tied to this tab, so there may be no list to sort.
  if (squadMenuWindow) Panel().SortCardsByDescending();
  OnCardUpgraded.Raise(card);
}

// Replays the levels one at a time: from level 4 with 3 upgrades it shows 5, 6 and 7, each after a
// wait. With no upgrades it ends at once.
Routine SquadMenuController::UpgradeUnitVisual(Ref<CardVisualUnit> figure, int startLevel,
                                               int upgradesCount) {
  for (int step = 1; step <= upgradesCount; step++) {
    co_await WaitSeconds(delayBetweenUpgrades);
    // Checked after every wait, since the figure may have been killed meanwhile, or the card had
    // none to begin with.
    if (!figure) co_return;
    figure->UpgradeApplied(startLevel + step, /*isWithEffect=*/true);
  }
}

void SquadMenuController::ShowAdvertForMoney() {
  // The advert may end after the window, or the whole menu, has gone.
  const auto pay = [self = Ref(this), amount = moneyByAds] {
    if (game::SquadMenuWindow* window = self ? self->SquadMenuWindow() : nullptr) {
      window->ResetAdsButtonTimer();
      window->LaunchFlyingCurrency(CurrencyType::Money, amount);
    } else {
      // With no window to run the timer or fly the coins, the rest is only stored, for the next
      // window to read, and the money is added directly.
      game::SquadMenuWindow::StoreAdsButtonRest();
      CurrencyManager::AddCurrency(CurrencyType::Money, amount, AddingType::PrefsAndUi,
                                   game::SquadMenuWindow::ANALYTIC_PLACE);
    }
  };
  // Owned by the application and not by this controller, so that the reward is still paid after
  // the controller has gone.
  RewardTicketUser::Instance().Earn(game::SquadMenuWindow::ADVERT_PLACEMENT, {Owner::Application(), pay});
}

}  // namespace game
