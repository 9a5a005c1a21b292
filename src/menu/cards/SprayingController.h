#pragma once

#include "foundation/Prelude.h"

namespace game {

class CardInfoPopup;
class CardsPanel;
class UnitCard;
struct SprayUnitCard;

/// Salvages a card: it asks first, then pays what the card is worth and removes it. The squad screen owns it.
/// A card that has gone meanwhile, or is the squad's last, pays nothing.
class SprayingController : public Tracked {
 public:
  /// For an equipped card, just before it is removed.
  Event<UnitCard&> OnUnitCardRemoved;

  /// It listens to the pop-ups until `Release`. A second call does nothing.
  void Initialize(CardsPanel& panel);
  void Release();

 private:
  void AskToSalvage(CardInfoPopup& popup, UnitCard& card);
  void Salvage(const SprayUnitCard& worth);

  Ref<CardsPanel> cardsPanel;
  Ref<CardInfoPopup> connectedCardInfoPopup;
};

}  // namespace game
