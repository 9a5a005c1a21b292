#pragma once

#include "shell/currency/FlyValueInUiController.h"

namespace game {

/// Pays a currency for the buttons of one shop panel: into the store at once, and into its counter by icons
/// that fly there.
class CurrencyFlight : public Component {
 public:
  /// `onLanded` runs after the last icon.
  void Pay(CurrencyType currency, int amount, SceneObject& from, std::string_view place,
           Callback<> onLanded = {});

 private:
  Ref<FlyValueInUiController> flyValueInUiController;
  /// Its start and its icon are set for each flight.
  FlyControlPoints flyControlPoints;
  /// The most icons in one flight.
  int moneysCount = 10;

  STEELHOLD_FIELDS(CurrencyFlight, Component, flyValueInUiController, flyControlPoints, moneysCount)
};

}  // namespace game
