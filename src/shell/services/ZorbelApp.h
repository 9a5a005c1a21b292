/*
 * Declares the publisher's start-up call and the store link, and names the advert places as
 * compile-time text. The names go as the `place` argument into the advert calls of
 * `ZorbelController`, which passes them on unchanged. Using a constant lets the compiler catch a
 * misspelt name, which it cannot do for a literal.
 */
#pragma once

#include <string>
#include <string_view>

namespace game {

/// This game's settings for the publisher, and the places at which it offers adverts. The key, the secret
/// and the links are the user's `ServiceSettings`.
class ZorbelApp {
 public:
  /// Starts the publisher's services, and lays their overrides over the configuration once they are ready.
  static void Init();
  /// Empty when the game is in no store.
  static const std::string& StorePageUrl();

  // Places for `ShowInterstitial` and `IsInterstitialAvailable`, which both answer to the stored
  // switch for adverts. Being `static constexpr` members, these constants are implicitly inline,
  // so many files can include this header without a separate definition.
  static constexpr std::string_view AD_INTERSTITIAL_WAVE_START = "ad_interstitial_wave_start";
  static constexpr std::string_view AD_INTERSTITIAL_WAVE_END = "ad_interstitial_wave_end";
  static constexpr std::string_view AD_INTERSTITIAL_LEVEL_WIN = "ad_interstitial_level_win";
  static constexpr std::string_view AD_INTERSTITIAL_LEVEL_LOSE = "ad_interstitial_level_lose";
  static constexpr std::string_view AD_INTERSTITIAL_GO_HOME = "ad_interstitial_go_home";
  static constexpr std::string_view AD_INTERSTITIAL_LOAD_GAME_SCENE = "ad_interstitial_load_game_scene";
  static constexpr std::string_view AD_INTERSTITIAL_LOAD_MENU_SCENE = "ad_interstitial_load_menu_scene";

  // Places for `ShowRewarded` and `IsRewardedAvailable`, which do not consult that switch. Both
  // groups have the same type, so passing a rewarded place to an interstitial call compiles; the
  // prefix is the only guard. `AdsImage` holds its place as a plain string field, so a value
  // changed here must be changed there too, and the compiler will not point it out.
  static constexpr std::string_view AD_REWARDED_REVIVE = "ad_rewarded_revive";
  static constexpr std::string_view AD_REWARDED_HEAL_BASE = "ad_rewarded_heal_base";
  static constexpr std::string_view AD_REWARDED_VEHICLE = "ad_rewarded_vehicle";
  static constexpr std::string_view AD_REWARDED_FOURTH_STAR = "ad_rewarded_fourth_star";
  static constexpr std::string_view AD_REWARDED_BUILT_UPGRADED_UNIT = "ad_rewarded_built_upgraded_unit";
  static constexpr std::string_view AD_REWARDED_HELP_BOMB = "ad_rewarded_help_bomb";
  static constexpr std::string_view AD_REWARDED_JETPACK_BOOSTER = "ad_rewarded_jatpack_booster";
  static constexpr std::string_view AD_REWARDED_START_RUSH_MODE = "ad_rewarded_start_rush_mode";
  static constexpr std::string_view AD_REWARDED_MONEY_ON_END_SCREEN = "ad_rewarded_money_on_end_screen";
  static constexpr std::string_view AD_REWARDED_RANK_POINTS = "ad_rewarded_rank_points";
  static constexpr std::string_view AD_REWARDED_BUY_PACKAGE = "ad_rewarded_buy_package";
  static constexpr std::string_view AD_REWARDED_BUY_REGULAR_PACKAGE = "ad_rewarded_buy_regular_package";
  static constexpr std::string_view AD_REWARDED_BUY_GOLD_PACKAGE = "ad_rewarded_buy_gold_package";
  static constexpr std::string_view AD_REWARDED_PACKAGE_BOOST = "ad_rewarded_package_boost";
  static constexpr std::string_view AD_REWARDED_SQUAD_SCREEN_MONEY = "ad_rewarded_squad_screen_money";
  static constexpr std::string_view AD_REWARDED_UPGRADE_POP_UP_CURRENCY =
      "ad_rewarded_upgrade_pop_up_currency";
  static constexpr std::string_view AD_REWARDED_UPGRADE_POP_UP_CARDS = "ad_rewarded_upgrade_pop_up_cards";
  static constexpr std::string_view AD_REWARDED_RESOURCES = "ad_rewarded_resources";
  static constexpr std::string_view AD_REWARDED_ADDITIONAL_ABILITY = "ad_rewarded_additional_ability";
  static constexpr std::string_view AD_REWARDED_CHEST_GOLD = "ad_rewarded_chest_gold";
};

}  // namespace game
