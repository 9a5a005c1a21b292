#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"

namespace services {

struct ZorbelOptions {
  std::string applicationKey;
  bool disableAutoBanner = false;
};

/// Values by configuration key, each as text: a number as it was written, a boolean as 1 or 0, a string as
/// it stands, and a list or an object as its JSON.
using ConfigOverrides = engine::OrderedMap<std::string, std::string>;

/// The publisher's services as they are on this machine: offline, and with no account. This class starts
/// them and holds configuration, rating, consent and support; `Analytics`, `Adverts` and `Localisation`
/// are the rest. Nothing here throws, and all of it can be called before `Init`.
class Zorbel {
 public:
  /// Ready on return, unless the overrides come from a server: then on a later frame, within 2 s.
  static void Init(const ZorbelOptions& options);
  static bool IsInitialized();
  /// Calls back once it is ready, which may be at once.
  static void WhenInitialized(engine::Callback<> callback);

  /// What lies over the shipped configuration; empty until it is ready. Keys and values are unchecked.
  static const ConfigOverrides& Overrides();
  /// The number under "segment" in the overrides' document, or 0.
  static int ConfigSegment();
  /// Only recorded: there is one configuration.
  static void RequestConfigMigration(std::string_view version);
  static std::string RuntimeVersion();

  /// Only recorded: the publisher has no rating pop-up here.
  static void ShowCustomRateAppPopup(int rating);
  /// Whether privacy consent applies; empty when that is unknown. Nothing leaves the machine, so it does not.
  static std::optional<bool> IsGdprApplicable();
  /// Erases the event log, which is all that was ever collected.
  static void RevokeGdprConsent();
  /// False when the settings name no support page.
  static bool OpenSupportPage();
};

}  // namespace services
