#pragma once

// What the windows that close a level are shown with.

#include "shell/currency/CurrencyValue.h"
#include "shell/windows/BaseWindow.h"

namespace game {

struct CardsEndLevelWindowInfo : BaseWindowInfo {
  std::vector<CurrencyValue> earnedCurrencies;
};

/// One tower place's row in the win window.
struct DefendUnitUiInfo {
  TowerUnitType upgradedUnitType = TowerUnitType::None;
  /// Its share of all the towers' damage, 0..1.
  float damageFactor = 0;
};

struct CardsWinWindowInfo : CardsEndLevelWindowInfo {
  std::vector<DefendUnitUiInfo> defendUnitInfos;
};

struct CardsLoseWindowInfo : CardsEndLevelWindowInfo {};

}  // namespace game
