/*
 * Drains a tank frame by frame and passes the share that is left to a gauge, which turns it into a
 * fill and a colour. Running dry hides the gauge and raises an event; Refill makes the tank ready
 * to drain again but does not show the gauge.
 */
#include "battlefield/vehicles/FuelController.h"

#include "engine/ui/Image.h"
#include "foundation/animation/BaseAnimation.h"

namespace game {

STEELHOLD_REGISTER(FuelView)
STEELHOLD_REGISTER(FuelController)

// ---- FuelView

void FuelView::Validate(Validator& validator) const {
  validator.Require(foreground && showHideAnimation, "a fuel gauge needs a foreground and an animation");
}

void FuelView::UpdateView(float fuelFactor) {
  foreground->SetFillAmount(fuelFactor);
  foreground->SetTint(ColorAt(fuelFactor));
}

Color FuelView::ColorAt(float fuelFactor) const {
  const float middle = factorToChangeTargetColor;
  // With the default factors, 0.75 is halfway between the middle and the full colour, and 0.35
  // halfway between the low and the middle one.
  if (fuelFactor >= middle) {
    return Lerp(middleFuelLevelColor, fullFuelLevelColor, InverseLerp(middle, 1, fuelFactor));
  }
  return Lerp(lowFuelLevelColor, middleFuelLevelColor,
              InverseLerp(factorToLowLevelColor, middle, fuelFactor));
}

void FuelView::Show() {
  Object().SetActive(true);
  showHideAnimation->Show();
}

void FuelView::Hide() { showHideAnimation->HideAndDeactivate(Object()); }

// ---- FuelController

void FuelController::Validate(Validator& validator) const {
  validator.Require(capacity > 0 && fuelView, "a tank needs a capacity and a fuelView");
}

void FuelController::Refill() {
  currentFuelLevel = capacity;
  fuelView->UpdateView(1);
}

void FuelController::EachFrame() {
  // The test of the level keeps an empty tank from raising OnFuelEnd again in later frames.
  if (!canWaste || currentFuelLevel <= 0) return;
  currentFuelLevel -= wasteSpeed * Time::Delta();
  fuelView->UpdateView(currentFuelLevel / capacity);
  if (currentFuelLevel > 0) return;
  HideView();
  OnFuelEnd.Raise();
}

}  // namespace game
