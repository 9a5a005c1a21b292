#pragma once

#include <string>
#include <vector>

#include "engine/core/Text.h"

namespace services {

/// The game's texts by key. All files of content/texts/<language code>/ make one table, and what a
/// language lacks comes from English. Languages are numbered as in content/languages.yaml.
class Localisation {
 public:
  static constexpr int ENGLISH = 10;

  /// `{0}` to `{n}` take the values, and a place that has none stays as it is. A key that English lacks is
  /// a logged error, and stands for itself.
  static std::string Text(std::string_view key, const std::vector<engine::PatternValue>& values = {});
  /// Whether English has the key: for the `Validate` of whatever names one in content.
  static bool Has(std::string_view key);

  static int CurrentLanguage();
  static void ChangeLanguage(int language);
  /// The number of the device's language; English when it is not listed.
  static int SystemLanguage();
};

}  // namespace services
