/*
 * Exercises the game's settings on their way from raw text to typed values: shipped YAML gives the
 * defaults, overrides by key are laid over them, and tables for cards, upgrades and ranks are
 * looked up by level. Tests write their content before the first read that needs it, then check it
 * through the typed accessors. Trouble surfaces in two ways that must stay apart: a bad override
 * leaves a warning and the shipped value, while bad shipped content throws ContentError. Taking
 * the warnings also empties their list, so each case can count its own.
 */
#include "menu/data/MenuConfig.h"
#include "menu/data/PackageObjectInfo.h"
#include "shell/ShellTest.h"
#include "shell/cards/UpgradeTables.h"
#include "shell/config/AbTestController.h"
#include "shell/config/ConfigRecords.h"
#include "shell/config/ZorbelGameConfig.h"
#include "shell/data/CharacterUpgrades.h"
#include "shell/data/RanksCommonData.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using ConfigurationTest = ShellTest;
using Parameter = CharacterParameterType;

TEST_F(ConfigurationTest, EveryKeyHasAFieldAndAcceptsItsOwnShippedValue) {
  // Equal counts catch a field added to ZorbelGameConfig without a key, or a key left behind
  // without its field.
  EXPECT_EQ(ConfigKey::All().size(), TypeOf<ZorbelGameConfig>().fields.size());
  for (const ConfigKey& key : ConfigKey::All()) {
    // The shipped value is written out as text and parsed back by the same key. TrySet returns
    // nullopt when it accepts, so a default that breaks its own key's checks fails here under that
    // key's name.
    EXPECT_EQ(key.TrySet(ZorbelDefaultConfig::Config(), key.TextIn(ZorbelDefaultConfig::DefaultConfig())),
              std::nullopt)
        << key.name;
  }
}

/// A tower whose second level costs what is put in.
constexpr std::string_view TOWER =
    R"([{{"towerUnitType":1,"upgradeMultipliers":[{{"multiplier":1}},{{"multiplier":2,"cardsCount":3{}}}]}}])";

/// A package whose tables by count of openings begin at the third, with the exact tables put in.
constexpr std::string_view PACKAGE =
    R"({{"Regular":{{"priceValue":{{"currencyType":1,"currencyValue":100}},)"
    R"("packageRewardInfoOnConcreteOpening":[{}],"packageRewardInfoByOpensCount":[{{"opensCount":3}}]}}}})";

TEST_F(ConfigurationTest, AGoodOverrideWinsAndABadOneIsReportedByKeyAndLeavesTheShippedValue) {
  // A shipped price of 30 makes the fallback recognisable at the end of the bad cases.
  WriteContent("config/revive_for_gold_settings.yaml", "{isReviveForGold: true, revivePrice: 30}");
  // The cases go from text of the wrong type, through values out of range, to tables that parse
  // but do not hold together. The tower's second level has no price when nothing is put in. The
  // package has an exact table for opening 1 and counted tables from 3, which leaves opening 2
  // with none.
  const std::pair<std::string, std::string> bad[] = {
      {"main_base_hp_multiplayer", "0"},
      {"main_base_hp_multiplayer", "nan"},
      {"respawn_delay", "soon"},
      {"min_rank_for_ability", "1.5"},
      {"revive_for_gold_settings", "{oops"},
      {"revive_for_gold_settings", "[1]"},
      {"revive_for_gold_settings", R"({"revivePrice":-5})"},
      {"package_boost_settings", R"({"isBoostAvailable":true,"boostMultiplayer":0})"},
      {"locked_character_by_rank", "{99:1}"},
      {"pregenerated_levels", R"({"levels":[{"path":"levels/Nowhere"}]})"},
      {"tower_upgrades", fmt::format(TOWER, "")},
      {"shop_packages_infos", fmt::format(PACKAGE, R"({"opensCount":1})")},
      {"shop_packages_infos", R"({"Regular":{"priceValue":{"currencyType":1,"currencyValue":100}}})"},
      {"locked_places_settings", R"([{"neededRank":1},{"neededRank":99999999}])"},
      {"no_such_key", "1"}};
  for (const auto& [name, text] : bad) {
    SCOPED_TRACE(fmt::format("{} {}", name, text));
    ZorbelDefaultConfig::ApplyOverrides({{name, text}});
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr(name)));
    // An unknown key has no field to compare, so for it the warning is the whole check.
    if (const ConfigKey* key = ConfigKey::Find(name)) {
      EXPECT_EQ(key->TextIn(ZorbelDefaultConfig::Config()),
                key->TextIn(ZorbelDefaultConfig::DefaultConfig()));
    }
  }
  EXPECT_EQ(AbTestController::ReviveForGoldSettings().revivePrice, 30);

  // These mirror the bad cases with the smallest repair: the tower level gains a price, and exact
  // tables for openings 2 and 1 close the gap before 3, in either order.
  ZorbelDefaultConfig::ApplyOverrides(
      {{"revive_for_gold_settings", R"({"revivePrice":5})"},
       {"respawn_delay", "2.5"},
       {"is_end_level_reward_shown", "2"},
       {"tower_upgrades", fmt::format(TOWER, R"(,"price":{"currencyType":1,"currencyValue":150})")},
       {"shop_packages_infos", fmt::format(PACKAGE, R"({"opensCount":2},{"opensCount":1})")},
       // Ranks go on past the table's last.
       {"locked_places_settings", R"([{"neededRank":1},{"neededRank":40}])"}});
  EXPECT_THAT(TakeWarnings(), IsEmpty());
  EXPECT_EQ(AbTestController::ReviveForGoldSettings().revivePrice, 5);
  EXPECT_EQ(AbTestController::RespawnDelay(), 2.5f);
  // The text 2 is taken without a warning, yet the switch reads as off.
  EXPECT_FALSE(AbTestController::IsEndLevelRewardShown());
  EXPECT_EQ(AbTestController::LockedPlacesSettings().at(1).neededRank, 40);
  EXPECT_EQ(AbTestController::ShopPackagesInfos()
                .ValueOr(PackageType::Regular)
                .packageRewardInfoOnConcreteOpening.size(),
            2);
}

// The file name is a misspelt key. Nothing fails when it is written; the error comes once the
// defaults are read.
TEST_F(ConfigurationTest, AShippedFileThatNamesNoKeyIsAContentError) {
  WriteContent("config/respwan_delay.yaml", "3");
  EXPECT_THROW(ZorbelDefaultConfig::DefaultConfig(), ContentError);
}

TEST_F(ConfigurationTest, ACardLevelInheritsParametersFromBelowEvenAcrossAGap) {
  WriteContent("config/cards_upgrades_by_type.yaml", R"(
    Soldier:
      cardUpgradesByLevel:
        1: {upgradedParameterInfos: [{Health: 50}, {Damage: 10}]}
        2: {price: 100, upgradedParameterInfos: [{Damage: 12}]}
        4: {price: 300, upgradedParameterInfos: [{Damage: 20}]})");
  constexpr CharacterType SOLDIER = CharacterType::Soldier;
  const auto valuesAt = [](CharacterType kind, int level) {
    std::vector<float> values;
    for (const auto& info :
         CardsUpgradeSequence::GetUpgradeSettingsByLevel(kind, level).upgradedParametersInfos.infos)
      values.push_back(info.GetResultValue());
    return values;
  };

  // Level 2 lists only Damage, so Health 50 comes from level 1. Level 3 is missing, and this
  // lookup of a single parameter does not cross the gap: it answers -1 at level 4.
  EXPECT_EQ(CardsUpgradeSequence::GetUnitParameterByLevel(SOLDIER, Parameter::Health, 2), 50);
  EXPECT_EQ(CardsUpgradeSequence::GetUnitParameterByLevel(SOLDIER, Parameter::Health, 4), -1);
  // The difference looks one level up: 12 - 10 = 2 from level 1. Level 4 is the last, so there is
  // nothing to gain and the answer is 0.
  EXPECT_EQ(CardsUpgradeSequence::GetParameterSubtractionByUpgrade(SOLDIER, Parameter::Damage, 1), 2);
  EXPECT_EQ(CardsUpgradeSequence::GetParameterSubtractionByUpgrade(SOLDIER, Parameter::Damage, 4), 0);
  // A level past the end is held to the last one defined, here 4.
  EXPECT_EQ(CardsUpgradeSequence::GetCardInfoUpgrade(SOLDIER, 99).upgradeLevel, 4);
  // A level's own values come first and the inherited ones follow. Unlike the single lookup, the
  // merged settings carry Health 50 over the missing level 3. A kind with no entry gives an empty
  // list.
  EXPECT_THAT(valuesAt(SOLDIER, 2), ElementsAre(12, 50));
  EXPECT_THAT(valuesAt(SOLDIER, 99), ElementsAre(20, 50));
  EXPECT_THAT(valuesAt(CharacterType::Tank, 1), IsEmpty());
}

TEST_F(ConfigurationTest, KindUpgradesPastTheListScaleTheLastOneOnce) {
  WriteContent("settings/Upgrades.yaml", R"(
    type: CharacterUpgrades
    upgradesSettingsByCharacterType:
      Soldier: {upgrades: [{upgradedParametersInfos: [{Damage: 12.5}], price: [{Money: 100}]}]})");
  const auto& upgrades = *Content::LoadAsset<CharacterUpgrades>("Upgrades");
  // The list holds one upgrade, so level 12 is far past its end. The raise is applied a single
  // time, from 100 to 105, and does not compound with each level.
  const UpgradeSettings beyond =
      upgrades.GetCharacterUpgradeByLevelNumber(CharacterType::Soldier, 12).value();
  EXPECT_EQ(beyond.upgradedParametersInfos.infos.at(0).newDamage, 13);
  EXPECT_THAT(beyond.price, ElementsAre(CurrencyValue{CurrencyType::Money, 105}));
  // With nothing bought yet, the next upgrade is the first in the list at its unscaled price. A
  // kind without an entry has no next upgrade.
  EXPECT_EQ(upgrades.GetNextUpgradeByCharacter(CharacterType::Soldier)->price.at(0).currencyValue, 100);
  EXPECT_FALSE(upgrades.GetNextUpgradeByCharacter(CharacterType::Sniper));
}

TEST_F(ConfigurationTest, ARankThatNeedsNoPointsIsRejectedOnLoad) {
  WriteContent("settings/FreeRanks.yaml",
               "{type: RanksCommonData, rankInfos: {1: {pointsNeeded: 0, rankKey: rank_recruit, mainSprite: "
               "rank_1, fieldSprite: rank_1}}}");
  // ThrowsMessage needs something to call, hence the lambda. The message has to name the field, so
  // that whoever edits the content can find it.
  EXPECT_THAT([] { Content::LoadAsset<RanksCommonData>("FreeRanks"); },
              ::testing::ThrowsMessage<ContentError>(::testing::HasSubstr("pointsNeeded")));
}

}  // namespace
}  // namespace game
