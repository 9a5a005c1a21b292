/*
 * Turns the one-entry shorthand, such as `{Gold: 5}`, into the two named fields, and returns other
 * data unchanged.
 */
#include "shell/currency/CurrencyValue.h"

namespace game {

DataNode CurrencyValue::ExpandData(const DataNode& data) {
  if (data.Entries().size() != 1) return data;
  const auto& [name, amount] = data.Entries().front();
  if (!ParseEnum<CurrencyType>(name)) return data;
  return data.MakeMap({{"currencyType", data.MakeText(name)}, {"currencyValue", amount}});
}

}  // namespace game
