#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Event.h"

namespace services {

/// Who shows adverts. The local one has no interstitial and no banner, and its rewarded advert is an
/// `AdvertCard`.
class AdvertProvider {
 public:
  virtual ~AdvertProvider() = default;

  virtual bool IsInterstitialAvailable(std::string_view /*place*/) const { return false; }
  virtual void ShowInterstitial(std::string_view /*place*/) {}
  virtual void SetBannerShown(bool /*isShown*/) {}

  virtual bool IsRewardedAvailable(std::string_view place) const = 0;
  /// Calls `answer` once, when the advert has closed, with whether the reward was earned.
  virtual void ShowRewarded(std::string_view place, std::function<void(bool)> answer) = 0;
};

/// The publisher's adverts. Every request is also recorded as an analytics call.
class Adverts {
 public:
  /// Null goes back to the local one.
  static void SetProvider(std::unique_ptr<AdvertProvider> provider);

  static bool IsInterstitialAvailable(std::string_view place);
  static void ShowInterstitial(std::string_view place);
  static void ShowBanner();
  static void HideBanner();

  static bool IsRewardedAvailable(std::string_view place);
  /// `onClosed` runs exactly once, on a later frame, with whether the reward was earned. It is false when
  /// the advert is skipped or unavailable, or when another is still showing.
  static void ShowRewarded(std::string_view place, engine::Callback<bool> onClosed);
};

}  // namespace services
