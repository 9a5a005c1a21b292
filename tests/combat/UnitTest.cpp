/*
 * Follows single units through damage, healing, death, respawn, effects, skins and skills. Rules
 * of health are tried on bare units from SpawnUnit, which have 100 points and only the settings a
 * test adds; what needs a body, a weapon or a parachute uses squad soldiers. Several tests rest on
 * the difference between Respawn(true), which brings a unit back ready at once, and
 * Respawn(false), which sends a soldier down by parachute. Event counters and listeners that fail
 * when called show that something happened once or not at all.
 */
#include "combat/CombatTest.h"
#include "combat/components/CharacterSkillsComponent.h"
#include "combat/components/UnitEffectsController.h"
#include "combat/components/UpgradedSkinComponent.h"
#include "combat/skills/BaseSkillSettings.h"
#include "combat/units/Gun.h"
#include "combat/units/ObjectRagdoll.h"
#include "combat/units/Parashute.h"
#include "engine/render/MeshRenderer.h"

namespace game {
namespace {

/// Adds to its character's damage for as long as it lasts, and counts the shots that it hears of.
class BoostSettings : public BaseSkillSettings {
 public:
  // Every skill made here gets a reference to the same counter, so the count runs on when a
  // respawn replaces the skill.
  std::unique_ptr<Skill> CreateSkill(BaseCharacter& character) const override {
    return std::make_unique<Boost>(character, shotsHeard);
  }
  std::string GetDescriptionTextByPatten(const std::string& pattern) const override { return pattern; }

  // Mutable because CreateSkill is const and still has to hand out a reference through which the
  // skills can write.
  mutable int shotsHeard = 0;

 private:
  struct Boost : Skill {
    Boost(BaseCharacter& character, int& shots) : Skill(character) {
      character.SetDamage(character.Damage() + 5);
      // Subscribed under the skill itself and not under the character, so the hook belongs to this
      // one skill and not to its successor.
      character.OnShoot.Subscribe(this, [&shots] { shots++; });
    }
    // Takes off the same 5 that the constructor added, instead of restoring an old value, so other
    // changes to the damage made in between are kept.
    void Release() override { attachedCharacter->SetDamage(attachedCharacter->Damage() - 5); }
  };
};

class UnitTest : public CombatTest {
 protected:
  // The text goes into healthSettings after healthPoints, so it must be one or more
  // comma-separated settings such as "canHeal: false, respawnTime: 2". The unit is initialized
  // here and must not depend on a squad.
  static BaseUnit& SpawnUnit(const std::string& health) {
    auto& unit =
        Spawn<BaseUnit>("components: {BaseUnit: {healthSettings: {healthPoints: 100, " + health + "}}}");
    unit.Initialize();
    return unit;
  }
};

TEST_F(UnitTest, DiesOnlyBelowZeroHealthAndOnlyOnce) {
  BaseUnit& unit = SpawnUnit("canHeal: false, canRespawn: false");
  int deaths = 0;
  unit.OnKill.Subscribe(unit, [&] { deaths++; });

  // The hit of 100 leaves exactly 0, which still counts as alive. The next half point brings -0.5
  // and death, after which neither the hit of 50 nor the healing may change the value.
  unit.BulletCollided(nullptr, 100, false);
  EXPECT_TRUE(unit.IsAlive());
  unit.BulletCollided(nullptr, 0.5f, false);
  unit.BulletCollided(nullptr, 50, false);
  unit.Heal(50);
  EXPECT_FALSE(unit.IsAlive());
  EXPECT_EQ(unit.CurrentHealth(), -0.5f);
  EXPECT_EQ(deaths, 1);
}

TEST_F(UnitTest, AVictimThatTheAttackersListenerKillsTakesNoFurtherHit) {
  BaseUnit& attacker = SpawnUnit("canHeal: false");
  BaseUnit& victim = SpawnUnit("canHeal: false");
  // The attacker's event comes before the victim's own. As this listener kills the victim, the hit
  // must end there and never reach OnTakeDamage.
  attacker.OnCausedDamage.Subscribe(attacker, [](BaseUnit& damaged, float) { damaged.KillInstant(); });
  victim.OnTakeDamage.Subscribe(victim, [] { ADD_FAILURE() << "the hit landed on a corpse"; });

  victim.BulletCollided(&attacker, 500, false);
  EXPECT_FALSE(victim.IsAlive());
}

TEST_F(UnitTest, TheDamageSwitchSparesHealthButStillCreditsTheAttacker) {
  BaseUnit& attacker = SpawnUnit("canHeal: false");
  BaseUnit& victim = SpawnUnit("canHeal: false");
  float credited = 0;
  attacker.OnCausedDamage.Subscribe(attacker, [&](BaseUnit&, float damage) { credited += damage; });

  // The switch is set on the squad but also covers this victim, which is not a member. The credit
  // is the full 500, not limited to the victim's 100 points.
  Squad().SetCanReceiveDamage(false);
  victim.BulletCollided(&attacker, 500, false);
  EXPECT_EQ(victim.CurrentHealth(), 100);
  EXPECT_EQ(credited, 500);
}

TEST_F(UnitTest, ANewMaximumKeepsTheShareOfHealth) {
  BaseUnit& unit = SpawnUnit("canHeal: false");
  unit.Hit(nullptr, 50, false);
  // Half of 100 becomes half of 200, so the health itself rises from 50 to 100.
  unit.SetMaxHealthPoints(200);
  EXPECT_EQ(unit.CurrentHealth(), 100);
}

TEST_F(UnitTest, HealsAStepEachFrameAfterAQuietSpellButNotWhilePaused) {
  BaseUnit& unit = SpawnUnit("healDelay: 1, healingTime: 2");
  unit.Hit(nullptr, 90, false);
  // Just short of the healDelay of 1 second, so none of the 10 remaining points may have grown
  // yet.
  RunSeconds(0.9f);
  EXPECT_EQ(unit.CurrentHealth(), 10);

  ASSERT_TRUE(RunUntil([&] { return unit.IsHealing(); }, 0.3f));
  float health = unit.CurrentHealth();
  // A healingTime of 2 seconds for 100 points is 50 a second. One point a frame fits that with
  // frames of 0.02 seconds.
  RunFrames(10);
  EXPECT_NEAR(unit.CurrentHealth(), health + 10, 0.01f);

  Time::SetScale(0);
  health = unit.CurrentHealth();
  RunFrames(10);
  EXPECT_EQ(unit.CurrentHealth(), health);
}

TEST_F(UnitTest, AForcedRespawnDoesNotShortenTheNextWait) {
  BaseUnit& unit = SpawnUnit("canHeal: false, respawnTime: 2");
  unit.KillInstant();
  RunSeconds(1.5f);
  unit.Respawn(true);
  unit.KillInstant();
  // The wait of the first death would have ended 0.5 seconds after the second one. The unit must
  // still be dead at 1.9 seconds and be back at 2.1, so the old wait is dropped and the new one
  // runs in full.
  RunSeconds(1.9f);
  EXPECT_FALSE(unit.IsAlive());
  RunSeconds(0.2f);
  EXPECT_EQ(unit.CurrentHealth(), 100);
}

TEST_F(UnitTest, IsRemovedFourRealSecondsAfterDeath) {
  // A Ref turns false once its object is gone, so it can be asked safely after the removal, which
  // a plain reference could not.
  const Ref<BaseUnit> unit = SpawnUnit("canHeal: false, canRespawn: false");
  Time::SetScale(0.1f);
  unit->KillInstant();
  // At this scale only about 0.4 seconds of game time pass, so removal soon after 4 seconds shows
  // that the wait ignores the scale.
  RunSeconds(3.9f);
  EXPECT_TRUE(unit);
  RunSeconds(0.2f);
  EXPECT_FALSE(unit);
}

TEST_F(UnitTest, FlashesWhenHit) {
  BasePlayer& target = SpawnTarget(ZERO);
  const auto& renderer = *target.Model().GetComponent<MeshRenderer>();
  target.Hit(nullptr, 1, false);
  RunFrames(4);
  EXPECT_GT(renderer.RimPower(), 0.5f);
  RunSeconds(0.3f);
  EXPECT_EQ(renderer.RimPower(), 0);
}

TEST_F(UnitTest, ADeadSoldierFallsSinksAndComesBackWholeByParachute) {
  // The Sniper stays alive so that the squad is not wiped out, because a dead squad does not
  // respawn its members one by one.
  Equip({CharacterType::Soldier, CharacterType::Sniper});
  BuildSquad();
  FollowerPlayer& soldier = Member(0);
  SceneObject& head = *soldier.Object().FindDescendant("Head");
  SceneObject& gun = soldier.Weapon()->Object();
  // Noted before the death, to check later that body and weapon are put together again as they
  // were.
  const Vec3 headAtRest = head.Position(), gunAtRest = gun.Position();

  soldier.KillInstant();
  RunSeconds(2);
  // Low but above 0: the head has come down and has not sunk through the floor by this time.
  EXPECT_THAT(head.Position().y, testing::AllOf(testing::Gt(0), testing::Lt(0.7f)));
  EXPECT_LT(head.Position().z, headAtRest.z - 1) << "thrown backwards";
  EXPECT_LT(gun.Position().y, 0.5f);
  RunSeconds(2);
  // About 4 seconds after the death the body is hidden, while the soldier himself remains and can
  // respawn.
  EXPECT_FALSE(soldier.Model().IsActive());

  ASSERT_TRUE(RunUntil([&] { return soldier.IsAlive(); }, soldier.RespawnTime()));
  // The head is high in the air, so the soldier is alive again before he has landed. The parachute
  // must be gone once he can shoot.
  EXPECT_GT(head.Position().y, 5);
  EXPECT_NE(soldier.GetComponentInChildren<Parashute>(), nullptr);
  RunSeconds(4);
  EXPECT_TRUE(soldier.CanShoot());
  EXPECT_EQ(soldier.GetComponentInChildren<Parashute>(), nullptr);
  EXPECT_THAT(head.Position(), IsNear(headAtRest, 0.1f));
  EXPECT_THAT(gun.Position(), IsNear(gunAtRest, 0.25f));
}

TEST_F(UnitTest, TheShowroomsFallenSoldierDropsAndComesToRestOnTheFloor) {
  Scenes::Load("Showroom");
  RunSeconds(0.1f);
  const auto& roots = SceneObject::Roots();
  // The scene must have a root of this name, since the result of the search is used without a
  // check.
  const SceneObject& ragdoll = **std::ranges::find(roots, "Ragdoll", &SceneObject::Name);
  const SceneObject& head = *ragdoll.FindDescendant("Head");
  const float startHeight = head.Position().y;
  RunSeconds(3);
  const Vec3 fallen = head.Position();
  // A second look after another second tells a body at rest from one still sliding or falling.
  RunSeconds(1);

  EXPECT_LT(fallen.y, startHeight - 0.5f);
  EXPECT_THAT(fallen.y, testing::AllOf(testing::Gt(0), testing::Lt(0.7f)));
  EXPECT_THAT(head.Position(), IsNear(fallen, 0.05f)) << "still moving";
  // A kinematic bone would hang where it is instead of falling, so the whole body must be left to
  // physics.
  for (const auto& bone : ragdoll.GetComponentsInChildren<ObjectBone>()) {
    EXPECT_FALSE(bone->MainRigidbody().IsKinematic()) << bone->Object().Path();
  }
}

TEST_F(UnitTest, ASoldierKilledOnHisParachuteStaysDead) {
  Equip({CharacterType::Soldier, CharacterType::Sniper});
  BuildSquad();
  Member(0).Respawn(false);
  RunSeconds(0.5f);
  Member(0).KillInstant();
  // Long enough for a landing, so the end of the descent must not make the dead soldier ready to
  // fight.
  RunSeconds(4);
  EXPECT_FALSE(Member(0).CanShoot());
}

TEST_F(UnitTest, ARespawnReplacesSkillsWithoutDoublingTheirHooksOrBoosts) {
  FollowerPlayer& soldier = BuildSquadOf(CharacterType::Soldier);
  const float plainDamage = soldier.Damage();
  auto& boost = Content::Adopt(std::make_unique<BoostSettings>());
  soldier.GetUnitComponent<CharacterSkillsComponent>()->ApplySkill(boost);

  soldier.KillInstant();
  soldier.Respawn(true);
  soldier.Fire(nullptr, FORWARD);
  // A hook left from before the death would count this one shot twice, and a boost that was not
  // released would leave the damage 10 higher instead of 5.
  EXPECT_EQ(boost.shotsHeard, 1);
  EXPECT_EQ(soldier.Damage(), plainDamage + 5);
}

TEST_F(UnitTest, AStatusMarkStaysUntilItsLastHolderLetsGoOrTheUnitDies) {
  const auto recipe = Content::Read<EffectGenerateInfo>(
      DataNode::Parse("{effect: $effects/Burning, isLoop: true, loopAll: true}", "recipe"));
  BaseUnit& unit = SpawnUnit("canHeal: false, respawnTime: 9");
  const Tracked first, second;
  // Lets a frame pass before counting, so that effects removed just before are really gone.
  const auto marks = [&] {
    RunFrames();
    return unit.GetComponentsInChildren<EffectHandler>().size();
  };
  UnitEffectsController& effects = unit.UnitEffectsController();

  // Two holders ask for the same effect and share one mark. It survives the first release and goes
  // with the second.
  effects.TryCreateEffect(UnitEffectType::Fire, recipe, true, first.Identity(), true);
  effects.TryCreateEffect(UnitEffectType::Fire, recipe, true, second.Identity(), true);
  effects.RemoveEffect(UnitEffectType::Fire, true, first.Identity());
  EXPECT_EQ(marks(), 1);
  effects.RemoveEffect(UnitEffectType::Fire, true, second.Identity());
  EXPECT_EQ(marks(), 0);

  effects.TryCreateEffect(UnitEffectType::Fire, recipe, true, first.Identity(), true);
  unit.KillInstant();
  // Asked for after the death, this effect must not appear. The respawnTime of 9 keeps the unit
  // dead meanwhile.
  effects.TryCreateEffect(UnitEffectType::Fire, recipe, true, second.Identity(), true);
  EXPECT_EQ(marks(), 0);
}

TEST_F(UnitTest, WearsTheSkinOfTheHighestLevelReached) {
  // Only levels 1 and 3 have an entry. Level 2 therefore still wears Bronze, and level 4 wears
  // Silver, whose entry has to switch Bronze off itself. Below level 1 nothing is worn.
  auto& unit = Spawn<BaseUnit>(R"(
components:
  BaseUnit: {healthSettings: {canHeal: false}}
  UpgradedSkinComponent:
    skinsByUpgradeInfo:
      1: [{objectToActive: [Bronze]}]
      3: [{objectToActive: [Silver], objectToDisable: [Bronze]}]
children: {Bronze: {active: false}, Silver: {active: false}})");
  const auto worn = [&](int level) {
    unit.ChangeUpgradeLevel(level);
    return std::pair(unit.Object().Child(0).IsActive(), unit.Object().Child(1).IsActive());
  };
  EXPECT_EQ(worn(0), std::pair(false, false));
  EXPECT_EQ(worn(2), std::pair(true, false));
  EXPECT_EQ(worn(4), std::pair(false, true));
}

TEST_F(UnitTest, ADerivedClassInContentKeepsTheFieldsOfTheOneItReplaces) {
  const auto* drone = Content::LoadTemplate<FollowerPlayer>("squad/DroneUnit");
  EXPECT_EQ(drone->Class().name, "DroneFollowUnit");
  // Exactly one such component means that the derived class took the place of the inherited one
  // and was not added beside it.
  EXPECT_EQ(drone->GetComponents<FollowerPlayer>().size(), 1);
  EXPECT_EQ(drone->RespawnTime(), Content::LoadTemplate<FollowerPlayer>("squad/Soldier")->RespawnTime());
}

TEST_F(UnitTest, DeathCancelsAShotThatWasWaitingForTheTurn) {
  FollowerPlayer& soldier = BuildSquadOf(CharacterType::Soldier);
  // Straight behind the soldier, so he has to turn first and the shot is still pending when he
  // dies.
  BasePlayer& target = SpawnTarget({0, 0, -12});
  soldier.Attack(target);
  ASSERT_EQ(soldier.CharacterToShoot(), &target);
  soldier.KillInstant();
  EXPECT_EQ(soldier.CharacterToShoot(), nullptr);
}

}  // namespace
}  // namespace game
