/*
 * Loads the shipped configuration, keeps the live copy that overrides change, and defines for each
 * key how its text is checked and stored. The key table ties a remote name to the field of the
 * same name, with bounds for a number or a record type for JSON. Shipped YAML and publisher
 * overrides both go through that table, and a value reaches its field only after it has passed.
 * The live record starts as a copy of the shipped one, so the shipped values must load first.
 */
#include "shell/config/ZorbelGameConfig.h"

#include <limits>

#include "foundation/storage/QuorJson.h"
#include "level/data/LevelConfig.h"
#include "menu/data/MenuConfig.h"
#include "menu/data/PackageObjectInfo.h"
#include "meta/tasks/TaskRecords.h"
#include "shell/cards/UpgradeTables.h"
#include "shell/config/ConfigRecords.h"
#include "shell/data/Checks.h"

namespace game {
namespace {

using Kind = ConfigKey::Kind;

constexpr std::string_view PLAIN_VALUES_FILE = "values";

// Without explicit bounds a number must lie within 0 and PLAUSIBLE_LIMIT, so a key that may be
// negative has to pass its own minimum.
ConfigKey Number(std::string_view name, Kind kind, double min = 0, double max = PLAUSIBLE_LIMIT) {
  return {.name = name, .kind = kind, .min = min, .max = max};
}

// The bounds span the whole int range, so no whole number is refused for a switch; the reader
// decides what counts as on.
ConfigKey Switch(std::string_view name) {
  return Number(name, Kind::Bool, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

// Keeps the type only as two functions, one for its description and one that makes an empty
// record. Keys of different record types can therefore share one list.
template <class T>
ConfigKey Json(std::string_view name) {
  return {
      .name = name, .kind = Kind::Json, .classType = &TypeOf<T>, .makeRecord = []() -> std::shared_ptr<void> {
        return std::make_shared<T>();
      }};
}

template <class T, class Config>
auto& FieldOf(Config& config, std::string_view name) {
  using Field = std::conditional_t<std::is_const_v<Config>, const T, T>;
  // The cast is not checked, so `T` must be the declared type of the field: int for Bool and Int,
  // float for Float, std::string for Json. The name must be a field listed in the record, as the
  // look-up result is used without a test.
  return *static_cast<Field*>(TypeOf<ZorbelGameConfig>().FindField(name)->In(&config));
}

template <class T>
std::optional<std::string> TrySetNumber(const ConfigKey& key, ZorbelGameConfig& config,
                                        std::optional<T> number) {
  if (!number) return key.kind == Kind::Float ? "it is not a number" : "it is not a whole number";
  // Written as a negated "within" so that a NaN, which fails both comparisons, is refused too. For
  // `main_base_hp_multiplayer`, 1500 is refused because its maximum is 1000.
  if (!(*number >= key.min && *number <= key.max))
    return fmt::format("it is not within {} and {}", key.min, key.max);
  FieldOf<T>(config, key.name) = *number;
  return std::nullopt;
}

std::optional<std::string> TrySetJson(const ConfigKey& key, ZorbelGameConfig& config, std::string_view json) {
  // An empty text skips the check and clears the key, which then counts as having no value.
  if (!json.empty()) {
    // The record serves only as a trial reading and is dropped afterwards; what gets stored is the
    // text.
    const std::shared_ptr<void> record = key.makeRecord();
    std::string problem = ReadChecked(json, key.classType(), record.get());
    if (!problem.empty()) return problem;
  }
  FieldOf<std::string>(config, key.name) = json;
  return std::nullopt;
}

/// Drops the entries that name no level, and orders the rest by path.
void SortAndFixLevelRemoteInfo(ZorbelGameConfig& config) {
  // Leaves a key without a value empty instead of turning it into the JSON of an empty list.
  if (config.level_remote_infos.empty()) return;
  auto infos = QuorJson::GetFromJson<std::vector<LevelRemoteInfo>>(config.level_remote_infos);
  std::erase_if(infos, [](const LevelRemoteInfo& info) { return info.levelPath.empty(); });
  // Being stable, the sort keeps entries with the same path in the order in which they were
  // written.
  std::ranges::stable_sort(infos, {}, &LevelRemoteInfo::levelPath);
  config.level_remote_infos = QuorJson::ToJson(infos);
}

void SetShipped(ZorbelGameConfig& config, std::string_view name, const DataNode& data) {
  const ConfigKey* key = ConfigKey::Find(name);
  // `Fail` ends the load with an exception, so `key` is not null from here on.
  if (!key) data.Fail(fmt::format("there is no configuration key '{}'", name));
  // Shipped records are typed YAML. They are read into the record, checked, and written back as
  // JSON, so that the field has the same form as an override would give it.
  if (key->kind == Kind::Json) {
    const std::shared_ptr<void> record = key->makeRecord();
    Content::Read(data, key->classType(), record.get());
    if (const std::string problem = FirstProblemIn(key->classType(), record.get()); !problem.empty())
      data.Fail(problem);
    FieldOf<std::string>(config, name) = QuorJson::ToJson(key->classType(), record.get());
  } else if (const auto problem = key->TrySet(config, data.Text())) {
    data.Fail(*problem);
  }
}

// A file named `values` holds many plain keys, while another file is named after its key and holds
// that one value. So `tower_upgrades.yaml` would fill `tower_upgrades`.
struct ShippedConfig : ZorbelGameConfig {
  ShippedConfig() {
    for (const std::string& file : Content::List("config")) {
      const DataNode& data = Content::Data(fmt::format("config/{}.yaml", file));
      if (file == PLAIN_VALUES_FILE) {
        for (const auto& [name, value] : data.Entries()) SetShipped(*this, name, value);
      } else {
        SetShipped(*this, file, data);
      }
    }
    // Runs after the loop, so it does not matter in which order the files are listed.
    SortAndFixLevelRemoteInfo(*this);
  }
};

// Copies the shipped record when it is constructed. Overrides then change only this copy, and
// `DefaultConfig()` still gives the shipped values.
struct LiveConfig : ZorbelGameConfig {
  LiveConfig() : ZorbelGameConfig(ZorbelDefaultConfig::DefaultConfig()) {}
};

Global<ShippedConfig> shipped;
Global<LiveConfig> live;

// Asking for the shipped record is the whole check: loading it throws on a bad file, so the
// validator is not needed.
const ContentCheck CONFIG_LOADS("configuration", [](Validator&) { ZorbelDefaultConfig::DefaultConfig(); });

}  // namespace

// A new setting needs a field, an entry in STEELHOLD_RECORD and a line here, all with the same
// name, and a kind that fits the field's type. The list is built once and then stays put, which is
// why `Find` may hand out pointers into it.
const std::vector<ConfigKey>& ConfigKey::All() {
  static const std::vector<ConfigKey> KEYS = {
      Json<LevelPathList>("pregenerated_levels"),
      Json<LevelPathList>("pregenerated_random_levels"),
      Switch("is_need_calculate_vip_chest_drop"),
      Number("main_base_hp_multiplayer", Kind::Float, 0.01, 1000),
      Json<std::vector<LevelRemoteInfo>>("level_remote_infos"),
      Number("respawn_delay", Kind::Float, 0, 600),
      Switch("is_show_reward_button_with_delay"),
      Number("show_reward_button_delay", Kind::Float),
      Switch("is_end_level_reward_shown"),
      Json<OrderedMap<PackageType, PackageObjectInfo>>("shop_packages_infos"),
      Json<OrderedMap<CharacterType, int>>("locked_character_by_rank"),
      Json<std::vector<PlaceUnlockSettings>>("locked_places_settings"),
      Json<OrderedMap<CharacterType, CardsUpgradesDictionary>>("cards_upgrades_by_type"),
      Json<std::vector<CardsSprayingModel>>("cards_spraying_by_type"),
      Number("money_by_squad_screen_ads", Kind::Int),
      Json<OrderedMap<int, int>>("ads_rank_points_by_level"),
      Json<LevelGoldChestsSettings>("level_gold_chests_settings"),
      Switch("should_change_resources_on_spawned_chests"),
      Json<std::vector<EnemyStatsCoefficient>>("default_enemy_stats_coefficient_by_watched_chests"),
      Json<DynamicCoefficients>("dynamic_enemy_stats_coefficients"),
      Json<OrderedMap<int, EnemyStatsCoefficient>>("level_additional_enemy_stats_coefficient"),
      Number("added_money_percent_on_end_screen", Kind::Float, 0, 1000),
      Json<std::vector<TowerUpgrades>>("tower_upgrades"),
      Number("min_rank_for_ability", Kind::Int),
      Json<UpgradePopUpButtonsInfo>("upgrade_pop_up_buttons_info"),
      Number("tower_upgrade_available_level", Kind::Int, -PLAUSIBLE_LIMIT),
      Json<AutoRushModeInfo>("auto_rush_mode_info"),
      Switch("is_decreasing_wave_after_lose"),
      Switch("is_tasks_enabled"),
      Json<std::vector<TaskGroupInfo>>("task_groups_infos"),
      Json<DailyRewardPanelInfo>("give_free_reward_ticket_info"),
      Number("show_leave_level_warning_until_wave", Kind::Int, -PLAUSIBLE_LIMIT),
      Json<StarterPackRewardInfo>("starter_pack_reward_info"),
      Json<PackageBoostSettings>("package_boost_settings"),
      Json<std::vector<BuyCurrencyViaIapSetting>>("buy_reward_tickets_settings"),
      Json<std::vector<BuyCurrencyViaIapSetting>>("buy_money_via_iap_settings"),
      Json<std::vector<BuyCurrencyViaIapSetting>>("buy_gold_via_iap_settings"),
      Switch("is_buy_x10_package_available"),
      Json<ReviveForGoldSettings>("revive_for_gold_settings"),
      Switch("is_show_preview_button"),
  };
  return KEYS;
}

const ConfigKey* ConfigKey::Find(std::string_view name) {
  const auto found = std::ranges::find(All(), name, &ConfigKey::name);
  return found == All().end() ? nullptr : &*found;
}

std::string ConfigKey::TextIn(const ZorbelGameConfig& config) const {
  if (kind == Kind::Json) return FieldOf<std::string>(config, name);
  if (kind == Kind::Float) return NumberText(FieldOf<float>(config, name));
  // Bool and Int are both int fields, so a switch comes out as its number.
  return std::to_string(FieldOf<int>(config, name));
}

// The parser picks the type that is stored: float for Float, int for Int and Bool. Spaces around a
// number are trimmed, while a JSON text is kept as it came.
std::optional<std::string> ConfigKey::TrySet(ZorbelGameConfig& config, std::string_view text) const {
  if (kind == Kind::Json) return TrySetJson(*this, config, text);
  if (kind == Kind::Float) return TrySetNumber(*this, config, ParseFloat(Trim(text)));
  return TrySetNumber(*this, config, ParseInt(Trim(text)));
}

ZorbelGameConfig& ZorbelDefaultConfig::Config() { return *live; }

const ZorbelGameConfig& ZorbelDefaultConfig::DefaultConfig() { return *shipped; }

void ZorbelDefaultConfig::ApplyOverrides(const OrderedMap<std::string, std::string>& overrides) {
  // Entries are applied one by one: a refused one does not undo those before it or stop those
  // after it.
  for (const auto& [name, text] : overrides) {
    const ConfigKey* key = ConfigKey::Find(name);
    // Both branches become an optional text, which is empty only when the value was accepted.
    const auto problem = key ? key->TrySet(Config(), text) : "the game has no such key";
    if (problem) LogWarning("The override of the configuration key '{}' is ignored: {}", name, *problem);
  }
}

}  // namespace game
