#pragma once

#include "foundation/Prelude.h"

namespace services {
struct Purchase;
}

namespace game {

/// Where an item came from.
STEELHOLD_ENUM(UsualSourceType, Free = 1, Ads, SoftCurrency, HardCurrency, IAP);

struct ItemZorbelAnalyticInfo {
  std::string type;
  std::string source;
};

/// The game's one door to the publisher: adverts, analytics, texts, rating and consent. It adds three rules
/// of its own: no interstitial or banner before the player has been asked for a rating, no second start
/// event for a level that is retried, and escaped line breaks in texts. No call fails.
class ZorbelController {
 public:
  using CustomData = std::optional<OrderedMap<std::string, std::string>>;

  static constexpr std::string_view AVAILABLE = "available";
  static constexpr std::string_view UNAVAILABLE = "unavailable";

  /// After the caller's own callback, with whether the reward was earned.
  static inline GlobalEvent<bool> OnRewardClose;

  // ---- Adverts

  static void ShowInterstitial(std::string_view place);
  static bool IsInterstitialAvailable(std::string_view place);
  /// The game asks through `RewardTicketUser`. The answer comes once, on a later frame.
  static void ShowRewarded(std::string_view place, Callback<bool> onCloseCallback = {});
  static bool IsRewardedAvailable(std::string_view place);
  static std::string_view AvailableStringForRewarded(std::string_view place);
  static void ShowBanner();
  static void HideBanner();
  static void TrackRewardedOffer(std::string_view place);
  /// The stored gate on interstitials and the banner, which asking for a rating opens.
  static bool IsAdsAvailable();
  static void SetAdsAvailable(bool isAvailable);
  static bool IsAdsEnabledInDebug();
  static void SetAdsEnabledInDebug(bool isEnabled);

  // ---- Analytics

  static void TrackLevelStarted(int levelNumber, bool canResend, std::string_view tag, int score = 0,
                                std::string_view extra = "");
  static void TrackLevelCompleted(int levelNumber, std::string_view tag, int score = 0,
                                  std::string_view extra = "");
  static void TrackLevelFailed(int levelNumber, std::string_view tag = "", std::string_view extra = "");
  static void TrackExtraLevelStarted();
  static void TrackLevelExtraCompleted();
  static void TrackLevelExtraFailed();
  /// A chunk is a wave.
  static void TrackChunkStarted(std::string_view name, int sequenceNumber);
  static void TrackChunkCompleted(const CustomData& customData = {});
  static void TrackChunkFailed(const CustomData& customData = {});

  static void SoftInCome(int amount, int total, std::string_view place);
  static void SoftOutCome(int amount, int total, std::string_view place);
  static void HardInCome(int amount, int total, std::string_view place);
  static void HardOutCome(int amount, int total, std::string_view place);

  static void TrackItem(std::string_view item, int ownedItems, UsualSourceType source,
                        const CustomData& customData = {});
  static void TrackItem(std::string_view item, int ownedItems, UsualSourceType source,
                        const ItemZorbelAnalyticInfo& itemInfo);
  static void TrackItemLoss(std::string_view item, int ownedItems, UsualSourceType source,
                            const CustomData& customData = {});
  static void TrackItemLoss(std::string_view item, int ownedItems, UsualSourceType source,
                            const ItemZorbelAnalyticInfo& itemInfo);
  static void UnlockItem(std::string_view item);

  static void TrackTutorialStep(std::string_view tutorialName, std::string_view stepName);
  static void TrackEvent(std::string_view eventName, int param1Int = 0, int param2Int = 0,
                         std::string_view param1Str = "", std::string_view param2Str = "");
  static void TrackAppLoaded();
  static void TrackClick(std::string_view screenName, std::string_view buttonName);
  /// For a purchase made outside `services::Purchases`, which reports its own.
  static void TrackPurchase(const services::Purchase& purchase);

  // ---- Consent, rating, support, texts and configuration

  static bool IsNeedShowGdpr();
  static void RevokeGdprConsent();
  /// True when the store's own review dialog was launched.
  static bool ShowRateUsPopup();
  static void ShowCustomRateUs();
  static void OpenSupportPage();

  /// `{0}` and so on take the values; a place that has none stays as it is.
  static std::string GetLocalizedString(std::string_view key, const std::vector<PatternValue>& values = {});
  /// Languages are the numbers of `QuorLanguage`.
  static void ChangeLanguage(int language);
  static int GetCurrentLanguage();

  static void RequestConfigMigration(std::string_view newConfigVersion);
  static std::string ZorbelVersion();
  static bool IsInitialized();
  /// A stored developer switch.
  static bool IsFromZorbel();
  static void SetFromZorbel(bool isFromZorbel);
};

}  // namespace game
