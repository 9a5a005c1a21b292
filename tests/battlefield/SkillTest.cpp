/*
 * Puts one machine gun in front of five nearly motionless enemies and checks each bullet skill by
 * what it visibly changes. The fixture records shots, bullets and hits through events, and
 * SideDamage separates the harm done by bullets from harm done by other means. Each entry in
 * SKILLS pairs a skill's asset with a predicate over those records. The predicate must become true
 * while the skill is active, its traces must vanish after release, and a control run without a
 * skill must never satisfy it.
 */
#include "battlefield/places/UpgradedTowerController.h"
#include "battlefield/skills/DamagedZoneSkill.h"
#include "battlefield/skills/HitSkills.h"
#include "battlefield/skills/ShotSkills.h"
#include "combat/components/UnitEffectsController.h"
#include "combat/weapons/Bullet.h"
#include "combat/weapons/BulletController.h"
#include "engine/animation/Animator.h"
#include "level/LevelTest.h"

namespace game {
namespace {

// Besides keeping an enemy alive for long, this exact maximum health marks the tough ones when
// damage is sorted in Listen.
constexpr float TOUGH = 20000;
// Nearly still, but not zero, because a slowdown of a zero speed could not be measured.
constexpr float CRAWL = 0.0001f;

/// A machine gun that cannot fall, facing a huddle of five crawling enemies: one weak and four tough.
class SkillTest : public LevelTest {
 public:
  void SetUp() override {
    LevelTest::SetUp();
    StartLevel(R"(
field: [20, 52]
children:
  Start: {at: [-7, 0, -4]}
  North: {lane: [[0, 42], [0, 3]]}
  Tower: {extends: places/MachineGun, at: [0, 0, 20]}
waves: [North: [Soldier x5 every 0.1]])");
    // The order matters: the tower must be spawned before its base values are read, and those must
    // be read before a skill alters them. Without critical hits, a plain bullet deals exactly
    // baseDamage, which the tests compare against.
    UpgradedTowerController& place = *Level().UpgradedDefenceUnits().at(0);
    place.SpawnAllResourcesDebug();
    tower = dynamic_cast<BaseCharacter*>(place.SpawnedUnit());
    tower->SetCanReceiveDamage(false);
    tower->SetCharacterParameter(CharacterParameterType::CriticalChance, 0);
    baseDamage = tower->Damage();
    baseFireRate = tower->FireRate();
    GatherEnemies();
    Listen();
  }

  void Apply(const BaseSkillSettings& settings) { skill = settings.CreateSkill(*tower); }
  // Returns whether the condition came true within the given time. With no skill set it is an
  // ordinary fight.
  bool FightUntil(const std::function<bool()>& condition, float seconds) {
    return RunUntil(
        [&] {
          // The fixture owns the skill, so it has to advance it here, by one nominal frame at each
          // check of the condition.
          if (skill) skill->UpdateSkill(Time::NOMINAL_FRAME);
          return condition();
        },
        seconds);
  }

  bool AnyTough(bool (*matches)(BaseUnit&)) const {
    return std::ranges::any_of(tough, [&](const auto& enemy) { return matches(*enemy); });
  }
  /// What the tough ones have lost to anything but the tower's bullets.
  float SideDamage() const {
    // If a tough enemy is down to 19,900 and bullets took 60 of the missing 100, the side damage
    // is 40.
    float lost = 0;
    for (const auto& enemy : tough) lost += TOUGH - enemy->CurrentHealth();
    return lost - bulletDamage;
  }

  Ref<BaseCharacter> tower;
  std::vector<Ref<BaseUnit>> tough;
  std::unique_ptr<Skill> skill;
  float baseDamage = 0, baseFireRate = 0, bulletDamage = 0, hardestHit = 0;
  int shots = 0, bullets = 0, piercingHits = 0;

 private:
  void GatherEnemies() {
    LandFirstEnemy();
    // Five soldiers at intervals of 0.1 s are all out 0.4 s after the first, so one second is
    // enough.
    RunSeconds(1);
    const auto enemies = Waves().SpawnedInWaveEnemies();
    for (int i = 0; i < std::ssize(enemies); i++) {
      // The weak one stands a metre nearer to the tower; the others form a row at x = -1.5, -0.5,
      // 0.5 and 1.5, close enough together for area effects.
      enemies[i]->SetPosition(i == 0 ? Vec3(0, 0, 25) : Vec3(static_cast<float>(i) - 2.5f, 0, 26));
      enemies[i].As<Enemy>()->SetSpeedCoefficient(CRAWL);
      if (i == 0) continue;
      enemies[i]->SetMaxHealthPoints(TOUGH);
      tough.push_back(enemies[i]);
    }
  }

  void Listen() {
    tower->OnShoot.Subscribe(listener, [this] { shots++; });
    tower->OnCausedDamage.Subscribe(listener, [this](BaseUnit& victim, float damage) {
      hardestHit = std::max(hardestHit, damage);
      // Hits on the weak enemy are left out, since SideDamage sums only the losses of the tough
      // ones.
      if (victim.MaxHealthPoints() == TOUGH) bulletDamage += damage;
    });
    dynamic_cast<BulletController&>(*tower->BulletController())
        .OnBulletFired.Subscribe(listener, [this](Bullet& bullet) {
          bullets++;
          // Keeps a single handler on a bullet even if the same object is fired again; otherwise
          // one hit would be counted several times.
          bullet.OnHit.Unsubscribe(listener);
          bullet.OnHit.Subscribe(listener, [this](Bullet& hitting, IAffectedByBullet* target, Collider&) {
            if (target && hitting.CanFlyThrough()) piercingHits++;
          });
        });
  }
};

// The mark is a template argument because AnyTough takes a plain function pointer, which a lambda
// with a capture cannot become.
template <UnitEffectType MARK>
bool IsMarked(BaseUnit& unit) {
  return unit.UnitEffectsController().HasEffect(MARK);
}

// The name serves both as the asset name under skills/ and as the suffix of the test's name.
struct SkillCase {
  const char* name;
  bool (*hasEffect)(const SkillTest&);
};

// The predicates leave some margin so that rounding cannot satisfy them: a long shot must beat the
// base damage by 5 %, and a slowed enemy must drop below 70 % of CRAWL.
const SkillCase SKILLS[] = {
    {"Explosive", [](const SkillTest& t) { return t.SideDamage() > 1; }},
    {"DamageZone", [](const SkillTest& t) { return t.SideDamage() > 1 && FindFirst<DamagedZoneEffect>(); }},
    {"Poison",
     [](const SkillTest& t) { return t.SideDamage() > 1 && t.AnyTough(IsMarked<UnitEffectType::Poison>); }},
    {"Slowing",
     [](const SkillTest& t) {
       return t.AnyTough([](BaseUnit& u) { return u.GetCurrentSpeed() < CRAWL * 0.7f; });
     }},
    {"Freezing",
     [](const SkillTest& t) { return t.AnyTough([](BaseUnit& u) { return u.Animator()->Speed() == 0; }); }},
    {"OneShot", [](const SkillTest& t) { return t.AnyTough([](BaseUnit& u) { return !u.IsAlive(); }); }},
    {"Rampage", [](const SkillTest& t) { return t.tower->Damage() > t.baseDamage; }},
    {"Frenzy", [](const SkillTest& t) { return t.tower->FireRate() > t.baseFireRate; }},
    {"LongShot", [](const SkillTest& t) { return t.hardestHit > t.baseDamage * 1.05f; }},
    {"Piercing", [](const SkillTest& t) { return t.piercingHits > 0; }},
    {"DoubleShot", [](const SkillTest& t) { return t.bullets > t.shots; }},
    {"MultiShot", [](const SkillTest& t) { return t.bullets >= t.shots + 3; }},
};

class EverySkillTest : public SkillTest, public ::testing::WithParamInterface<SkillCase> {};

TEST_P(EverySkillTest, HasItsEffectAndLeavesNothingBehind) {
  const auto* settings = Content::LoadAsset<BaseSkillSettings>(std::string("skills/") + GetParam().name);
  ASSERT_TRUE(settings);
  // A brace left in the text would be a placeholder that nobody filled in.
  EXPECT_THAT(settings->DescriptionText(), ::testing::Not(::testing::HasSubstr("{")));
  Apply(*settings);
  ASSERT_TRUE(FightUntil([&] { return GetParam().hasEffect(*this); }, 60));

  // The exchange empties the member first, so no later update can reach the skill; the object
  // itself lives until Release has returned.
  std::exchange(skill, nullptr)->Release();
  // The dead can regain neither speed nor animation, so only survivors are examined below.
  std::erase_if(tough, [](const auto& enemy) { return !enemy->IsAlive(); });
  // Bullets that the skill has changed are still on their way.
  RunSeconds(1);
  // Only the change from this value matters. The losses of erased enemies have left the sum while
  // bulletDamage still holds the hits on them, so the number itself may even be negative.
  const float sideDamage = SideDamage();
  shots = bullets = piercingHits = 0;
  hardestHit = 0;
  RunSeconds(4);
  EXPECT_NEAR(SideDamage(), sideDamage, 0.1f);
  EXPECT_EQ(bullets, shots);
  EXPECT_EQ(piercingHits, 0);
  EXPECT_FLOAT_EQ(hardestHit, baseDamage);
  EXPECT_FLOAT_EQ(tower->FireRate(), baseFireRate);
  EXPECT_FALSE(FindFirst<DamagedZoneEffect>());
  for (const auto& enemy : tough) {
    EXPECT_FLOAT_EQ(enemy->GetCurrentSpeed(), CRAWL);
    EXPECT_EQ(enemy->Animator()->Speed(), 1);
    for (const UnitEffectType mark : ValuesOf<UnitEffectType>()) {
      EXPECT_FALSE(enemy->UnitEffectsController().HasEffect(mark) ||
                   tower->UnitEffectsController().HasEffect(mark));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, EverySkillTest, ::testing::ValuesIn(SKILLS),
                         [](const auto& test) { return test.param.name; });

// Guards the predicates themselves: one that is true in a plain fight would prove nothing about
// its skill.
TEST_F(SkillTest, WithoutASkillNoneOfTheirEffectsShows) {
  FightUntil(
      [&] {
        for (const SkillCase& each : SKILLS) EXPECT_FALSE(each.hasEffect(*this)) << each.name;
        // Ends the fight at the first failure instead of reporting it again on each check.
        return HasFailure();
      },
      8);
  // Without this the test would also pass if the tower had never hit anybody.
  EXPECT_GT(bulletDamage, 0);
}

TEST_F(SkillTest, ACountOfZeroGivesNoTickAndNoShot) {
  PoisonBulletSkillSettings poison;
  poison.poisonDamagePercent = 1;
  ManyShotsSkillSettings repeats;
  repeats.chance = 1;
  for (const BaseSkillSettings* settings :
       std::initializer_list<const BaseSkillSettings*>{&poison, &repeats}) {
    Apply(*settings);
    // The condition is never true, so each skill gets its full 4 s.
    FightUntil([] { return false; }, 4);
  }
  skill.reset();
  EXPECT_NEAR(SideDamage(), 0, 0.1f);
  EXPECT_EQ(bullets, shots);
}

}  // namespace
}  // namespace game
