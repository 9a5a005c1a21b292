/*
 * Holds the fixed strings that analytics reports are built from, split into event names with their
 * values and the places a change is reported from. AnalyticsManager puts the movement values and a
 * place into the JSON of a resource movement event. The constants are implicitly inline and view
 * string literals, so the header can be included widely and the views stay valid for the whole
 * run.
 */
#pragma once

#include <string_view>

namespace game {

/// The names of analytics events, and the values that go with them.
class AnalyticKeys {
 public:
  static constexpr std::string_view UPGRADE_CHARACTER = "upgrade_character";
  static constexpr std::string_view PLAYER_DIE = "player_die";
  static constexpr std::string_view BANDIT_AMBUSH = "bandit_ambush";
  // This text is also the tail of the next two, so telling the three chest events apart takes a
  // whole match, not a search within the name.
  static constexpr std::string_view CHEST_OPENED = "chest_opened";
  static constexpr std::string_view REWARDED_CHEST_OPENED = "rewarded_chest_opened";
  static constexpr std::string_view VIP_CHEST_OPENED = "vip_chest_opened";
  static constexpr std::string_view UPGRADE_BUILDING = "upgrade_building";
  static constexpr std::string_view DEFENCE_OBSTACLE_BUILT = "defence_obstacle_built";
  static constexpr std::string_view ENEMY_ZONE = "enemy_zone";
  static constexpr std::string_view BASE = "base";
  // Not the same event as CHOOSE_ABILITY below, whose text has the two words the other way round.
  static constexpr std::string_view ABILITY_CHOOSE = "ability_choose";
  static constexpr std::string_view DEFENCE_UNIT_CHOOSE = "defence_unit_choose";
  static constexpr std::string_view MONEY = "money";
  static constexpr std::string_view ADS = "ads";
  static constexpr std::string_view FREE = "free";
  static constexpr std::string_view VEHICLE_UNIT_SPAWNED = "vehicle_unit_spawned";
  static constexpr std::string_view VEHICLE_UNIT_USED = "vehicle_unit_used";
  static constexpr std::string_view PACKAGE_GET = "package_get";
  static constexpr std::string_view SQUAD_UPGRADE = "squad_upgrade";
  static constexpr std::string_view TOWER_UPGRADE = "tower_upgrade";
  static constexpr std::string_view CHOOSE_ABILITY = "choose_ability";
  static constexpr std::string_view MERGE_SQUAD = "merge_squad";
  // The event name; the two constants after it are values for its movement field, picked by
  // whether the change is an income.
  static constexpr std::string_view RESOURCE_MOVEMENT = "resource_movement";
  static constexpr std::string_view RESOURCE_MOVEMENT_INCOME = "income";
  static constexpr std::string_view RESOURCE_MOVEMENT_OUTCOME = "outcome";
  static constexpr std::string_view META_TUTORIAL = "meta_tutorial";
  // The four tutorial values leave out the suffix of their constants, so this one has the same
  // text as the place BUY_PACKAGE.
  static constexpr std::string_view BUY_PACKAGE_TUTORIAL = "buy_package";
  static constexpr std::string_view EQUIP_CARD_TUTORIAL = "equip_card";
  static constexpr std::string_view UPGRADE_CARD_TUTORIAL = "upgrade_card";
  static constexpr std::string_view PLAY_GAME_TUTORIAL = "play_game";
  static constexpr std::string_view REMOVE_WAVE_CURRENCY = "remove_wave_currency";
};

/// The places that a change of currency or cards is reported from.
class AnalyticPlacesKeys {
 public:
  // The text has no leading underscore, so code that appends it to a name must add its own
  // separator.
  static constexpr std::string_view PACKAGE_OPENED_POSTFIX = "package_opened";
  static constexpr std::string_view SQUAD_WINDOW = "squad_window";
  static constexpr std::string_view MERGE_WINDOW = "merge_window";
  static constexpr std::string_view SALVAGE_WINDOW = "salvage_window";
  // Equal in text to the event of the same name in AnalyticKeys, as is TOWER_UPGRADE below; only
  // the field it is sent in tells them apart.
  static constexpr std::string_view SQUAD_UPGRADE = "squad_upgrade";
  static constexpr std::string_view BUY_PACKAGE = "buy_package";
  static constexpr std::string_view BUY_SQUAD_PLACE = "buy_squad_place";
  // Also the beginning of LEVEL_ADS, so places need comparing as a whole.
  static constexpr std::string_view LEVEL = "level";
  static constexpr std::string_view LEVEL_ADS = "level_ads";
  static constexpr std::string_view LOSE_WINDOW = "lose_window";
  static constexpr std::string_view WIN_WINDOW = "win_window";
  static constexpr std::string_view TOWER_UPGRADE = "tower_upgrade";
  static constexpr std::string_view REWARD_TICKET_USER = "reward_ticket_user";
  static constexpr std::string_view UPGRADE_INFO_POPUP = "upgrade_info_popup";
  static constexpr std::string_view SHOP_IAP = "shop_iap";
  static constexpr std::string_view DAILY_REWARD = "daily_reward";
  static constexpr std::string_view LEAVE_FROM_LEVEL = "leave_from_level";
  static constexpr std::string_view STARTER_PACK = "starter_pack";
  static constexpr std::string_view PACKAGE_BOOST = "package_boost";
};

}  // namespace game
