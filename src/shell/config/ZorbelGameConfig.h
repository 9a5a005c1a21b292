#pragma once

#include "foundation/Prelude.h"

namespace game {

/// The game's balancing as the publisher delivers it: one flat record whose fields are named like the
/// remote keys. A switch is on only when it is 1, and a text holds JSON. Read it through `AbTestController`.
struct ZorbelGameConfig {
  std::string pregenerated_levels;
  std::string pregenerated_random_levels;
  int is_need_calculate_vip_chest_drop = 0;
  float main_base_hp_multiplayer = 0;
  std::string level_remote_infos;
  float respawn_delay = 0;
  int is_show_reward_button_with_delay = 0;
  float show_reward_button_delay = 0;
  int is_end_level_reward_shown = 0;
  std::string shop_packages_infos;
  std::string locked_character_by_rank;
  std::string locked_places_settings;
  std::string cards_upgrades_by_type;
  std::string cards_spraying_by_type;
  int money_by_squad_screen_ads = 0;
  std::string ads_rank_points_by_level;
  std::string level_gold_chests_settings;
  int should_change_resources_on_spawned_chests = 0;
  std::string default_enemy_stats_coefficient_by_watched_chests;
  std::string dynamic_enemy_stats_coefficients;
  std::string level_additional_enemy_stats_coefficient;
  float added_money_percent_on_end_screen = 0;
  std::string tower_upgrades;
  int min_rank_for_ability = 0;
  std::string upgrade_pop_up_buttons_info;
  int tower_upgrade_available_level = 0;
  std::string auto_rush_mode_info;
  int is_decreasing_wave_after_lose = 0;
  int is_tasks_enabled = 0;
  std::string task_groups_infos;
  std::string give_free_reward_ticket_info;
  int show_leave_level_warning_until_wave = 0;
  std::string starter_pack_reward_info;
  std::string package_boost_settings;
  std::string buy_reward_tickets_settings;
  std::string buy_money_via_iap_settings;
  std::string buy_gold_via_iap_settings;
  int is_buy_x10_package_available = 0;
  std::string revive_for_gold_settings;
  int is_show_preview_button = 0;

  STEELHOLD_RECORD(ZorbelGameConfig, pregenerated_levels, pregenerated_random_levels,
                   is_need_calculate_vip_chest_drop, main_base_hp_multiplayer, level_remote_infos,
                   respawn_delay, is_show_reward_button_with_delay, show_reward_button_delay,
                   is_end_level_reward_shown, shop_packages_infos, locked_character_by_rank,
                   locked_places_settings, cards_upgrades_by_type, cards_spraying_by_type,
                   money_by_squad_screen_ads, ads_rank_points_by_level, level_gold_chests_settings,
                   should_change_resources_on_spawned_chests,
                   default_enemy_stats_coefficient_by_watched_chests, dynamic_enemy_stats_coefficients,
                   level_additional_enemy_stats_coefficient, added_money_percent_on_end_screen,
                   tower_upgrades, min_rank_for_ability, upgrade_pop_up_buttons_info,
                   tower_upgrade_available_level, auto_rush_mode_info, is_decreasing_wave_after_lose,
                   is_tasks_enabled, task_groups_infos, give_free_reward_ticket_info,
                   show_leave_level_warning_until_wave, starter_pack_reward_info, package_boost_settings,
                   buy_reward_tickets_settings, buy_money_via_iap_settings, buy_gold_via_iap_settings,
                   is_buy_x10_package_available, revive_for_gold_settings, is_show_preview_button)
};

/// One field of `ZorbelGameConfig`, for code that treats them all alike.
struct ConfigKey {
  enum class Kind { Bool, Int, Float, Json };

  /// In the record's order.
  static const std::vector<ConfigKey>& All();
  /// Null when there is no such key.
  static const ConfigKey* Find(std::string_view name);

  std::string TextIn(const ZorbelGameConfig& config) const;
  /// Stores the value if it parses and validates. Otherwise nothing changes, and the result says why.
  [[nodiscard]] std::optional<std::string> TrySet(ZorbelGameConfig& config, std::string_view text) const;

  std::string_view name;
  Kind kind = Kind::Bool;
  // The bounds of a number.
  double min = 0;
  double max = 0;
  // The record that a JSON text holds, and a way to make an empty one.
  const TypeInfo& (*classType)() = nullptr;
  std::shared_ptr<void> (*makeRecord)() = nullptr;
};

/// Holds the configuration for one run of the game. The shipped values are typed YAML in content/config/,
/// read on first use; a file that is wrong throws a `ContentError`.
class ZorbelDefaultConfig {
 public:
  /// The live record: the shipped values and, once the publisher is ready, its overrides.
  static ZorbelGameConfig& Config();
  static const ZorbelGameConfig& DefaultConfig();

  /// An unknown key or a bad value is logged by its key, and the live value stays.
  static void ApplyOverrides(const OrderedMap<std::string, std::string>& overrides);
};

}  // namespace game
