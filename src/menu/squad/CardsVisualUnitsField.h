#pragma once

#include "menu/data/MenuConfig.h"
#include "shell/currency/CurrencyValue.h"

namespace game {

class CardVisualUnit;
class CardVisualUnitPlace;

/// The places on which the squad stands in the menu. It opens each by rank, or by purchase, one offer at a
/// time. A place that the configuration does not list stays locked, unless it is the first.
class CardsVisualUnitsField : public Component {
 public:
  /// With the place's index. The listener stores it.
  Event<int> OnPlaceByPriceUnlocked;

  /// Whether a place is open now. With no terms only the first one is.
  static bool IsPlaceOpen(int index, const std::optional<PlaceUnlockSettings>& terms, bool isBought);
  /// The indices of the places that are open now, lowest first, from the configuration, the rank and the
  /// stored purchases; for a scene that has no field.
  static std::vector<int> OpenPlaceIndices();

  /// Once, with the indices of the places that were bought.
  void Initialize(const std::vector<int>& unlockedByPricePlacesIndices);
  /// Plays the opening of the places whose rank was reached since the last visit.
  void Enter();

  const std::vector<Ref<CardVisualUnitPlace>>& Places() const { return places; }
  /// -1 for a stranger.
  int GetPlaceIndex(const CardVisualUnitPlace& place) const;
  std::optional<PlaceUnlockSettings> GetPlaceUnlockSettings(const CardVisualUnitPlace& place) const;

  // These give null when there is none.
  CardVisualUnitPlace* GetOpenPlace(int index) const;
  CardVisualUnitPlace* GetPlaceByVisualUnit(const CardVisualUnit& figure) const;
  /// The first that is open and empty, or else the last open one.
  CardVisualUnitPlace* GetNearFreePlace() const;

  void HighlightUnlockedPlaces(bool isHighlighted);

 protected:
  void WhenLoaded() override;

 private:
  void InitializePlace(CardVisualUnitPlace& place, bool isBought);
  void ShowNextRankPlace();
  void OfferNextPlace();
  CardVisualUnitPlace* FindNextLockedPlaceByPriceOrder() const;
  void TryLockPlaceButtonByPrice();
  void Buy(CardVisualUnitPlace& place);

  /// Its children's, in their order.
  std::vector<Ref<CardVisualUnitPlace>> places;

  /// By place; it may be shorter than the field.
  std::vector<PlaceUnlockSettings> settings;
  std::vector<Ref<CardVisualUnitPlace>> lockedByPricePlaces;
  Ref<CardVisualUnitPlace> offeredPlace;
  CurrencyValue offeredPrice;

  STEELHOLD_FIELDS(CardsVisualUnitsField, Component, places)
};

}  // namespace game
