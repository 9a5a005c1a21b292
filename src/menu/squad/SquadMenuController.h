#pragma once

#include "menu/cards/SprayingController.h"
#include "menu/main/MenuPartController.h"
#include "menu/merge/MergeController.h"

namespace game {

class CardsVisualUnitsField;
class CardVisualUnit;
class CardVisualUnitCreator;
class CardVisualUnitPlace;
class PlacingCardsController;
class SquadMenuWindow;

/// The Squad tab. It keeps the card list, the figures on the field and the stored cards in step, and carries
/// out equipping, swapping and upgrading. It refuses an upgrade that cannot be paid, and to empty the squad.
class SquadMenuController : public MenuPartController {
 public:
  using Figures = OrderedMap<Ref<CardVisualUnit>, Ref<UnitCard>>;

  /// The player has put a card on the field by tapping a place.
  Event<> OnCardPlaced;
  /// Once the new level has been paid for and stored.
  Event<const UnitCard&> OnCardUpgraded;

  void Initialize() override;
  void Enter() override;
  void Exit() override;

  /// Empty while another tab is shown.
  const Figures& EquippedUnits() const { return equippedUnits; }
  /// Null while another tab is shown.
  game::SquadMenuWindow* SquadMenuWindow() const { return squadMenuWindow.Get(); }
  game::MergeController& MergeController() { return mergeController; }
  /// In the order of the store; null when there is none.
  UnitCard* GetUnitCardByIndex(int index) const;
  /// The first open and empty place, or else the last open one; null when none is open.
  CardVisualUnitPlace* GetNearFreeSpace() const;

 protected:
  void WhenCreated() override;

 private:
  CardsPanel& Panel() const;
  void ListenToPlacing();
  void ShowWindow();
  /// Moves each equipped card that has no open place to itself to a free one, or else out of the squad.
  void SettleStoredPlaces() const;
  void SetPlacing(bool isStarted);

  // ---- The squad

  void PlaceCard(UnitCard& card, CardVisualUnitPlace& place);
  bool TryCreateVisualUnitAtPlace(UnitCard& attachedCard, CardVisualUnitPlace& place, bool isByInitialize);
  void RequestUnequip(UnitCard& card, bool isEquipped);
  /// Does nothing for null, or a figure that stands for no card.
  void Unequip(Ref<CardVisualUnit> figure);
  void SwapVisualUnitPlacesContent(CardVisualUnitPlace& firstPlace, CardVisualUnitPlace* target);
  void MoveFigure(CardVisualUnit& figure, CardVisualUnitPlace& place);
  /// Null when that card has none.
  CardVisualUnit* FigureOf(std::string_view cardKey) const;

  // ---- Selection

  void ToggleSelection(CardVisualUnitPlace& place);
  /// Null selects nothing.
  void SelectPlaceOf(const CardVisualUnit* figure);

  // ---- Paying and being paid

  void UpgradeCard(UnitCard& card);
  Routine UpgradeUnitVisual(Ref<CardVisualUnit> figure, int startLevel, int upgradesCount);
  void ShowAdvertForMoney();

  /// Hidden while the levels are being previewed.
  Ref<SceneObject> cliffVisual;
  Ref<CardVisualUnitCreator> cardVisualUnitCreator;
  /// Seconds between the levels that a figure replays.
  float delayBetweenUpgrades = 0.2f;
  Ref<PlacingCardsController> placingCardsController;
  Ref<CardsVisualUnitsField> cardsVisualUnitsField;
  Ref<VirtualCamera> placeCamera;
  /// Metres a second.
  float moveVisualUnitSpeed = 5;
  Curve moveVisualUnitCurve = Ease::Linear;

  Ref<game::SquadMenuWindow> squadMenuWindow;
  Figures equippedUnits;
  Ref<CardVisualUnitPlace> lastSelectedCardVisualUnitPlace;
  game::MergeController mergeController;
  SprayingController sprayingController;
  int moneyByAds = 0;
  bool isInitialized = false;

  STEELHOLD_FIELDS(SquadMenuController, MenuPartController, cliffVisual, cardVisualUnitCreator,
                   delayBetweenUpgrades, placingCardsController, cardsVisualUnitsField, placeCamera,
                   moveVisualUnitSpeed, moveVisualUnitCurve)
};

}  // namespace game
