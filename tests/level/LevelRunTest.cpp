/*
 * Follows a run through its whole course: building towers, beating waves, saving, resuming,
 * losing, reviving, winning, and going on to the next level. Tests bring about a situation with
 * the fixture's helpers, often reload the scene with Resume, and compare the live level with what
 * is stored. Stored state and configuration are read while a level loads, so tests that prepare
 * them do so before StartLevel. Where two endings or events compete, the order of the calls in the
 * test is the very thing under test.
 */
#include <set>

#include "battlefield/pickups/Resource.h"
#include "battlefield/places/UpgradedTowerController.h"
#include "combat/squad/FollowerPlayer.h"
#include "combat/squad/PointToFollow.h"
#include "engine/audio/AudioSource.h"
#include "foundation/math/Flat.h"
#include "foundation/storage/QuorJson.h"
#include "level/LevelTest.h"
#include "level/run/LevelStatistics.h"
#include "level/run/LevelsSequence.h"
#include "level/scenery/Helicopter.h"
#include "level/windows/ReviveWindow.h"
#include "shell/cards/UnitCardsStorage.h"
#include "shell/flow/ProgressManager.h"
#include "shell/windows/WindowManager.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// Offers the three ways in which a place opens: the main places one after another, the free one
// from the start, and the late one by the number of waves beaten.
const std::string WITH_PLACES = R"(
components: {SaveBaseLevel: {freeUpgradeUnits: [Free], openedByWaveUnits: {2: [Late]}}}
children:
  Main: {extends: places/MachineGun, repeat: [[4, 0, 12], [7, 0, 17], [-7, 0, 16]]}
  Free: {extends: places/MachineGun, at: [-7, 0, 1]}
  Late: {extends: places/MachineGun, at: [7, 0, 22]}
)";

class LevelRunTest : public LevelTest {
 protected:
  // Counts through the main list only. Free places are kept in a list of their own and are reached
  // through FreeUpgradeUnits.
  static UpgradedTowerController& Place(int index) { return *Level().UpgradedDefenceUnits().at(index); }
  static bool IsOpen(std::string_view place) { return Level().Object().Find(place)->IsActive(); }
  // One round pays for one step: the first builds the tower and each later one raises it, so 3
  // rounds make one building and two upgrades.
  static void Buy(UpgradedTowerController& place, int times = 1) {
    for (int i = 0; i < times; i++) place.SpawnAllResourcesDebug();
  }
};

TEST_F(LevelRunTest, PlacesOpenInTurnAndByWaveAndAreRestoredWithTheirTowers) {
  StartLevel(WITH_PLACES);
  EXPECT_FALSE(IsOpen("Main 2"));
  Buy(Place(0), 3);
  Buy(*Level().FreeUpgradeUnits().at(0), 2);
  // A payment left half done, to show that it is stored. The stored list has one amount for each
  // main place in turn: 0, 7, 0.
  Place(1).SetCurrentResourceAmount(CurrencyType::Steel, 7);
  BeatWave();
  EXPECT_THAT(Stored().currentSpawnedUnitsResourceAmount, ElementsAre(0, 7, 0));
  EXPECT_FALSE(IsOpen("Late"));
  // The second beaten wave matches the key 2 under which the level lists the late place.
  BeatWave();
  EXPECT_TRUE(IsOpen("Late"));
  // Damages the base so that a restored health can be told from a full one.
  Base().Hit(nullptr, 100, false);
  const float health = Base().CurrentHealth();

  Resume();
  EXPECT_EQ(Waves().NextWaveIndex(), 2);
  EXPECT_EQ(Base().CurrentHealth(), health);
  // The 5 points are the three payments on the first place and the two on the free one.
  EXPECT_EQ(Level().GetEarnedRankPoints(), 3 + 2);
  EXPECT_EQ(Stored().towerUpgradesCount, 2);
  EXPECT_EQ(Place(1).CurrentResourceAmount().ValueOr(CurrencyType::Steel), 7);
  EXPECT_TRUE(IsOpen("Main 2") && IsOpen("Late"));
  // The second main place was paid only in part, so the third has no reason to open, either before
  // or after the reload.
  EXPECT_FALSE(IsOpen("Main 3"));
}

TEST_F(LevelRunTest, ARestoredTowerThatIsRebuiltOpensNothingAndGoesOnCountingDamage) {
  StartLevel(WITH_PLACES);
  Buy(Place(0));
  Resume();
  Place(0).SpawnedUnit()->KillInstant();
  RunSeconds(6);
  Buy(Place(0));
  // The tower was already counted before the reload. Building it again keeps the count at 1 and
  // must not open the third place in the way that a second tower would.
  EXPECT_EQ(Stored().spawnedUpgradedUnitsCount, 1);
  EXPECT_FALSE(IsOpen("Main 3"));

  Enemy& enemy = LandFirstEnemy();
  // The hit names the rebuilt tower as its source. The total may be higher than 5, since real
  // shots can add to it.
  enemy.BulletCollided(Place(0).SpawnedUnit(), 5, false);
  EXPECT_GE(LevelManager::Instance().DefendUnitsDamageController().TotalTowersDamage(), 5);
}

TEST_F(LevelRunTest, ATowerOnAFreePlaceHasItsShareOfTheDamage) {
  StartLevel(WITH_PLACES);
  UpgradedTowerController& place = *Level().FreeUpgradeUnits().at(0);
  Buy(place);
  // The free place lies outside the main list, so its tower's hits have to be counted separately
  // from the cases above.
  LandFirstEnemy().BulletCollided(place.SpawnedUnit(), 5, false);
  EXPECT_GE(LevelManager::Instance().DefendUnitsDamageController().TotalTowersDamage(), 5);
}

TEST_F(LevelRunTest, AWaveIsHeardFromItsBugleToItsEnd) {
  StartLevel("waves: [{North: [Soldier, GrenadeThrower]}, {North: [Soldier]}]");
  LandFirstEnemy();
  std::set<std::string> heard;
  // Samples the playing sources every 0.1 seconds for 40 seconds. The set keeps each clip once,
  // and a superset is enough because other sounds may play as well.
  for (int i = 0; i < 400; i++) {
    for (const auto& source : FindAll<AudioSource>()) {
      if (source->IsPlaying()) heard.insert(source->Clip()->Path());
    }
    RunSeconds(0.1f);
  }
  EXPECT_THAT(heard,
              ::testing::IsSupersetOf({"battle/wave_start", "shots/rifle", "battle/hit", "battle/death",
                                       "shots/throw", "battle/explosion", "battle/wave_clear"}));
}

TEST_F(LevelRunTest, AStoredStateOfAnotherShapeIsCutToFit) {
  // The values go beyond what this level has: wave 40, nine towers for fewer places, a tower level
  // of 50, a seventh free place and a huge health. They are stored before the level loads, which
  // is when they have to be cut.
  LevelSavedInfo state("under_test");
  state.waveIndex = 40;
  state.spawnedUpgradedUnitsCount = 9;
  state.spawnedUpgradedUnitsLevels = {50};
  state.spawnedFreeUpgradedUnitsLevels[6] = 2;
  state.baseHealthPoint = 1e6f;
  SaveManager::SetLevelSavedInfo(state);
  StartLevel(WITH_PLACES);
  EXPECT_EQ(Waves().NextWaveIndex(), 2);
  EXPECT_EQ(Base().CurrentHealthFactor(), 1);
  EXPECT_TRUE(Place(0).IsMaxed());
  // Only one tower level was stored for nine towers, so a place with no entry starts at level 1.
  // The entry of 50 becomes the highest level instead.
  EXPECT_EQ(Place(2).UpgradeLevel(), 1);
  // The wave index is cut so that a wave is still left to play, and the level does not end on
  // loading.
  EXPECT_FALSE(Level().IsLevelEnded());
}

TEST_F(LevelRunTest, TheBaseTakesHalfTheDamageWhileTheSquadIsFarAway) {
  StartLevel();
  Base().Hit(nullptr, 100, false);
  MoveLeader({0, 0, 20});
  RunSeconds(1.5f);
  Base().Hit(nullptr, 100, false);
  // The first hit counts in full and the second by half: 100 + 50 = 150.
  EXPECT_FLOAT_EQ(Base().MaxHealthPoints() - Base().CurrentHealth(), 150);
}

TEST_F(LevelRunTest, RebuildingTheFirstLevelInPlaceLeavesNothingOfTheLostOne) {
  StartLevel();
  BeatWave();
  // These references turn false once their objects are destroyed, which is how the test later
  // tells that the old level has really gone.
  const Ref oldLevel = Level();
  const Ref oldMember = Squad().AllCharacters().at(0);
  LandFirstEnemy();
  Base().KillInstant();
  RunSeconds(5);
  // There must be something on the ground before the revival, or finding nothing afterwards would
  // prove nothing.
  ASSERT_FALSE(FindAll<Resource>().empty());

  ReviveWindow::OnRevive.Raise();
  RunSeconds(4);
  EXPECT_FALSE(oldLevel || oldMember);
  EXPECT_TRUE(FindAll<Enemy>().empty() && FindAll<Resource>().empty());
  // The number of followers in the whole scene equals the squad's own, so none of the old squad is
  // left over.
  EXPECT_EQ(FindAll<FollowerPlayer>().size(), Squad().AllCharacters().size());
  EXPECT_EQ(Base().CurrentHealthFactor(), 1);
  EXPECT_EQ(Stored().reviveAfterBaseDestroyCount, 1);

  Waves().ForceStartWave();
  // One wave was beaten before the defeat, so one more makes 2. Nobody is killed by the test here;
  // the new squad has to win the wave itself.
  EXPECT_TRUE(RunUntil([] { return Stored().waveIndex == 2; }, 30));
}

TEST_F(LevelRunTest, ResumingFromTheMenuRefreshesTheRollbackOnlyWhenRunsSurviveDefeat) {
  for (const bool survivesDefeat : {false, true}) {
    // Each round starts from a restarted game, so the first setting leaves nothing behind for the
    // second.
    Restart();
    Configure("is_decreasing_wave_after_lose", survivesDefeat ? "1" : "0");
    SaveManager::SetLevelSavedInfo(LevelSavedInfo("under_test"));
    SaveManager::SetLastWaveSavedInfo({.wave = 1, .lastWaveStartMoney = 500});
    SaveManager::SetCurrency(CurrencyType::Money, 20);
    StartLevel();
    // The money differs from the recorded 500 to show which one is kept: 20 replaces it when runs
    // survive a defeat. The wave stays at 1 either way.
    EXPECT_EQ(SaveManager::LastWaveSavedInfo().lastWaveStartMoney, survivesDefeat ? 20 : 500);
    EXPECT_EQ(SaveManager::LastWaveSavedInfo().wave, 1);
  }
}

TEST_F(LevelRunTest, TheFixedLevelsAreFollowedByEndlessPermutationsOfThoseThatExist) {
  Configure("pregenerated_levels", R"({"levels":[{"path":"levels/Level2"}]})");
  Configure("pregenerated_random_levels",
            R"({"levels":[{"path":"levels/Skirmish"},{"path":"levels/Siege"},{"path":"levels/Massacre"}]})");
  // Reads the path of the current level before recording the win, because the win moves the
  // sequence on. The shuffle comes last and prepares what the next round of the loop reads.
  const auto play = [](int count) {
    std::vector<std::string> played;
    for (int i = 0; i < count; i++) {
      played.push_back(LevelsSequence::GetCurrentLevelPath());
      ProgressManager::SetLastCompletedLevel(ProgressManager::LastCompletedLevel() + 1);
      LevelsSequence::TryShuffleRandomLevels();
    }
    return played;
  };
  const auto isARound = UnorderedElementsAre("levels/Skirmish", "levels/Siege", "levels/Massacre");
  EXPECT_THAT(play(1), ElementsAre("levels/Level2"));
  EXPECT_THAT(play(3), isARound);
  // With the stored round emptied, a full one has to be drawn again.
  SaveManager::SetCurrentRandomLevelPathList({});
  EXPECT_THAT(play(3), isARound);
  // The stored round names a level that the configuration lacks and leaves out two that it has.
  // The next three must still be each configured level once.
  SaveManager::SetCurrentRandomLevelPathList({{LevelPath{"levels/Siege"}, LevelPath{"levels/Withdrawn"}}});
  EXPECT_THAT(play(3), isARound);
}

TEST_F(LevelRunTest, ANewRoundNeverOpensWithTheLevelJustPlayed) {
  // The last fixed level comes round again as a random one, and each round holds two.
  Configure("pregenerated_levels", R"({"levels":[{"path":"levels/Level2"},{"path":"levels/Siege"}]})");
  Configure("pregenerated_random_levels",
            R"({"levels":[{"path":"levels/Siege"},{"path":"levels/Massacre"}]})");
  std::string previous;
  // After two fixed levels, 38 are left, which makes 19 rounds of two. A repeat at the start of a
  // round depends on chance, so one or two rounds would not be enough to show it.
  for (int level = 0; level < 40; level++) {
    const std::string path = LevelsSequence::GetCurrentLevelPath();
    EXPECT_NE(path, previous) << "after " << level << " wins";
    previous = path;
    ProgressManager::SetLastCompletedLevel(level + 1);
    LevelsSequence::TryShuffleRandomLevels();
  }
}

TEST_F(LevelRunTest, AWaveThatIsBeatenOnTheWayHomeWinsNothing) {
  StartLevel("waves: [North: [Soldier]]");
  Enemy& last = LandFirstEnemy();
  // Leaving comes first and the kill second. The last enemy's death would otherwise win the level,
  // and here it must add neither a win nor a stored run.
  LevelManager::Instance().GoHome();
  last.KillInstant();
  RunSeconds(8);
  EXPECT_EQ(Scenes::Active(), LevelManager::MENU_SCENE_NAME);
  EXPECT_EQ(ProgressManager::LastCompletedLevel(), 0);
  EXPECT_EQ(Stored().levelName, "");
}

TEST_F(LevelRunTest, TheFirstEndingStandsAndAPauseDoesNotBringTheRunBack) {
  StartLevel("waves: [North: [Soldier]]");
  std::vector<bool> endings;
  LevelManager::OnLevelPrepareEnd.Subscribe(listener, [&](bool isWin) { endings.push_back(isWin); });
  Enemy& last = LandFirstEnemy();
  // The loss and the last kill fall within the same frame, and only the first of them may be
  // reported.
  Base().KillInstant();
  last.KillInstant();
  RunSeconds(3);
  EXPECT_THAT(endings, ElementsAre(false));
  // Compares the whole stored state as text, so a change to any of its fields by the pause would
  // show.
  const std::string afterLoss = QuorJson::ToJson(Stored());
  application->SetPaused(true);
  application->SetPaused(false);
  EXPECT_EQ(QuorJson::ToJson(Stored()), afterLoss);

  Resume();
  endings.clear();
  // Resume restarts the game and drops the earlier subscription. If it were still there, the one
  // win would be recorded twice.
  LevelManager::OnLevelPrepareEnd.Subscribe(listener, [&](bool isWin) { endings.push_back(isWin); });
  BeatWave();
  // The reverse of the first half: the win comes first, so the fall of the base must not turn it
  // into a loss.
  Base().KillInstant();
  RunSeconds(8);
  EXPECT_THAT(endings, ElementsAre(true));
  application->SetPaused(true);
  EXPECT_EQ(Stored().levelName, "");
}

// The helicopter starts inactive, so seeing it active means that the level itself has called it.
const std::string WITH_RIDE = R"(
waves: [North: [Soldier]]
children: {Ride: {extends: stronghold/FinishHelicopter, active: false}})";

TEST_F(LevelRunTest, TheFinishHelicopterFetchesTheSquadOnlyOnceTheWinIsStored) {
  std::vector<CardSavedInfo> cards;
  for (const CharacterType kind : {CharacterType::Soldier, CharacterType::Sniper, CharacterType::Shotgun}) {
    cards.push_back(*UnitCardsStorage::CreateCardSavedInfo(kind, 1));
    cards.back().isEquipped = true;
    // The card has already been added, so the size minus one is its own index: places 0, 1 and 2.
    cards.back().fieldPlaceIndex = static_cast<int>(cards.size()) - 1;
  }
  SaveManager::SetCardsSavedInfos(cards);
  // The cards were written past the storage, which has to drop what it holds in order to read
  // them.
  UnitCardsStorage::DropCaches();
  StartLevel(WITH_RIDE);
  Squad().SetCanShot(false);
  SceneObject& ride = *Level().Object().Find("Ride");
  auto& helicopter = *ride.GetComponent<LevelFinishHelicopter>();
  int boardings = 0;
  bool hasLeft = false;
  helicopter.OnHelicopterEnter.Subscribe(listener, [&] {
    boardings++;
    // Checked inside the callback, because a look at the end could not tell whether the win was
    // stored before the boarding or after it.
    EXPECT_EQ(ProgressManager::LastCompletedLevel(), 1) << "the win comes first";
  });
  helicopter.OnHelicopterFlyAway.Subscribe(listener, [&] { hasLeft = true; });
  Enemy& last = LandFirstEnemy();
  MoveLeader({-6, 0, 14});
  RunSeconds(2);
  EXPECT_FALSE(ride.IsActive()) << "nothing comes for the squad in the middle of a fight";

  // A copy of the list, so the fallen member can still be looked at after the squad has changed.
  const auto members = Squad().AllCharacters();
  ASSERT_GE(members.size(), 2);
  last.KillInstant();
  ASSERT_TRUE(RunUntil([&] { return boardings > 0; }, 5));
  // It came down beside the leader, towards the middle of the field, with its door on the leader's side.
  const Vec3 leader = Squad().MainPointToFollow().Position();
  // The leader stands at x -6, so 3 units towards the middle puts the helicopter at x -3.
  EXPECT_THAT(ride.Position(), IsNear(Flat(leader) + Vec3{3, 0, 0}, 0.01f));
  EXPECT_LT(Distance(ride.Find("Step")->Position(), leader), Distance(ride.Position(), leader));

  // A member who falls on the way aboard costs nothing, and is not brought back.
  members.back()->KillInstant();
  ASSERT_TRUE(RunUntil([&] { return hasLeft; }, 8));
  EXPECT_FALSE(ride.IsActive());
  EXPECT_EQ(boardings, 1);
  // Leaves out the last member, who has fallen and never went aboard.
  for (const auto& member : std::span(members).first(members.size() - 1)) {
    EXPECT_FALSE(member->Model().IsActive()) << "everyone standing is aboard";
  }
  EXPECT_FALSE(members.back()->IsAlive());
  EXPECT_TRUE(
      RunUntil([] { return WindowManager::Instance().IsWindowActive(WindowType::CardsWinWindow); }, 4));
  EXPECT_EQ(ProgressManager::LastCompletedLevel(), 1);
}

// One case: where the leader stands at the win, and where the helicopter must then come down.
struct FinishLanding {
  Vec3 leader, landing;
};

class FinishLandingTest : public LevelRunTest, public ::testing::WithParamInterface<FinishLanding> {};

TEST_P(FinishLandingTest, TheFinishHelicopterSetsDownTowardsTheMiddleOrAwayFromTheBase) {
  StartLevel(WITH_RIDE);
  Squad().SetCanShot(false);
  Enemy& last = LandFirstEnemy();
  MoveLeader(GetParam().leader);
  RunSeconds(0.5f);
  last.KillInstant();
  RunSeconds(2.5f);  // on the ground, and not yet away
  EXPECT_THAT(Level().Object().Find("Ride")->Position(), IsNear(GetParam().landing, 0.01f));
}

// The landing is always 3 units to the side. Out at z 20 it goes from x 7 inwards to 4; by the
// base it goes outwards, from -3 to -6 and from 3 to 6.
INSTANTIATE_TEST_SUITE_P(OutOnTheFieldOrByTheBase, FinishLandingTest,
                         ::testing::Values(FinishLanding{{7, 0, 20}, {4, 0, 20}},
                                           FinishLanding{{-3, 0, 5}, {-6, 0, 5}},
                                           FinishLanding{{3, 0, 4}, {6, 0, 4}}));

TEST_F(LevelRunTest, ASquadWithNoOneStandingAtTheWinIsNotFetched) {
  StartLevel(WITH_RIDE);
  Enemy& last = LandFirstEnemy();
  // Walks through a copy, because a death may change the squad's own list during the loop.
  for (const auto& member : std::vector(Squad().AllCharacters())) member->KillInstant();
  last.KillInstant();
  RunSeconds(3);
  EXPECT_FALSE(Level().Object().Find("Ride")->IsActive());
  // The win counts even with nobody standing; only the flight is left out.
  EXPECT_EQ(ProgressManager::LastCompletedLevel(), 1);
}

}  // namespace
}  // namespace game
