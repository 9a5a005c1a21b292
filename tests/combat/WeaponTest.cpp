/*
 * Fires each kind of weapon by hand and reads the damage from the targets. The fixture builds one
 * Soldier as owner, Weapon spawns a gun from a piece of content and initializes it with him, and
 * Fire shoots it along +z for 100 damage. Targets stand about 12 units away, so the soldier does
 * not join in with his own gun and each loss can be traced to the weapon under test. Since losses
 * add up on a target, later checks in a test include earlier shots.
 */
#include "combat/CombatTest.h"
#include "combat/weapons/Arrow.h"
#include "combat/weapons/Bullet.h"
#include "combat/weapons/Grenade.h"
#include "combat/weapons/GunBulletController.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::Pointwise;

// Far more than any test takes off, so targets survive and the whole damage can be counted.
constexpr float HEALTH = 10000;

/// Weapons are fired by hand, at targets beyond the sight of the soldier who owns them.
class WeaponTest : public CombatTest {
 protected:
  // The base fixture must be set up first, since building the squad relies on it.
  void SetUp() override {
    CombatTest::SetUp();
    shooter = BuildSquadOf(CharacterType::Soldier);
  }

  // The weapon stands on its own at {0, 1, 1} and is not attached to the soldier, who is only its
  // owner. Both texts go inside braces: component needs a name with its settings, children may
  // stay empty.
  template <class T = BaseBulletController>
  T& Weapon(const std::string& component, const std::string& children = "") {
    T& weapon = Spawn<T>("{at: [0, 1, 1], components: {" + component + "}, children: {" + children + "}}");
    weapon.Initialize(*shooter);
    return weapon;
  }
  // FORWARD gives the direction even without a target. Weapons that need a target answer a null
  // one with false, as the grenade and boomerang tests check.
  bool Fire(BaseBulletController& weapon, BaseUnit* target, float range = 40) {
    return weapon.Fire(target, FORWARD, 100, *shooter, range, false);
  }
  static BaseUnit& Target(float x, float z) { return SpawnTarget({x, 0, z}, HEALTH); }
  static float Lost(const BaseUnit& unit) { return HEALTH - unit.CurrentHealth(); }

  Ref<BaseCharacter> shooter;
};

TEST_F(WeaponTest, AFanSpreadsEvenlyAndASingleBulletTakesTheWholeAngle) {
  // Several bullets share the angle from edge to edge: four over 30 degrees stand 30 / 3 = 10
  // apart, from -15 to 15. A single bullet has no spread to share and leaves at the full 30, and a
  // count of 0 still fires one.
  const std::pair<int, std::vector<float>> cases[] = {
      {0, {30}}, {1, {30}}, {2, {-15, 15}}, {4, {-15, -5, 5, 15}}};
  for (const auto& [count, expected] : cases) {
    // The doubled braces are literal ones for fmt; only the last pair takes the count.
    auto& gun = Weapon<BulletController>(fmt::format(
        "BulletController: {{bulletPrefab: $projectiles/Bullet, scatterAngle: 30, bulletsCount: {}}}",
        count));
    std::vector<float> angles;
    // The angles are checked right after Fire with no frame in between, so the event has to be
    // raised during the call.
    gun.OnBulletFired.Subscribe(
        gun, [&](Bullet& bullet) { angles.push_back(SignedAngle(bullet.Object().Forward(), FORWARD, UP)); });
    Fire(gun, nullptr);
    EXPECT_THAT(angles, Pointwise(FloatNear(0.05f), expected));
  }
}

TEST_F(WeaponTest, ABulletStopsAtItsFirstTargetOrItsRangeUnlessItFliesThrough) {
  const BaseUnit &first = Target(0, 12), &second = Target(0, 15);
  auto& gun = Weapon<BulletController>("BulletController: {bulletPrefab: $projectiles/Bullet}");
  // From the muzzle at z = 1 a range of 10 ends at 11, short of the first target.
  Fire(gun, nullptr, 10);
  RunSeconds(1);
  EXPECT_EQ(Lost(first), 0);

  const Subscription pierce =
      gun.OnBulletFired.Subscribe(gun, [](Bullet& bullet) { bullet.SetCanFlyThrough(true); });
  // This bullet passes through and costs both targets 100. The setting comes from the listener,
  // which is removed before the last shot, so that one must stop at the first target: 200 there,
  // still 100 behind it.
  Fire(gun, nullptr, 20);
  RunSeconds(1);
  gun.OnBulletFired.Unsubscribe(pierce);
  Fire(gun, nullptr);
  RunSeconds(1);
  EXPECT_EQ(Lost(first), 200) << "the reused bullet no longer ignores what it flew through";
  EXPECT_EQ(Lost(second), 100);
}

TEST_F(WeaponTest, ADelayedBlastGoesOffOnceFallsOffWithDistanceAndOutlivesItsOwner) {
  // The template must be written before the weapon that refers to it as $Mine is spawned.
  WriteContent("templates/Mine.yaml",
               "{extends: projectiles/Rocket, components: {Bullet: {explodeDelay: 2, explosionRadius: 4}}}");
  const BaseUnit &struck = Target(0, 12), &near = Target(3, 12), &far = Target(6, 12);
  Fire(Weapon("BulletController: {bulletPrefab: $Mine}"), nullptr);
  RunSeconds(1.5f);
  EXPECT_EQ(Lost(struck), 0);
  // Removes the owner between impact and blast, which must still go off and do its damage.
  FindFirst<Bullet>()->SetOwner(nullptr);
  RunSeconds(3);
  EXPECT_NEAR(Lost(struck), 100, 2);
  // At 3 units, within the radius of 4, the damage is reduced but not gone. The unit at 6 is
  // outside and loses nothing. About 100 on the struck one shows a single blast.
  EXPECT_THAT(Lost(near), ::testing::AllOf(::testing::Gt(55), ::testing::Lt(85)));
  EXPECT_EQ(Lost(far), 0);
  EXPECT_FALSE(FindFirst<Bullet>());
}

TEST_F(WeaponTest, BarrelsFireInTurnUntilTheFightOrTheGunEnds) {
  const BaseUnit& target = Target(0, 12);
  const std::string barrels =
      "GunBulletController: {bulletPrefab: $projectiles/Bullet, delayBetweenBullets: 0.1, bulletPoints: [., "
      "., .]}";
  // The three barrels share one spot and differ only in time, so a full volley costs the target
  // 300.
  auto& gun = Weapon<GunBulletController>(barrels);
  Fire(gun, nullptr);
  RunSeconds(1);
  EXPECT_EQ(Lost(target), 300);

  Fire(gun, nullptr);
  // The delay comes before every bullet, the first included. By 0.15 seconds one has left, and
  // ending the fight cancels the other two. The next volley loses its gun before its first bullet,
  // so the total grows only from 300 to 400.
  RunSeconds(0.15f);
  shooter->SetIsInFight(false);
  EXPECT_FALSE(gun.IsInAttack());
  Fire(gun, nullptr);
  gun.Object().Destroy();
  RunSeconds(1);
  EXPECT_EQ(Lost(target), 400);
}

TEST_F(WeaponTest, SeveralGunsFireTogetherAndStopWithoutATarget) {
  const std::string gun =
      "{components: {GunBulletController: {bulletPrefab: $projectiles/Bullet, bulletPoints: [., .]}}}";
  // The controller finds its guns by the names of its children. Two guns with two points each give
  // four bullets, all out within one frame as no delay is set.
  auto& guns = Weapon("MultipleGunsBulletsController: {allControllers: [L, R]}", "L: " + gun + ", R: " + gun);
  EXPECT_EQ(guns.BulletsCount(), 4);
  Fire(guns, nullptr);
  RunFrames();
  EXPECT_EQ(FindAll<Bullet>().size(), 4u);
}

TEST_F(WeaponTest, LightningJumpsToNewUnitsWeakerEachTimeAndAMissStartsNoChain) {
  auto& tesla = Weapon(
      "TeslaBulletController: {bulletPrefab: $projectiles/TeslaBolt, chainsCount: 2, percentOfDamageInChain: "
      "0.5,"
      " delayToFire: 0.1, checkNextUnitRadius: 4, checkMask: [Enemy]}");
  // Fired before there are any units. The miss gets a second to play out, so a chain started by it
  // would not be mistaken for the real one.
  Fire(tesla, nullptr, 5);
  RunSeconds(1);
  // Each gap is within the radius of 4, but only two jumps are allowed. The damage halves from a
  // to b to c, 100, 50, 25, and d gets nothing although c is just 3 away.
  const BaseUnit &a = Target(0, 12), &b = Target(2, 12), &c = Target(5, 12), &d = Target(8, 12);
  Fire(tesla, nullptr);
  RunSeconds(2);
  EXPECT_THAT((std::array{Lost(a), Lost(b), Lost(c), Lost(d)}), ElementsAre(100, 50, 25, 0));
}

TEST_F(WeaponTest, GrenadesLeaveAfterTwiceTheDelayAndLandOnTheirOffsets) {
  BaseUnit& target = Target(0, 12);
  // The offset counts along the shooter's right, so the second target is placed by his direction
  // and not by the world's axes.
  const Vec3 aside = shooter->CheckBulletDirectionTransform().Right() * 5.0f;
  const BaseUnit& beside = Target(aside.x, 12 + aside.z);
  auto& thrower = Weapon(
      "GrenadeController: {grenadePrefab: $projectiles/Grenade, defaultGrenadesCount: 3, delayToThrow: 0.5,"
      " defaultGrenadesOffsets: [[5, 9, 0]], curveResolution: 8, yControlPointsOffset: 0.3}");
  EXPECT_FALSE(Fire(thrower, nullptr));
  Fire(thrower, &target);
  // Later than one delay of 0.5 seconds but earlier than two, so all three grenades must still
  // hang on the thrower.
  RunSeconds(0.9f);
  EXPECT_EQ(thrower.Object().ChildCount(), 3);
  RunSeconds(1.2f);
  // Only one offset is given for three grenades. One lands 5 to the side, and the other two go to
  // the target itself, which loses 200.
  EXPECT_EQ(Lost(beside), 100);
  EXPECT_EQ(Lost(target), 200);
  EXPECT_FALSE(FindFirst<Grenade>());
}

TEST_F(WeaponTest, AMolotovBurnsItsPatchAndItsVictimsBurnOnAfterIt) {
  BaseUnit& target = Target(0, 12);
  // The burning takes its strength from the owner's damage and not from the 100 passed to Fire.
  shooter->SetDamage(10);
  Fire(Weapon("MolotovController: {grenadePrefab: $projectiles/Molotov, delayBetweenHits: 0.45, duration: 1,"
              " poisonsCount: 2, timeBetweenPoisonFlame: 1}"),
       &target);
  RunSeconds(2);
  // With 0.45 seconds between hits, a patch of 1 second hits twice, for 20. The 40 that follow fit
  // two poisons of 10 for each hit, and they must come after the grenade is gone.
  EXPECT_EQ(Lost(target), 20);
  EXPECT_FALSE(FindFirst<BaseGrenade>());
  RunSeconds(4);
  EXPECT_EQ(Lost(target), 60);
}

TEST_F(WeaponTest, ABoomerangHitsOnBothWaysAndDisarmsItsThrowerUntilCaught) {
  auto& thrower = Weapon("BoomerangController: {boomerangPrefab: $projectiles/Boomerang, catchTrigger: Hand}",
                         "Hand: {components: {SphereCollider: {isTrigger: true}}}");
  // Moved forward so that the target at 13 is only 4 units away.
  thrower.Object().SetPosition({0, 1, 9});
  EXPECT_FALSE(Fire(thrower, nullptr));
  // A throw refused for lack of a target must not disarm the thrower.
  EXPECT_TRUE(thrower.CanShoot());

  BaseUnit& target = Target(0, 13);
  Fire(thrower, &target);
  EXPECT_FALSE(thrower.CanShoot());
  // He is armed again only when the boomerang is back at the Hand trigger. By then it has passed
  // the target twice, for 100 each way.
  EXPECT_TRUE(RunUntil([&] { return thrower.CanShoot(); }, 4));
  EXPECT_EQ(Lost(target), 200);
}

TEST_F(WeaponTest, AnArrowHitsOnceOrElseSinksAndReturnsEvenWhenItOutrunsItsPoints) {
  WriteContent("templates/Bolt.yaml", "{extends: projectiles/Arrow, components: {Arrow: {speed: 90}}}");
  BaseUnit& target = Target(0, 12);
  Fire(Weapon("ArrowController: {arrowPrefab: $projectiles/Arrow, controlPointYOffset: 0.2}"), &target);
  RunSeconds(2);
  EXPECT_EQ(Lost(target), 100);

  Fire(Weapon("ArrowController: {arrowPrefab: $Bolt, controlPointYOffset: 3}"), &target);
  // The target disappears while the arrow is on its way, so there is nothing left to hit. The
  // arrow must still come down near that place, stay for a while and then be gone.
  target.Object().SetActive(false);
  RunSeconds(2);
  ASSERT_TRUE(FindFirst<Arrow>());
  EXPECT_LT(Distance(FindFirst<Arrow>()->Object().Position(), target.Position()), 4);
  RunSeconds(6);
  EXPECT_FALSE(FindFirst<Arrow>());
}

TEST_F(WeaponTest, ANewBlowReplacesOneThatHasNotLanded) {
  BaseUnit &first = Target(0, 12), &second = Target(3, 12);
  auto& fist = Weapon("MeleeBulletController: {damageDelay: 0.3}");
  Fire(fist, &first);
  // The first blow is due after 0.3 seconds, so the second starts while it is still pending and
  // must cancel it.
  RunSeconds(0.1f);
  Fire(fist, &second);
  RunSeconds(1);
  EXPECT_EQ(Lost(first), 0);
  EXPECT_EQ(Lost(second), 100);
}

}  // namespace
}  // namespace game
