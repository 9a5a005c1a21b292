#pragma once

#include "shell/data/GameTypes.h"

namespace game {

/// An amount of one currency: a price or a reward. Content may write it as `{Money: 100}`.
struct CurrencyValue {
  static DataNode ExpandData(const DataNode& data);
  bool operator==(const CurrencyValue&) const = default;

  CurrencyType currencyType = CurrencyType::None;
  int currencyValue = 0;

  STEELHOLD_RECORD(CurrencyValue, currencyType, currencyValue)
};

}  // namespace game
