#pragma once

#include <string>

namespace game {

/// Shortens large numbers for display.
class NumberConvertationService {
 public:
  /// "999", "1K", "1.9K", "2.5M", "1B": cut to one decimal, never rounded up. Negative numbers stay whole.
  static std::string Short(int number);
};

}  // namespace game
