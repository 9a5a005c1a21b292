/*
 * Plays through the life of a build place: paying for a tower, upgrading it, losing it and
 * restoring it. `Watch` puts a place under test and turns its signals into lines of `events`,
 * which the tests compare in order. A payment is a walk into the zone followed by a release of the
 * joystick, which is what `Pay` does. The balances live in `CurrencyManager`, so a test sets the
 * amounts it relies on before it pays.
 */
#include "battlefield/TowerTest.h"
#include "battlefield/breaking/BreakableObject.h"
#include "battlefield/holograms/BaseVisualController.h"
#include "battlefield/places/UpgradedUnitStarsComponent.h"
#include "battlefield/towers/AngledPlayer.h"
#include "battlefield/upgrades/UpgradeUnitPopup.h"
#include "combat/input/Joystick.h"
#include "engine/ui/Ui.h"
#include "foundation/math/Flat.h"
#include "level/prices/BaseCurrencyPopup.h"
#include "level/prices/GateCurrencyPopup.h"
#include "shell/currency/CurrencyManager.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

/// Sells one thing for Steel and Money together.
class Toll : public BaseResourceCollectorController {
 public:
  // The price is set after the base has initialized, and holds two currencies so that a sale can
  // wait for the second one.
  void Initialize() override {
    BaseResourceCollectorController::Initialize();
    neededResourceAmount = {{CurrencyType::Steel, 12}, {CurrencyType::Money, 30}};
  }
  int sales = 0;

 protected:
  void ResourcesSpawned() override { sales++; }

  STEELHOLD_FIELDS(Toll, BaseResourceCollectorController)
};
STEELHOLD_REGISTER(Toll)

/// A machine gun's place, and a squad of one to pay at it.
class BuildPlaceTest : public TowerTest {
 protected:
  void SetUp() override {
    TowerTest::SetUp();
    BuildSquadOf(CharacterType::Soldier);
    Watch(AddPlace(TowerUnitType::MachineGun));
  }

  // A test may call this again with a place of its own; the one from `SetUp` is destroyed first,
  // so a single place is left to take payments. Lines already in `events` stay.
  void Watch(UpgradedTowerController& watched) {
    if (place) place->Object().Destroy();
    place = watched;
    place->OnSpawned.Subscribe(place, [this] { events.emplace_back("built"); });
    place->OnUpgraded.Subscribe(place,
                                [this](int count) { events.push_back(fmt::format("upgraded {}", count)); });
  }

  static int Steel() { return CurrencyManager::GetCurrency(CurrencyType::Steel); }
  static void SetSteel(int amount) {
    CurrencyManager::SetCurrency(CurrencyType::Steel, amount, AddingType::Prefs);
  }
  int Missing() const { return place->MissingAmount(CurrencyType::Steel); }
  AngledPlayer& Tower() const { return dynamic_cast<AngledPlayer&>(*place->SpawnedUnit()); }

  // The first stop lies outside the zone, so each call makes a new entry even when the squad
  // already stood inside. An upgrade needs that.
  void ComeIn() {
    StandAt(SITE - FORWARD * 6.0f);
    StandAt(SITE - FORWARD * 2.3f);
  }
  // Raises the release by hand, then gives the payment time to run. A short time stops the test in
  // the middle of a payment.
  void LetGo(float seconds = 3) {
    FloatingJoystick::OnJoystickFinish.Raise();
    RunSeconds(seconds);
  }
  void Pay() {
    ComeIn();
    LetGo();
  }

  // A star that is still growing is not counted, so a test must let the animation end before it
  // asks.
  int StarsShown() const {
    int shown = 0;
    const auto& row = place->UpgradedUnitStarsComponent();
    for (int i = 0; i < row.StarsCount(); i++) {
      const SceneObject& star = row.GetStarTransform(i);
      shown += star.IsActive() && star.LocalScale().x > 0.99f ? 1 : 0;
    }
    return shown;
  }
  std::vector<std::string> GainsListed() const {
    std::vector<std::string> lines;
    for (const auto& line : place->GetComponentsInChildren<UpgradeUnitPopupItem>())
      lines.push_back(line->GetComponentInChildren<Label>()->Text());
    return lines;
  }

  Ref<UpgradedTowerController> place;
  std::vector<std::string> events;
};

// A release outside the zone and a stay inside without a release must both cost nothing. Only the
// two in the right order start the payment.
TEST_F(BuildPlaceTest, TakesExactlyItsPriceAndOnlyAfterAReleaseInsideItsZone) {
  SetSteel(500);
  LetGo();
  ComeIn();
  RunSeconds(2);
  EXPECT_EQ(Steel(), 500);

  LetGo();
  EXPECT_EQ(Steel(), 500 - place->PriceForOpen());
  EXPECT_THAT(events, ElementsAre("built"));
  EXPECT_EQ(StarsShown(), 1);

  LetGo();
  EXPECT_EQ(Steel(), 500 - place->PriceForOpen()) << "an upgrade takes a new entry into the zone";
}

TEST_F(BuildPlaceTest, KeepsAPartPaymentAndFillsItsHologramByIt) {
  const auto& hologram = *place->GetComponentInChildren<HologramController>();
  const int half = place->PriceForOpen() / 2;
  SetSteel(half);
  Pay();
  EXPECT_EQ(Steel(), 0);
  EXPECT_EQ(Missing(), half);
  // The first factor, 0.5, is the share of the price paid so far.
  EXPECT_NEAR(hologram.CutHeight(), 0.5f * 0.9f * 2.3f, 1e-3f);

  SetSteel(100);
  ComeIn();
  // Too short to pay the rest, so the squad leaves with the payment half way. The amount still due
  // must be above 0 and must not move in the 2 seconds after.
  LetGo(0.2f);
  StandAt(ZERO);
  const int missingOnLeaving = Missing();
  RunSeconds(2);
  EXPECT_GT(missingOnLeaving, 0);
  EXPECT_EQ(Missing(), missingOnLeaving);

  Pay();
  // The first half was paid before the balance was set to 100, so only the second half comes out
  // of it, in two visits.
  EXPECT_EQ(Steel(), 100 - half);
  EXPECT_FALSE(hologram.Object().IsActive());
}

TEST_F(BuildPlaceTest, SellsTwoStarsForSteelAndTheLastForARewardAndThenCloses) {
  SetSteel(1000);
  // The list has one entry, so only the first upgrade is dearer; the second keeps its price of 70.
  // Together with 30 for the tower, 161 Steel is spent.
  place->SetPricesCoefficients({1.51f});
  Pay();
  EXPECT_EQ(Missing(), 61) << "40 times 1.51, rounded up";
  Pay();
  EXPECT_THAT(GainsListed(), ElementsAre(HasSubstr("+3</color> DAMAGE"), HasSubstr("+10%</color> RANGE")));
  Pay();
  EXPECT_EQ(Steel(), 1000 - 30 - 61 - 70);
  EXPECT_TRUE(place->IsRewarded());
  EXPECT_EQ(place->GateCurrencyPopup().RewardOfferName(), "ad_rewarded_fourth_star");

  // Two tickets for one upgrade: the last `Pay` finds the place maxed, and the ticket left over
  // shows that it took nothing.
  CurrencyManager::SetCurrency(CurrencyType::RewardTicket, 2, AddingType::Prefs);
  Pay();
  EXPECT_TRUE(place->IsMaxed());
  EXPECT_EQ(StarsShown(), 4);
  EXPECT_FLOAT_EQ(Tower().FireRate(), Tower().BaseFireRate() * 1.25f);
  EXPECT_FALSE(place->GateCurrencyPopup().Object().IsActive());

  Pay();
  EXPECT_THAT(events, ElementsAre("built", "upgraded 1", "upgraded 2", "upgraded 3"));
  EXPECT_EQ(Steel(), 1000 - 30 - 61 - 70);
  EXPECT_EQ(CurrencyManager::GetCurrency(CurrencyType::RewardTicket), 1);
}

TEST_F(BuildPlaceTest, AFallenTowerLeavesAWreckAndComesBackWithItsStarsForTheBuildPrice) {
  // Three rounds give the tower and two upgrades, the state that must survive the fall.
  for (int i = 0; i < 3; i++) place->SpawnAllResourcesDebug();
  RunSeconds(2);
  const float damage = Tower().Damage(), reach = Tower().RadiusScale();
  const Vec3 rowPosition = place->UpgradedUnitStarsComponent().Object().Position();
  const Ref<BaseUnit> fallen = place->SpawnedUnit();
  events.clear();

  fallen->Hit(nullptr, 1e6f, false);
  RunFrames(2);
  EXPECT_EQ(place->SpawnedUnit(), nullptr);
  EXPECT_NE(place->GetComponentInChildren<BreakableObject>(), nullptr);
  EXPECT_EQ(Missing(), place->PriceForOpen());

  SetSteel(100);
  Pay();
  RunSeconds(2);
  EXPECT_FALSE(fallen);
  EXPECT_EQ(Steel(), 100 - place->PriceForOpen());
  // The stars come back in one step: a single signal with the count 2, and none for 1.
  EXPECT_THAT(events, ElementsAre("built", "upgraded 2"));
  EXPECT_EQ(Tower().Damage(), damage);
  EXPECT_EQ(Tower().RadiusScale(), reach);
  EXPECT_EQ(Tower().CurrentHealthFactor(), 1);
  EXPECT_THAT(Tower().Model().LocalScale(), IsNear(ONE));
  EXPECT_THAT(place->UpgradedUnitStarsComponent().Object().Position(), IsNear(rowPosition));
  EXPECT_TRUE(place->IsRewarded());
}

// The `true` passed to the calls is what keeps them quiet: no signal and no list of gains, though
// stars and price change as usual.
TEST_F(BuildPlaceTest, IsRestoredQuietlyWithItsStarsAndItsSteelEvenWhileSwitchedOff) {
  Watch(AddPlace(TowerUnitType::MachineGun, "active: false"));
  place->SpawnUnit(true);
  place->Activate();
  place->UpgradeUnit(true);
  place->SetCurrentResourceAmount(CurrencyType::Steel, 25);
  RunSeconds(1);

  EXPECT_THAT(events, IsEmpty());
  EXPECT_THAT(GainsListed(), IsEmpty());
  EXPECT_EQ(StarsShown(), 2);
  // Upgrade prices are indexed from 0, so after one upgrade the next price is number 1, less the
  // 25 already stored.
  EXPECT_EQ(Missing(), place->GetUpgradePrice(1) - 25);

  for (int i = 0; i < 9; i++) place->UpgradeUnit(true);
  EXPECT_EQ(place->UpgradeLevel(), 4) << "a stored level beyond the table is cut to it";
}

// With 500 Steel the second `Pay` is not held back by the price, so only the switch can be the
// reason that nothing happens.
TEST_F(BuildPlaceTest, HoldsItsUpgradeBackUntilThatIsAvailable) {
  SetSteel(500);
  place->SetIsUpgradeAvailable(false);
  Pay();
  Pay();
  EXPECT_THAT(events, ElementsAre("built"));

  place->SetIsUpgradeAvailable(true);
  Pay();
  EXPECT_THAT(events, ElementsAre("built", "upgraded 1"));
}

// The first tower costs the ticket and leaves all 500 Steel. After it falls, the same place asks
// its usual build price.
TEST_F(BuildPlaceTest, APlaceForAdvertsTakesNoSteelUntilItsTowerFalls) {
  Watch(AddPlace(TowerUnitType::PillBox, "place: {advert: true}"));
  SetSteel(500);
  CurrencyManager::SetCurrency(CurrencyType::RewardTicket, 1, AddingType::Prefs);
  Pay();
  EXPECT_THAT(events, ElementsAre("built"));
  EXPECT_EQ(Steel(), 500);

  Tower().KillInstant();
  Pay();
  EXPECT_THAT(events, ElementsAre("built", "built"));
  EXPECT_EQ(Steel(), 500 - place->PriceForOpen());
}

TEST_F(BuildPlaceTest, PushesOutALeaderWhoStandsWhereTheTowerRises) {
  SetSteel(100);
  StandAt(SITE);
  LetGo(4);
  // The leader starts at distance 0, so any distance here comes from being pushed.
  EXPECT_GT(Distance(Squad().MainPointToFollow().Position(), SITE), 1.7f);
}

TEST_F(BuildPlaceTest, ContentThatCouldNeverBePaidIsRejected) {
  // Each fault is laid over a valid template, so it alone can cause the error: a price of 0, a
  // stack of 0, or upgrades that name no price.
  for (const char* fault :
       {"place: {price: 0}", "components: {UpgradedTowerController: {stackAmount: 0}}",
        "components: {DefenceUnitDefaultUpgrades: {upgradeInfos: [{price: 9}, {}, {}]}}"}) {
    EXPECT_THROW(Template(fmt::format("{{extends: places/MachineGun, {}}}", fault)), ContentError) << fault;
  }
}

// The first visit brings 7 of 12 Steel and all 30 Money, so 5 Steel is due and nothing is sold.
// The second takes 5 of 9, which leaves 4 and makes the sale.
TEST_F(BuildPlaceTest, APriceInTwoCurrenciesShowsFromNearbyAndIsMetOnlyByBoth) {
  place->Object().Destroy();
  auto& toll = Spawn<Toll>(R"(
    at: [0, 0, 30]
    components:
      Toll:
        {transferTransform: ., transferResourcesZone: Zone, showResourcesZone: Near, gateCurrencyPopup: Price, spawnDelay: 0.05, resourceFlyDuration: 0.2,
         resourcesToTransfer: [{resourceType: Steel, resourcePrefab: $places/FlyingSteel}, {resourceType: Money, resourcePrefab: $places/FlyingSteel}]}
    children:
      Zone: {layer: LeaderZone, components: {SphereCollider: {isTrigger: true, radius: 2.5}, TriggerCollisionChecker: {}}}
      Near: {layer: LeaderZone, components: {SphereCollider: {isTrigger: true, radius: 8}, TriggerCollisionChecker: {}}}
      Price: {extends: hud/GatePricePopup})");
  toll.Initialize();
  const auto& price = *toll.GetComponentInChildren<GateCurrencyPopup>(Search::All);
  RunSeconds(1);
  EXPECT_FALSE(price.IsShown());

  CurrencyManager::SetCurrency(CurrencyType::Money, 100, AddingType::Prefs);
  SetSteel(7);
  Pay();
  EXPECT_TRUE(price.IsShown());
  EXPECT_EQ(toll.MissingAmount(CurrencyType::Steel), 5);
  EXPECT_EQ(toll.sales, 0);
  SetSteel(9);
  Pay();
  EXPECT_EQ(toll.sales, 1);
  EXPECT_EQ(Steel(), 4);
  EXPECT_EQ(CurrencyManager::GetCurrency(CurrencyType::Money), 70);
}

TEST_F(BuildPlaceTest, TheGunnerStaysBehindHisGunAsItSwings) {
  place->SpawnAllResourcesDebug();
  SpawnTarget(SITE + RIGHT * 6.0f);
  RunSeconds(2);
  const SceneObject& gunner = *Tower().Object().FindDescendant("Gunner");
  // Only the direction is compared, flat and at length 1: with the target on the right, the gunner
  // must be on the left and face right.
  EXPECT_THAT(Normalized(Flat(gunner.Position() - SITE)), IsNear(-RIGHT, 0.1f));
  EXPECT_THAT(gunner.Forward(), IsNear(RIGHT, 0.1f));
}

}  // namespace
}  // namespace game
