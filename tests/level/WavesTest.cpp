/*
 * Checks when and where the units of a wave line appear, when a wave is over, how the last one
 * wins the level and which wave texts are refused. Handlers are subscribed before the wave starts,
 * so that its first events are not missed, and what they record is compared with the stored state
 * of the level.
 */
#include "level/LevelTest.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::HasSubstr;
using ::testing::Pointwise;
using ::testing::ThrowsMessage;

using WavesTest = LevelTest;

TEST_F(WavesTest, UnitsComeAtTheTimesAndPlacesThatTheirLinesSay) {
  WriteContent("settings/formations/Three.yaml",
               "{type: SpawnPreset, spawnPresetInfos: [[1, 0], [1, 0], [1, 0]]}");
  // Pairs come at 0 and 1.5. The wait of 2 puts the first Sniper at 3.5, the formation adds one a
  // second later and another at 5.5, and the Shotgun arrives with the last. Each pair stands 0.55
  // to either side, while the Snipers share side -2.
  StartLevel(
      "waves: [North: [Soldier x4 abreast 2 every 1.5, wait 2, Sniper side -2 as Three, Shotgun every 0]]");
  std::vector<float> times, sides;
  WaveController::OnBaseUnitCreated.Subscribe(listener, [&, start = Time::Now()](BaseUnit& unit) {
    times.push_back(Time::Now() - start);
    sides.push_back(unit.Position().x);
  });
  Waves().ForceStartWave();
  RunSeconds(6);
  EXPECT_THAT(times, Pointwise(FloatNear(0.05f), {0.f, 0.f, 1.5f, 1.5f, 3.5f, 4.5f, 5.5f, 5.5f}));
  EXPECT_THAT(sides, Pointwise(FloatNear(0.01f), {-0.55f, 0.55f, -0.55f, 0.55f, -2.f, -2.f, -2.f, 0.f}));
}

TEST_F(WavesTest, AWaveWaitsForUnitsNotYetSpawnedAndForThoseThatJoinIt) {
  StartLevel("waves: [North: [Soldier x2 every 3], North: [Soldier]]");
  // Only the kills made here may count towards the progress.
  Squad().SetCanShot(false);
  std::vector<float> progress;
  WaveController::OnWaveProgressChanged.Subscribe(listener, [&](float share) { progress.push_back(share); });

  LandFirstEnemy().KillInstant();
  RunSeconds(2);
  Enemy& released =
      Instantiate(*Content::LoadTemplate<Enemy>("enemies/Soldier"), {.position = Vec3(0, 0, 20)});
  Waves().AddUnitToWave(released);
  Waves().SpawnedInWaveEnemies().front()->KillInstant();
  RunFrames(2);
  EXPECT_EQ(Stored().waveIndex, 0);

  released.KillInstant();
  RunFrames();
  EXPECT_EQ(Stored().waveIndex, 1);
  // The unit that joined holds the share at 0.5, and its death alone brings it to 1.
  EXPECT_THAT(progress, ElementsAre(0.5f, 0.5f, 1));
}

TEST_F(WavesTest, TheLastWaveWinsTheLevelAndNothingFollowsIt) {
  StartLevel();
  std::vector<std::string> events;
  WaveController::OnWaveStartSpawn.Subscribe(
      listener, [&](bool, int index) { events.push_back(fmt::format("start {}", index)); });
  WaveController::OnWaveCompleted.Subscribe(
      listener, [&](int next) { events.push_back(fmt::format("next {}", next)); });
  // A kill during the celebration must not leave a won level to be continued from the menu.
  std::string storedAtTheWin = "unread";
  // The starting text "unread" would survive if the event never came, so an empty name below
  // proves that the handler ran after the store was cleared.
  LevelManager::OnLevelPrepareEnd.Subscribe(listener, [&](bool isWin) {
    events.emplace_back(isWin ? "won" : "lost");
    storedAtTheWin = Stored().levelName;
  });

  std::vector<int> recordedWaves, endedWaves;
  for (int wave = 0; wave < 3; wave++) {
    BeatWave();
    recordedWaves.push_back(SaveManager::LastWaveSavedInfo().wave);
    endedWaves.push_back(Stored().endedWavesCount);
  }
  // Neither another start nor the loss of the base may add an event once the level is won.
  Waves().ForceStartWave();
  Base().KillInstant();
  RunSeconds(1);
  EXPECT_THAT(events, ElementsAre("start 0", "next 1", "start 1", "next 2", "start 2", "won"));
  EXPECT_THAT(recordedWaves, ElementsAre(-1, 0, 0));
  // Two waves are counted, then the win clears the record and the count with it.
  EXPECT_THAT(endedWaves, ElementsAre(1, 2, 0));
  EXPECT_EQ(storedAtTheWin, "");
  EXPECT_EQ(Stored().levelName, "");
}

TEST_F(WavesTest, WrongWavesAreRejectedOnLoad) {
  const std::pair<std::string, std::string> cases[] = {
      {"[North: [wait 2]]", "a wave needs a unit"},
      {"[North: [Soldier twice]]", "'twice' is none of"},
      {"[North: [Soldier every]]", "ends too early"},
      {"[North: [Nobody]]", "enemies/Nobody"},
      {"[South: [Soldier]]", "South"},
      {"[miniWaves: [spawnSequence: [{unit: $enemies/Soldier, spawnPosition: Start}]]]", "needs a path"}};
  for (const auto& [waves, problem] : cases) {
    const std::string yaml = "{extends: levels/Skirmish, waves: " + waves + "}";
    // Loading the template has to throw by itself; no level is started.
    EXPECT_THAT([&] { Template(yaml); }, ThrowsMessage<ContentError>(HasSubstr(problem)));
  }
}

}  // namespace
}  // namespace game
