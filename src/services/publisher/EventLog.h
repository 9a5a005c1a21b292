#pragma once

#include <filesystem>

#include "services/publisher/Analytics.h"

namespace services {

/// The local analytics provider: each call is one line of compact JSON in a file, and nothing leaves the
/// machine. A file that has reached its cap replaces the previous one, so the two never hold more than twice
/// that. One that cannot be written is warned of once.
class EventLog final : public AnalyticsProvider {
 public:
  static constexpr std::string_view FILE_NAME = "events.jsonl";
  static constexpr std::string_view PREVIOUS_FILE_NAME = "events.previous.jsonl";
  static constexpr std::uintmax_t DEFAULT_CAP_BYTES = 2 << 20;

  /// With no folder it records nothing.
  explicit EventLog(std::filesystem::path folder, std::uintmax_t capBytes = DEFAULT_CAP_BYTES)
      : folder(std::move(folder)), capBytes(capBytes) {}

  void Record(std::string_view call, std::initializer_list<AnalyticsValue> arguments) override;
  void Forget() override;

 private:
  void Append(const std::string& line);

  std::filesystem::path folder;
  std::uintmax_t capBytes;
  bool hasWarned = false;
};

}  // namespace services
