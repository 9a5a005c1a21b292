#pragma once

#include "foundation/Prelude.h"

namespace engine {
struct CameraRay;
}

namespace game {

class CardsPanel;
class CardVisualUnit;
class CardVisualUnitPlace;
class UnitCard;

/// Turns touches on the squad field into requests, on which the squad screen acts: a place tapped for the
/// card that is being placed, a place tapped by itself, or a figure dragged and dropped.
class PlacingCardsController : public Component {
 public:
  /// With true when placing starts, and false when it stops.
  static inline GlobalEvent<bool> OnPlacing;
  /// While placing. After a tap on a locked place the placing goes on.
  Event<UnitCard&, CardVisualUnitPlace&> OnUnitPlaceClicked;
  /// While not placing.
  Event<CardVisualUnitPlace&> OnUnitPlaceSelected;
  /// With the dragged figure's place, and the one under the finger or null.
  Event<CardVisualUnitPlace&, CardVisualUnitPlace*> OnDragEnd;
  /// The card list's event, after any placing has stopped.
  Event<UnitCard*, bool> OnUnitCardMainButtonClicked;

  void SubscribeOnEvents();
  /// Stops the placing first, and drops a dragged figure on no place.
  void UnSubscribeOnEvents();
  void SubscribeToCardsPanel(CardsPanel& panel);

  void StartCardPlacing(UnitCard& card);
  void StopCardPlacing();

 private:
  static constexpr float RAYCAST_DISTANCE = 100;

  /// What the nearest collider carries, or null.
  template <class T>
  static T* Pick(const CameraRay& ray, LayerMask mask);

  void HandleTap(const PointerEvent& pointer);
  void BeginDrag(Vec2 viewportPoint);
  void ProcessDrag(Vec2 viewportPoint);
  void EndDrag(Vec2 screenPoint);
  void Drop(CardVisualUnitPlace* target);

  LayerMask placesRaycastMask;
  LayerMask unitsRaycastMask;
  LayerMask groundRaycastMask;

  bool isStarted = false;
  Ref<UnitCard> unitCard;
  Ref<CardVisualUnit> grabbedUnit;
  Ref<CardVisualUnitPlace> grabbedVisualUnitPlace;
  Ref<CardsPanel> cardsPanel;

  STEELHOLD_FIELDS(PlacingCardsController, Component, placesRaycastMask, unitsRaycastMask, groundRaycastMask)
};

}  // namespace game
