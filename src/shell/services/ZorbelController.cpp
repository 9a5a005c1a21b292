/*
 * Stands between the game and the publisher's services: adverts, analytics, localisation, consent
 * and rating. Calls are mostly forwarded, and the logic added here decides when to forward them. A
 * stored switch gates interstitials and showing the banner, but not rewarded adverts. A stored
 * level number keeps a level start from being reported twice. The end of a rewarded advert is
 * passed to the caller first and then raised as an event for everyone else.
 */
#include "shell/services/ZorbelController.h"

#include "services/publisher/Adverts.h"
#include "services/publisher/Analytics.h"
#include "services/publisher/Localisation.h"
#include "services/publisher/Zorbel.h"
#include "shell/save/CheckedPrefs.h"
#include "shell/services/NativeAndroidReviewManager.h"

namespace game {
namespace {

using services::Adverts;
using services::Analytics;
using services::Localisation;
using services::Zorbel;

constexpr std::string_view IS_ADS_AVAILABLE = "is_ads_available";
constexpr std::string_view IS_FROM_ZORBEL = "is_from_zorbel";
// Stored with the preferences, so a level resumed in a later run is still recognised as already
// reported.
constexpr std::string_view LAST_STARTED_LEVEL_KEY = "last_started_level";
constexpr const char* TYPE = "type";
constexpr const char* SOURCE = "source";

// Held in the negative, so that false stands for the ordinary state, adverts enabled. It is kept
// in memory and not stored.
Global<bool> isAdsDisabledInDebug;

ZorbelController::CustomData DataOf(const ItemZorbelAnalyticInfo& info) {
  return OrderedMap<std::string, std::string>{{TYPE, info.type}, {SOURCE, info.source}};
}

}  // namespace

void ZorbelController::ShowInterstitial(std::string_view place) {
  // When adverts are switched off, nothing happens and the caller is not told.
  if (IsAdsAvailable()) Adverts::ShowInterstitial(place);
}

bool ZorbelController::IsInterstitialAvailable(std::string_view place) {
  return IsAdsAvailable() && Adverts::IsInterstitialAvailable(place);
}

void ZorbelController::ShowRewarded(std::string_view place, Callback<bool> onCloseCallback) {
  // The application owns the wrapper, so the event is raised even if the object that asked for the
  // advert has gone.
  Adverts::ShowRewarded(place,
                        {Owner::Application(), [onCloseCallback = std::move(onCloseCallback)](bool isEarned) {
                           // The caller goes first, so listeners of the event already see the
                           // effects of the reward. `AdsImage` is one of them: it restarts its
                           // countdown and checks for the next advert.
                           onCloseCallback(isEarned);
                           OnRewardClose.Raise(isEarned);
                         }});
}

bool ZorbelController::IsRewardedAvailable(std::string_view place) {
  return Adverts::IsRewardedAvailable(place);
}

std::string_view ZorbelController::AvailableStringForRewarded(std::string_view place) {
  return IsRewardedAvailable(place) ? AVAILABLE : UNAVAILABLE;
}

void ZorbelController::ShowBanner() {
  if (IsAdsAvailable()) Adverts::ShowBanner();
}

// Not gated by the switch, so a banner already on screen can be removed after adverts are turned
// off.
void ZorbelController::HideBanner() { Adverts::HideBanner(); }

void ZorbelController::TrackRewardedOffer(std::string_view place) { Analytics::RewardedOffer(place, ""); }

bool ZorbelController::IsAdsAvailable() { return CheckedPrefs::GetBool(IS_ADS_AVAILABLE); }

void ZorbelController::SetAdsAvailable(bool isAvailable) {
  CustomPlayerPrefs::SetBool(IS_ADS_AVAILABLE, isAvailable);
}

bool ZorbelController::IsAdsEnabledInDebug() { return !*isAdsDisabledInDebug; }

void ZorbelController::SetAdsEnabledInDebug(bool isEnabled) {
  *isAdsDisabledInDebug = !isEnabled;
  // Disabling takes away a banner that is showing. Enabling does not bring it back: that needs
  // another `ShowBanner`.
  if (!isEnabled) HideBanner();
}

void ZorbelController::TrackLevelStarted(int levelNumber, bool canResend, std::string_view tag, int score,
                                         std::string_view extra) {
  const std::string level = std::to_string(levelNumber);
  // With "5" stored, starting level 5 again is reported only if `canResend` is set, while level 6
  // is reported at once. The number is stored below in either case.
  if (canResend || CheckedPrefs::GetString(LAST_STARTED_LEVEL_KEY) != level)
    Analytics::LevelStarted(tag, levelNumber, score, extra);
  CustomPlayerPrefs::SetString(LAST_STARTED_LEVEL_KEY, level);
}

void ZorbelController::TrackLevelCompleted(int levelNumber, std::string_view tag, int score,
                                           std::string_view extra) {
  Analytics::LevelCompleted(tag, levelNumber, score, extra);
  // Forgets the level, so that replaying it after a win counts as a new start. `TrackLevelFailed`
  // leaves the number stored, so a retry is reported only with `canResend`.
  CustomPlayerPrefs::SetString(LAST_STARTED_LEVEL_KEY, "");
}

void ZorbelController::TrackLevelFailed(int levelNumber, std::string_view tag, std::string_view extra) {
  Analytics::LevelFailed(tag, levelNumber, 0, extra);
}

void ZorbelController::TrackExtraLevelStarted() { Analytics::ExtraLevelStarted(); }
void ZorbelController::TrackLevelExtraCompleted() { Analytics::ExtraLevelCompleted(0); }
void ZorbelController::TrackLevelExtraFailed() { Analytics::ExtraLevelFailed(0); }

void ZorbelController::TrackChunkStarted(std::string_view name, int sequenceNumber) {
  Analytics::ChunkStarted(name, sequenceNumber);
}
void ZorbelController::TrackChunkCompleted(const CustomData& customData) {
  Analytics::ChunkCompleted(customData);
}
void ZorbelController::TrackChunkFailed(const CustomData& customData) { Analytics::ChunkFailed(customData); }

void ZorbelController::SoftInCome(int amount, int total, std::string_view place) {
  Analytics::SoftIncome(amount, total, place);
}
void ZorbelController::SoftOutCome(int amount, int total, std::string_view place) {
  Analytics::SoftOutcome(amount, total, place);
}
void ZorbelController::HardInCome(int amount, int total, std::string_view place) {
  Analytics::HardIncome(amount, total, place);
}
void ZorbelController::HardOutCome(int amount, int total, std::string_view place) {
  Analytics::HardOutcome(amount, total, place);
}

void ZorbelController::TrackItem(std::string_view item, int ownedItems, UsualSourceType source,
                                 const CustomData& customData) {
  // The source is sent as its number, so renumbering `UsualSourceType` would change the meaning of
  // what is reported.
  Analytics::Item(item, ownedItems, static_cast<int>(source), customData);
}

void ZorbelController::TrackItem(std::string_view item, int ownedItems, UsualSourceType source,
                                 const ItemZorbelAnalyticInfo& itemInfo) {
  // `DataOf` yields `CustomData`, which selects the overload above and not this one again.
  TrackItem(item, ownedItems, source, DataOf(itemInfo));
}

void ZorbelController::TrackItemLoss(std::string_view item, int ownedItems, UsualSourceType source,
                                     const CustomData& customData) {
  Analytics::ItemLoss(item, ownedItems, static_cast<int>(source), customData);
}

void ZorbelController::TrackItemLoss(std::string_view item, int ownedItems, UsualSourceType source,
                                     const ItemZorbelAnalyticInfo& itemInfo) {
  TrackItemLoss(item, ownedItems, source, DataOf(itemInfo));
}

// Reports the item by name alone, with no count, source or further data.
void ZorbelController::UnlockItem(std::string_view item) { Analytics::Item(item); }

void ZorbelController::TrackTutorialStep(std::string_view tutorialName, std::string_view stepName) {
  Analytics::TutorialStep(tutorialName, stepName);
}

void ZorbelController::TrackEvent(std::string_view eventName, int param1Int, int param2Int,
                                  std::string_view param1Str, std::string_view param2Str) {
  Analytics::Event(eventName, param1Int, param2Int, param1Str, param2Str);
}

void ZorbelController::TrackAppLoaded() { Analytics::AppLoaded(); }

void ZorbelController::TrackClick(std::string_view screenName, std::string_view buttonName) {
  Analytics::Click(screenName, buttonName);
}

void ZorbelController::TrackPurchase(const services::Purchase& purchase) { Analytics::Purchased(purchase); }

// The answer is optional, and an absent one counts as no. A caller that asks too early is
// therefore told that consent is not needed, and should not keep that result.
bool ZorbelController::IsNeedShowGdpr() { return Zorbel::IsGdprApplicable().value_or(false); }

void ZorbelController::RevokeGdprConsent() { Zorbel::RevokeGdprConsent(); }

bool ZorbelController::ShowRateUsPopup() {
  // The custom popup is requested in every case. The result speaks only of the store's own dialog,
  // so false does not mean that nothing was requested.
  ShowCustomRateUs();
  return NativeAndroidReviewManager::ShowReview();
}

void ZorbelController::ShowCustomRateUs() {
  // Asking for a rating also opens the stored switch, which allows interstitials and banners from
  // here on, in later runs too.
  SetAdsAvailable(true);
  Zorbel::ShowCustomRateAppPopup(0);
}

void ZorbelController::OpenSupportPage() { Zorbel::OpenSupportPage(); }

std::string ZorbelController::GetLocalizedString(std::string_view key,
                                                 const std::vector<PatternValue>& values) {
  // Translations may spell a line break as a backslash followed by n. Those two characters become
  // one real break, and because this runs on the finished text, the same pair inside an inserted
  // value is converted as well.
  return ReplaceAll(Localisation::Text(key, values), "\\n", "\n");
}

void ZorbelController::ChangeLanguage(int language) { Localisation::ChangeLanguage(language); }

int ZorbelController::GetCurrentLanguage() { return Localisation::CurrentLanguage(); }

void ZorbelController::RequestConfigMigration(std::string_view newConfigVersion) {
  Zorbel::RequestConfigMigration(newConfigVersion);
}

std::string ZorbelController::ZorbelVersion() {
  // Joins the two parts with a dot: a runtime version of 1.2 and a segment of 7 give "1.2.7".
  return fmt::format("{}.{}", Zorbel::RuntimeVersion(), Zorbel::ConfigSegment());
}

bool ZorbelController::IsInitialized() { return Zorbel::IsInitialized(); }

// The explicit default makes a player with no stored value count as true, until `SetFromZorbel`
// stores otherwise.
bool ZorbelController::IsFromZorbel() { return CheckedPrefs::GetBool(IS_FROM_ZORBEL, true); }

void ZorbelController::SetFromZorbel(bool isFromZorbel) {
  CustomPlayerPrefs::SetBool(IS_FROM_ZORBEL, isFromZorbel);
}

}  // namespace game
