#pragma once

#include <string>

namespace services {

/// What the optional services.yaml in the user's configuration folder says. Everything is empty by
/// default. A file that is wrong is reported by its line alone and ignored: its values may be secret, and
/// are never logged.
struct ServiceSettings {
  static constexpr std::string_view FILE_NAME = "services.yaml";

  /// Read once in each run of the game.
  static const ServiceSettings& Current();

  std::string applicationKey;
  std::string applicationSecret;
  /// The game's page in a store, which the rate-us window opens.
  std::string storePageUrl;
  std::string supportUrl;
  /// The game's page on a social network, which the menu's follow button opens in place of its own.
  std::string socialPageUrl;
  /// Where the configuration overrides are: an http(s) address, or a file (relative to services.yaml).
  std::string configSource;
  /// "true" lets F12 open the developer window, and switches the developer keys on.
  std::string developerTools;
};

}  // namespace services
