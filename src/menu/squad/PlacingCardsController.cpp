/*
 * Turns taps and drags into squad requests by casting a ray from the touched point against one
 * layer mask at a time. `isStarted` decides what a tap means and keeps a drag from beginning while
 * a card is being placed. A drag spans three calls, in which `grabbedUnit` and
 * `grabbedVisualUnitPlace` are filled separately and emptied together in `Drop`.
 */
#include "menu/squad/PlacingCardsController.h"

#include "combat/input/DragController.h"
#include "combat/input/TapController.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "menu/cards/CardsPanel.h"
#include "menu/cards/UnitCard.h"
#include "menu/squad/CardVisualUnit.h"
#include "menu/squad/CardVisualUnitPlace.h"
#include "menu/squad/PlacingCardWindow.h"
#include "shell/cards/UnitCardsStorage.h"
#include "shell/windows/WindowManager.h"

namespace game {

STEELHOLD_REGISTER(PlacingCardsController)

template <class T>
T* PlacingCardsController::Pick(const CameraRay& ray, LayerMask mask) {
  // A nearest hit that carries no T counts as a miss; colliders behind it are not tried.
  const auto hit = Physics::Raycast(ray.origin, ray.direction, RAYCAST_DISTANCE, mask);
  return hit ? hit->collider->GetComponent<T>() : nullptr;
}

void PlacingCardsController::SubscribeOnEvents() {
  TapController::OnClick.Subscribe(this, &PlacingCardsController::HandleTap);
  DragController::OnDragBegin.Subscribe(this, &PlacingCardsController::BeginDrag);
  // The step is ignored because the figure is put on the absolute ground point, so no drift can
  // build up.
  DragController::OnProcessDrag.Subscribe(this, [this](Vec2 point, Vec2 /*step*/) { ProcessDrag(point); });
  DragController::OnDragEnd.Subscribe(this, &PlacingCardsController::EndDrag);
  // `BeginDrag` finds only the figure; its place arrives through this event. Without it `Drop`
  // would have no place to report, and `OnDragEnd` would not be raised.
  CardVisualUnitPlace::OnUnitGrabbed.Subscribe(
      this, [this](CardVisualUnitPlace& place) { grabbedVisualUnitPlace = place; });
}

void PlacingCardsController::UnSubscribeOnEvents() {
  StopCardPlacing();
  // Lets the listener send a half-dragged figure home, and leaves nothing grabbed for the next
  // visit.
  Drop(nullptr);
  TapController::OnClick.Unsubscribe(this);
  DragController::OnDragBegin.Unsubscribe(this);
  DragController::OnProcessDrag.Unsubscribe(this);
  DragController::OnDragEnd.Unsubscribe(this);
  CardVisualUnitPlace::OnUnitGrabbed.Unsubscribe(this);
  if (const auto panel = std::exchange(cardsPanel, {})) {
    panel->OnUnitCardEquippedClicked.Unsubscribe(this);
    panel->OnUnitCardMainButtonClicked.Unsubscribe(this);
  }
}

void PlacingCardsController::SubscribeToCardsPanel(CardsPanel& panel) {
  cardsPanel = panel;
  // Only a card that is not equipped starts a placing; `SquadMenuController::RequestUnequip`
  // handles the equipped ones from the same event.
  panel.OnUnitCardEquippedClicked.Subscribe(this, [this](UnitCard& card, bool isEquipped) {
    if (!isEquipped) StartCardPlacing(card);
  });
  panel.OnUnitCardMainButtonClicked.Subscribe(this, [this](UnitCard* card, bool isShowed) {
    StopCardPlacing();
    OnUnitCardMainButtonClicked.Raise(card, isShowed);
  });
}

void PlacingCardsController::StartCardPlacing(UnitCard& card) {
  // When another card is still being placed, listeners get false for it before they get true for
  // the new one.
  StopCardPlacing();
  unitCard = card;
  isStarted = true;
  // The window info holds its own copy of the saved card.
  auto info =
      std::make_shared<PlacingCardWindowInfo>(*UnitCardsStorage::GetCardSavedInfo(card.SavedCardKey()));
  BaseWindow* shown = WindowManager::Instance().ShowWindow(WindowType::PlacingCard, std::move(info));
  if (auto* window = dynamic_cast<PlacingCardWindow*>(shown)) {
    window->OnCloseButtonClicked.Subscribe(this, &PlacingCardsController::StopCardPlacing);
  }
  OnPlacing.Raise(true);
}

void PlacingCardsController::StopCardPlacing() {
  // The flag falls before anything is raised, so a repeated or nested call returns here and
  // `OnPlacing` reports false once per placing.
  if (!std::exchange(isStarted, false)) return;
  unitCard = {};
  WindowManager::Instance().Hide(WindowType::PlacingCard);
  OnPlacing.Raise(false);
}

void PlacingCardsController::HandleTap(const PointerEvent& pointer) {
  if (grabbedUnit) return;
  auto* place =
      Pick<CardVisualUnitPlace>(Camera::Main()->ScreenPointToRay(pointer.position), placesRaycastMask);
  if (!place) return;
  if (!isStarted) {
    OnUnitPlaceSelected.Raise(*place);
    return;
  }
  // Read before the event, as a listener may change the lock. A place that was locked when tapped
  // keeps the placing going, even if that tap opened it.
  const bool wasLocked = place->IsLocked();
  OnUnitPlaceClicked.Raise(*unitCard, *place);
  // Has to follow the event, since stopping empties `unitCard`, which the event passes on.
  if (!wasLocked) StopCardPlacing();
}

void PlacingCardsController::BeginDrag(Vec2 viewportPoint) {
  if (isStarted || grabbedUnit) return;
  grabbedUnit = Pick<CardVisualUnit>(Camera::Main()->ViewportPointToRay(viewportPoint), unitsRaycastMask);
  if (grabbedUnit) grabbedUnit->Grab();
}

void PlacingCardsController::ProcessDrag(Vec2 viewportPoint) {
  if (!grabbedUnit) return;
  const CameraRay ray = Camera::Main()->ViewportPointToRay(viewportPoint);
  // Where the ray misses the ground, the figure stays at its last point.
  if (const auto ground = Physics::Raycast(ray.origin, ray.direction, RAYCAST_DISTANCE, groundRaycastMask)) {
    grabbedUnit->Object().SetPosition(ground->point);
  }
}

void PlacingCardsController::EndDrag(Vec2 screenPoint) {
  // The end of a drag comes in screen coordinates, while its begin and its moves come in viewport
  // coordinates, hence the other ray method.
  Drop(Pick<CardVisualUnitPlace>(Camera::Main()->ScreenPointToRay(screenPoint), placesRaycastMask));
}

void PlacingCardsController::Drop(CardVisualUnitPlace* target) {
  // Both references are emptied before the event, so a later end of the same drag does nothing. A
  // drag that grabbed no figure also ends here silently.
  const auto figure = std::exchange(grabbedUnit, {});
  const auto place = std::exchange(grabbedVisualUnitPlace, {});
  if (figure && place && !place->IsEmpty()) OnDragEnd.Raise(*place, target);
}

}  // namespace game
