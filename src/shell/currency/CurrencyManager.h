#pragma once

#include "shell/currency/CurrencyValue.h"

namespace game {

/// Which face of a currency an operation touches: the stored amount, the counter on screen, or both.
STEELHOLD_ENUM(AddingType, None, Prefs, Ui, PrefsAndUi);

/// Reads and changes the currencies. The stored amount is the truth; the counter may lag behind it while
/// icons fly. Sums saturate but are not kept above 0, so ask `HasCurrencyValue` before spending. A change of
/// Money, Gold or tickets that names a `place` is reported. With no currency bar there is no counter to
/// write, and reading it gives the stored amount.
class CurrencyManager {
 public:
  /// At every write of a stored amount, with the new one.
  static inline GlobalEvent<CurrencyType, int> OnCurrencyPrefsValueChanged;

  static int GetCurrency(CurrencyType type, AddingType addingType = AddingType::Prefs);
  static bool HasCurrencyValue(CurrencyValue value);

  static void SetCurrency(CurrencyType type, int amount, AddingType addingType);
  static void AddCurrency(CurrencyType type, int amount, AddingType addingType, std::string_view place = "");
  static void RemoveCurrency(CurrencyType type, int amount, AddingType addingType,
                             std::string_view place = "");
  static void RemoveCurrency(CurrencyValue value, AddingType addingType, std::string_view place = "");
  /// Rolls Money and Gold back, or forward, to what they were when the last wave began.
  static void RemoveLastWaveCurrency();

  /// `total` is the stored amount before the change.
  static void TryLogCurrency(CurrencyType type, int amount, int total, std::string_view place);
};

}  // namespace game
