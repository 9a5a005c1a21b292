#pragma once

#include <chrono>
#include <filesystem>
#include <future>
#include <optional>
#include <string>

#include "services/http/Http.h"
#include "services/publisher/Zorbel.h"

namespace services {

struct ConfigDocument {
  ConfigOverrides overrides;
  int segment = 0;
};

/// Gets the configuration overrides, a flat JSON object, from a file or a server. A server's last good
/// answer is cached, and stands in when it is slow, dead or wrong. Every failure is a warning, after which
/// the cached document or an empty one is used.
class ConfigSource {
 public:
  static constexpr std::string_view CACHE_NAME = "config-cache.json";
  static constexpr std::size_t MAX_BYTES = 2 << 20;
  /// A little under the 2 s that the splash may be delayed by.
  static constexpr std::chrono::milliseconds TIMEOUT{1900};

  /// Starts at once. `source` is as in `ServiceSettings::configSource`.
  explicit ConfigSource(const std::string& source);

  /// Whether `Take` would return without waiting.
  bool IsReady() const;
  /// Once only.
  ConfigDocument Take();

 private:
  ConfigDocument TakeAnswer();
  void Cache(const std::string& text) const;

  std::filesystem::path file;
  std::filesystem::path cache;
  std::future<HttpResponse> answer;
};

}  // namespace services
