/*
 * Checks that towers fight, grow and die as their content and cards say. A parameterised test
 * sends an enemy past each listed type of tower, and others cover aiming, card levels, the content
 * check and the numbers in the upgrade popup. The barrack has its own fixture, because it fights
 * through pooled soldiers whose number, reloads and bonuses must stay right over several lives.
 * Damage is mostly compared as a ratio to unscaled content values, so rebalancing a tower need not
 * break the tests.
 */
#include "battlefield/TowerTest.h"

#include "battlefield/towers/AngledPlayer.h"
#include "battlefield/towers/SoldierBarrackUnit.h"
#include "battlefield/upgrades/DefenceUnitUpgrades.h"
#include "battlefield/upgrades/UpgradeUnitPopup.h"
#include "combat/skills/BaseSkillSettings.h"
#include "level/LevelTest.h"
#include "shell/cards/TowerStorages.h"

namespace game {
namespace {

using enum TowerUnitType;
using ::testing::SizeIs;

// The parameters are the type of tower and the number of stars it is built up to.
class EveryTowerTest : public LevelTest,
                       public ::testing::WithParamInterface<std::tuple<TowerUnitType, int>> {};

TEST_P(EveryTowerTest, KillsAnEnemyThatWalksIntoItsSector) {
  const auto [type, stars] = GetParam();
  StartLevel(fmt::format(R"(
field: [20, 52]
children:
  Start: {{at: [-7, 0, -4]}}
  North: {{lane: [[0, 42], [0, 20], [0, 3]]}}
  Tower: {{extends: places/{}, at: [3.5, 0, 20], place: {{facing: -30}}}})",
                         NameOf(type)));
  UpgradedTowerController& place = *Level().UpgradedDefenceUnits().at(0);
  // Each call pays for one step, so at least one is needed before there is a unit to subscribe to.
  for (int i = 0; i < stars; i++) place.SpawnAllResourcesDebug();
  float dealt = 0;
  place.SpawnedUnit()->OnCausedDamage.Subscribe(listener, [&](BaseUnit&, float damage) { dealt += damage; });

  const Enemy& enemy = LandFirstEnemy();
  RunSeconds(1);
  EXPECT_EQ(dealt, 0) << "it is still out of reach";
  ASSERT_TRUE(RunUntil([&] { return !enemy.IsAlive(); }, 30));
  // The lane runs from z = 42 past the tower at 20 down to 3, so 18 allows the enemy two metres
  // beyond it.
  EXPECT_GT(enemy.Position().z, 18) << "it fell before it had passed the tower";
  // Shows that the tower took part in the kill, since only its own damage is added up.
  EXPECT_GT(dealt, 0);
}

// Nine types at 1 and 4 stars make 18 tests, with names such as MachineGun4.
INSTANTIATE_TEST_SUITE_P(, EveryTowerTest,
                         ::testing::Combine(::testing::Values(MachineGun, WatcherTower, PillBox,
                                                              GrenadeLauncher, HowitzerCannon, FlameThrower,
                                                              DroneGun, TeslaGun, SoldierBarrack),
                                            ::testing::Values(1, 4)),
                         [](const auto& test) {
                           return fmt::format("{}{}", NameOf(std::get<0>(test.param)),
                                              std::get<1>(test.param));
                         });

TEST_F(TowerTest, IgnoresWhatIsBehindItUntilItsSectorWidensAndTurnsItsTurretToAim) {
  auto& tower = dynamic_cast<AngledPlayer&>(*Build(MachineGun).SpawnedUnit());
  // Three aside and four back is 5 m away. The second half of the test shows that this is within
  // range, so before that only the angle can have held the tower's fire.
  const Vec3 behind(3, 0, -4);
  const BasePlayer& enemy = SpawnTarget(SITE + behind);
  RunSeconds(2);
  EXPECT_EQ(enemy.CurrentHealthFactor(), 1);

  tower.ChangeAngle(170, false);
  RunSeconds(2);
  EXPECT_LT(enemy.CurrentHealthFactor(), 1);
  EXPECT_LT(Angle(tower.Object().FindDescendant("Turret")->Forward(), behind), 2);
}

TEST_F(TowerTest, CardLevelScalesDamageAlikeInTheLevelAndInTheMenu) {
  const struct {
    int cardLevel;
    float multiplier;
    bool isLast;
  } cases[] = {{1, 1, false}, {4, 1.5f, false}, {10, 3, true}, {99, 3, true}};
  const auto& source = *Content::LoadTemplate<UpgradedTowerController>("places/GrenadeLauncher");
  const DefenceUnitUpgrades& upgrades = source.DefenceUnitUpgrades();
  // The damage at two stars before cards, which is the base for both the built tower and the menu.
  const float grenade = upgrades.GetStarParametersFromPrefab(2).At(CharacterParameterType::Damage);

  for (const auto& [cardLevel, multiplier, isLast] : cases) {
    SCOPED_TRACE(cardLevel);
    TowerCardsStorage::ChangeUpgradeLevel(GrenadeLauncher, cardLevel);
    EXPECT_FLOAT_EQ(dynamic_cast<AngledPlayer&>(*Build(GrenadeLauncher, 2).SpawnedUnit()).Damage(),
                    grenade * multiplier);

    // Starts as the opposite of the expected answer, so the call has to write it.
    bool isLastUpgrade = !isLast;
    const auto shown = upgrades.GetAllParameters(2, cardLevel, source, isLastUpgrade);
    // The menu shows the whole volley while the unit's Damage is that of one grenade, hence the
    // factor of two.
    EXPECT_FLOAT_EQ(shown.At(CharacterParameterType::Damage), 2 * grenade * multiplier) << "a volley of two";
    EXPECT_EQ(isLastUpgrade, isLast);
    // The power grows by the same multiplier: 150, 225, 450 and 450 for the four cases.
    EXPECT_EQ(upgrades.GetCombatPower(source, cardLevel), ToInt(150 * multiplier));
  }
}

TEST_F(TowerTest, TheContentCheckFindsAStepThatDiffersFromWhatTheMenuShows) {
  // Puts a 1 in front of each bullet damage, so that 30 would become 130. The content still loads
  // but no longer agrees with the menu.
  WriteContent("templates/towers/PillBox.yaml", ReplaceAll(Content::ReadText("templates/towers/PillBox.yaml"),
                                                           "bulletDamage: ", "bulletDamage: 1"));
  // The changed template has to be loaded afresh before the check can see it.
  Restart();
  Validator validator;
  for (const ContentCheck* check : ContentCheck::All()) {
    if (check->name == "tower upgrades") check->check(validator);
  }
  EXPECT_THAT(validator.problems,
              ::testing::ElementsAre(::testing::HasSubstr("PillBox at 1 stars has Damage")));
}

TEST(UpgradeUnitPopupTest, RoundsHalvesToEvenAndHidesFloatNoise) {
  using enum UpgradeUnitParameterType;
  // Eighths are exact in binary, so 12.5 % and 37.5 % are true ties and go to the even 12 and 38.
  // The last value is a float just short of 3.45 and must not show its error.
  const std::pair<ChangedUnitParameter, std::string> cases[] = {
      {{RadiusScale, 0.125f}, "12%"}, {{CriticalChance, 0.375f}, "38%"}, {{RadiusAngle, 15}, "15<sprite=0>"},
      {{FireRate, 0.125f}, "0.12"},   {{Damage, 12.5f}, "12.5"},         {{Damage, 3.4499998f}, "3.45"}};
  for (const auto& [parameter, text] : cases) EXPECT_EQ(UpgradeUnitPopupItem::ValueText(parameter), text);
}

class BarrackTest : public TowerTest {
 protected:
  /// Long enough for a reload and the walk to the points.
  static constexpr float MUSTER = 8;

  void SetUp() override {
    TowerTest::SetUp();
    place = Build(SoldierBarrack);
    barrack = dynamic_cast<SoldierBarrackUnit*>(place->SpawnedUnit());
  }

  // Dead soldiers can still be children of the place, so they are filtered out. The result is a
  // separate list, which lets KillSoldiers kill while it iterates.
  std::vector<Ref<BasePlayer>> Soldiers() const {
    auto soldiers = place->GetComponentsInChildren<BasePlayer>();
    std::erase_if(soldiers, [](const auto& soldier) { return !soldier->IsAlive(); });
    return soldiers;
  }
  void KillSoldiers() {
    for (const auto& soldier : Soldiers()) soldier->KillInstant();
  }

  Ref<UpgradedTowerController> place;
  Ref<SoldierBarrackUnit> barrack;
};

TEST_F(BarrackTest, PostsItsSoldiersAndReloadsOnlyWhenAllAreDead) {
  RunSeconds(MUSTER);
  ASSERT_THAT(Soldiers(), SizeIs(2));
  EXPECT_THAT(Soldiers()[0]->Position(), IsNear(barrack->Object().Find("Post 1")->Position(), 0.5f));

  Soldiers()[0]->KillInstant();
  RunSeconds(MUSTER);
  // One survivor is enough to hold back the reload, even after a full muster time.
  EXPECT_THAT(Soldiers(), SizeIs(1));

  KillSoldiers();
  RunSeconds(MUSTER);
  EXPECT_THAT(Soldiers(), SizeIs(2));
}

TEST_F(BarrackTest, ARecruitWhoDiesDuringAReloadStartsNoSecondOne) {
  RunSeconds(MUSTER);
  KillSoldiers();
  // The reload for the dead soldiers is already running when this upgrade adds a recruit.
  place->SpawnAllResourcesDebug();
  RunSeconds(0.5f);
  ASSERT_THAT(Soldiers(), SizeIs(1)) << "the upgrade's soldier leaves at once";
  KillSoldiers();
  // Twice the muster time would let a second reload show; the count must still be the three of the
  // upgraded barrack.
  RunSeconds(2 * MUSTER);
  EXPECT_THAT(Soldiers(), SizeIs(3));
}

TEST_F(BarrackTest, NeverOutgrowsItsSlotsAndTakesItsSoldiersWithItWhenItFalls) {
  barrack->SetCurrentSoldiersCount(50);
  RunSeconds(MUSTER);
  // Fifty were asked for, but the barrack has room for five.
  EXPECT_THAT(Soldiers(), SizeIs(5));

  barrack->KillInstant();
  // No time has passed since the barrack fell, so its soldiers must die within the same call.
  EXPECT_THAT(Soldiers(), SizeIs(0));
  RunSeconds(MUSTER);
  // The reference turns empty once the barrack is gone; Soldiers still works because it searches
  // the place.
  EXPECT_FALSE(barrack);
  EXPECT_THAT(Soldiers(), SizeIs(0));
}

TEST_F(BarrackTest, ASoldierFromThePoolHasEachSkillAndTheDamageBonusOnce) {
  barrack->GetComponent<CharacterSkillsComponent>()->ApplySkill(
      *Content::LoadAsset<BaseSkillSettings>("skills/Poison"));
  barrack->SetDamageMultiplier(2);
  RunSeconds(MUSTER);
  // Keeps hold of one particular soldier to see whether the same object comes back.
  const Ref<BasePlayer> veteran = Soldiers().at(0);
  veteran->KillInstant();
  RunSeconds(MUSTER);
  // The reload needs all of them dead, so the veteran returns only after this.
  KillSoldiers();
  RunSeconds(MUSTER);

  // Confirms that the pool reused this object; otherwise the checks below would say nothing about
  // a second life.
  ASSERT_TRUE(veteran->IsAlive());
  EXPECT_THAT(veteran->GetComponent<CharacterSkillsComponent>()->AppliedSkillSettings(), SizeIs(1));
  // A bonus applied again on the second life would give four times the base damage instead of two.
  EXPECT_EQ(veteran->Damage(), 2 * veteran->BaseBulletDamage());
}

}  // namespace
}  // namespace game
