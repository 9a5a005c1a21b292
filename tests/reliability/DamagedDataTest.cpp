// Whatever a stored or configured value holds, the game starts, says what it ignored, keeps the other
// progress and can be played. The short form spoils many keys at once, the long one each key and each field
// in turn.

#include <fmt/format.h>

#include "engine/storage/ProgressFile.h"
#include "level/run/LevelManager.h"
#include "level/run/SaveBaseLevel.h"
#include "playtest/driver/Driver.h"
#include "playtest/driver/Touches.h"
#include "playtest/driver/Vocabulary.h"
#include "reliability/Damage.h"
#include "reliability/Soak.h"
#include "shell/config/ZorbelGameConfig.h"
#include "shell/save/SaveManager.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using playtest::Driver;
using Keys = std::vector<std::string>;

/// What a player would miss.
const Keys PROGRESS = {"last_completed_level",
                       "RankLevel",
                       "RankPoints",
                       "MoneyCurrencyCount",
                       "GoldCurrencyCount",
                       "RewardTicketCurrencyCount",
                       "CardsSavedInfos",
                       "UpgradeCardsSavedInfo",
                       "TowersSavedInfo",
                       "TowersSkillsSavedInfo",
                       "UnlockedByPricePlaceIndices"};
/// Of this player: only their presence counts, or they are written before they are read.
const Keys NEVER_READ = {"is_first_loading", "CurrentRandomLevelPathList", "RankPointCurrencyCount",
                         "UnlockedVehicleUnits"};

/// Read only where this tour does not go: at a level started afresh, and at an upgrade the player cannot
/// afford.
const Keys READ_ELSEWHERE = {"last_started_level", "upgrade_cards_pop_up_cards_last_time",
                             "upgrade_cards_pop_up_currency_last_time"};

bool IsAmong(const Keys& keys, const std::string& key) { return std::ranges::count(keys, key) > 0; }

StoredValues Saved(std::string_view save) {
  Driver game;
  game.Load(save);
  return ProgressFile(game.Options().dataFolder).Load();
}

std::string TextOf(const StoredValue& value) {
  return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

bool Holds(Driver& game, std::string_view condition) {
  playtest::Words words(condition);
  return playtest::Check(game, words).holds;
}

/// Taps the first of the targets that can be touched, if any.
void TapAny(Driver& game, const Keys& targets) {
  const auto target = std::ranges::find_if(targets, playtest::CanTouch);
  if (target != targets.end()) playtest::Tap(game, *target);
  game.Wait(0.6f);
}

void PressOnUntil(Driver& game, const Keys& targets, std::string_view condition) {
  for (int tries = 0; tries < 60 && !Holds(game, condition); tries++) TapAny(game, targets);
  game.Run(fmt::format("expect {}", condition));
}

void Launch(Driver& game) {
  game.Run("advert complete \n start \n until 10 not scene SplashScene \n wait 1");
}

/// Fights one wave, and is spared the others. Spoiled numbers may make the wave too strong: a defeat will do.
void PlayALevel(Driver& game) {
  PressOnUntil(game, {"Continue", "Close", "Play"}, "scene SampleScene");
  PressOnUntil(game, {"StartWave"}, "event chunkStarted");
  const auto isOver = [] {
    return !LevelManager::RunningLevel() || LevelManager::RunningLevel()->IsLevelEnded();
  };
  game.WaitUntil(IsSoak() ? 12 : 3, isOver);
  for (int tries = 0; tries < 60 && !isOver(); tries++)
    game.Run("wave start \n wait 0.2 \n wave skip \n wait 0.2");
  PressOnUntil(game, {"AddMoney", "AddPoints", "Continue", "NoThanks", "Close"}, "scene SquadScene");
}

void TourTheMenu(Driver& game) {
  game.Wait(1);
  PressOnUntil(game, {"GiveUp", "Close"}, "touchable ShopButton");
  for (const char* target :
       {"Tasks", "Close", "TowersButton", "Upgrade", "FirstSkill", "Close", "SquadButton", "Squad/a",
        "a/Info", "Cost/Upgrade", "Frame/Close", "ShopButton", "Regular/Buttons/Buy"}) {
    TapAny(game, {target});
  }
  PressOnUntil(game, {"Claim", "Skip", "Backdrop"}, "not window OpenPackage");
}

void ExpectProgressKept(const StoredValues& kept, const Keys& except) {
  for (const std::string& key : PROGRESS) {
    if (IsAmong(except, key) || !kept.contains(key)) continue;
    EXPECT_EQ(Store::Find(key), kept.at(key)) << key;
  }
}

/// The progress as the game holds it once it has started from that save.
StoredValues ProgressAfterLaunch(std::string_view save) {
  Driver game;
  game.Load(save);
  Launch(game);
  StoredValues progress;
  for (const std::string& key : PROGRESS) {
    if (const auto value = Store::Find(key)) progress[key] = *value;
  }
  return progress;
}

/// Keys with the damage that each is to suffer in one launch.
using Case = std::map<std::string, Damage>;

std::vector<Case> CasesFor(const Keys& keys, const StoredValues& sound) {
  std::vector<Case> cases;
  for (const std::string& key : keys) {
    std::vector<Damage> damages = DamagesToAllOf(sound.at(key));
    if (keys.size() == 1) std::ranges::move(DamagesToFieldsOf(sound.at(key)), std::back_inserter(damages));
    cases.resize(damages.size());
    for (std::size_t i = 0; i < damages.size(); i++) cases[i].emplace(key, damages[i]);
  }
  return cases;
}

void ExpectToSurvive(const Case& spoiled, const std::function<void(Driver&)>& play) {
  const auto& [key, damage] = *spoiled.begin();
  // Printed, so that a crash names its case too.
  fmt::print("case: {}{}: {}\n", key, spoiled.size() > 1 ? " and others" : "", damage.name);
  std::fflush(stdout);
  Driver game;
  try {
    play(game);
    game.Finish();
  } catch (const std::exception& problem) {
    ADD_FAILURE() << damage.name << ": " << problem.what();
    if (game.IsRunning()) game.Run("ui");
  }
}

void ExpectBlatantDamageReported(const Driver& game, const Case& spoiled) {
  for (const auto& [key, damage] : spoiled) {
    if (!damage.isBlatant || IsAmong(NEVER_READ, key) || IsAmong(READ_ELSEWHERE, key)) continue;
    EXPECT_TRUE(game.HasLogged(fmt::format("'{}'", key))) << key << " held " << damage.name << " unremarked";
  }
}

std::vector<Keys> EachAlone(const Keys& keys) {
  std::vector<Keys> groups;
  for (const std::string& key : keys) groups.push_back({key});
  return groups;
}

std::string NameOfGroup(const ::testing::TestParamInfo<Keys>& group) {
  std::string name = group.param.front() + (group.param.size() > 1 ? "AndOthers" : "");
  std::ranges::replace_if(
      name, [](unsigned char letter) { return !std::isalnum(letter); }, '_');
  return name;
}

class DamagedStoreTest : public ::testing::TestWithParam<Keys> {};

TEST_P(DamagedStoreTest, TheGameSaysSoKeepsTheRestAndPlays) {
  const StoredValues sound = Saved("in_battle"), progress = ProgressAfterLaunch("in_battle");
  for (const Case& spoiled : CasesFor(GetParam(), sound)) {
    ExpectToSurvive(spoiled, [&](Driver& game) {
      StoredChanges changes(sound.begin(), sound.end());
      for (const auto& [key, damage] : spoiled) changes[key] = damage.value;
      ProgressFile(game.Options().dataFolder).Commit(changes);
      Launch(game);
      ExpectProgressKept(progress, GetParam());
      PlayALevel(game);
      TourTheMenu(game);
      if (spoiled.size() == 1) ExpectBlatantDamageReported(game, spoiled);
    });
  }
}

std::vector<Keys> StoredKeys() {
  Keys keys;
  for (const auto& [key, value] : Saved("in_battle")) keys.push_back(key);
  if (IsSoak()) return EachAlone(keys);
  std::erase_if(
      keys, [](const std::string& key) { return key.ends_with("CurrencyCount") || key == PROGRESS.front(); });
  return {keys};
}

INSTANTIATE_TEST_SUITE_P(Reliability, DamagedStoreTest, ::testing::ValuesIn(StoredKeys()), NameOfGroup);

class DamagedConfigurationTest : public ::testing::TestWithParam<Keys> {
 protected:
  /// All that the game refuses leave it as it is shipped, so the first of them stands for the rest.
  static std::vector<Case> DistinctCases() {
    Driver game;
    game.Start("BareShell");
    ZorbelGameConfig config = ZorbelDefaultConfig::DefaultConfig();
    StoredValues shipped;
    for (const ConfigKey& key : ConfigKey::All()) shipped[std::string(key.name)] = key.TextIn(config);

    const auto isTaken = [&](const auto& entry) {
      const std::string text = TextOf(entry.second.value);
      return text != TextOf(shipped.at(entry.first)) && !ConfigKey::Find(entry.first)->TrySet(config, text);
    };
    std::vector<Case> cases = CasesFor(GetParam(), shipped);
    const auto changesNothing = [&](const Case& spoiled) { return std::ranges::none_of(spoiled, isTaken); };
    cases.erase(std::remove_if(cases.begin() + 1, cases.end(), changesNothing), cases.end());
    return cases;
  }
};

TEST_P(DamagedConfigurationTest, TheGameSaysSoKeepsAllProgressAndPlays) {
  const StoredValues progress = ProgressAfterLaunch("midgame");
  for (const Case& spoiled : DistinctCases()) {
    ExpectToSurvive(spoiled, [&](Driver& game) {
      game.Load("midgame");
      for (const auto& [key, damage] : spoiled) {
        // The overrides are a JSON file, which only UTF-8 can be.
        game.Run(fmt::format("config {} {}", key, ReplaceAll(TextOf(damage.value), "\xff\xfe", "é")));
      }
      Launch(game);
      ExpectProgressKept(progress, {});
      ExpectBlatantDamageReported(game, spoiled);
      PlayALevel(game);
      TourTheMenu(game);
    });
  }
}

std::vector<Keys> ConfigurationKeys() {
  Keys keys;
  for (const ConfigKey& key : ConfigKey::All()) keys.emplace_back(key.name);
  return IsSoak() ? EachAlone(keys) : std::vector<Keys>{keys};
}

INSTANTIATE_TEST_SUITE_P(Reliability, DamagedConfigurationTest, ::testing::ValuesIn(ConfigurationKeys()),
                         NameOfGroup);

}  // namespace
}  // namespace game
