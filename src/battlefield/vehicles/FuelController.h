#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Image;
}

namespace game {

class BaseAnimation;

/// A fuel gauge: a bar whose colour runs from full to middle, and from there to low.
class FuelView : public Component {
 public:
  /// With the share of the tank that is left.
  void UpdateView(float fuelFactor);
  void Show();
  /// Switches its object off when it is out of sight.
  void Hide();

 protected:
  void Validate(Validator& validator) const override;

 private:
  Color ColorAt(float fuelFactor) const;

  Ref<Image> foreground;
  Color fullFuelLevelColor;
  Color middleFuelLevelColor;
  Color lowFuelLevelColor;
  /// The shares of the tank at which the bar has the middle and the low colour.
  float factorToChangeTargetColor = 0.5f;
  float factorToLowLevelColor = 0.2f;
  Ref<BaseAnimation> showHideAnimation;

  STEELHOLD_FIELDS(FuelView, Component, foreground, fullFuelLevelColor, middleFuelLevelColor,
                   lowFuelLevelColor, factorToChangeTargetColor, factorToLowLevelColor, showHideAnimation)
};

/// The tank of the vehicle on its object. It starts full, and drains on game time while it is allowed to.
class FuelController : public Component {
 public:
  /// Once for each filling.
  Event<> OnFuelEnd;

  void Refill();
  void SetCanWaste(bool isDraining) { canWaste = isDraining; }
  void ShowView() { fuelView->Show(); }
  void HideView() { fuelView->Hide(); }

 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override { Refill(); }
  void EachFrame() override;

 private:
  float capacity = 0;
  /// Of the capacity's units, per second.
  float wasteSpeed = 1;
  Ref<FuelView> fuelView;

  float currentFuelLevel = 0;
  bool canWaste = false;

  STEELHOLD_FIELDS(FuelController, Component, capacity, wasteSpeed, fuelView)
};

}  // namespace game
