#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace playtest {

/// A command did not hold. The message says what was found instead.
class Failure : public std::runtime_error {
 public:
  template <class... Args>
  explicit Failure(fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace playtest
