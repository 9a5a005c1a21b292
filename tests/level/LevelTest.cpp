/*
 * Gives the level tests their common steps: writing a level and loading it, resuming, landing or
 * beating a wave, and moving the leader. StartLevel and Resume share one loader, which returns
 * only after the squad has landed, so tests can act at once.
 */
#include "level/LevelTest.h"

#include "combat/squad/PointToFollow.h"

namespace game {

void LevelTest::StartLevel(const std::string& yaml) {
  // The given lines are added under the base level, so a test states only what differs from it.
  WriteContent("templates/levels/UnderTest.yaml", "extends: levels/Skirmish\n" + yaml);
  SaveManager::SetLevelTutorialCompleted(true);
  LoadLevelScene();
}

void LevelTest::Resume() {
  Restart();
  LoadLevelScene();
}

void LevelTest::LoadLevelScene() {
  Configure("pregenerated_levels", R"({"levels":[{"path":"levels/UnderTest"},{"path":"levels/UnderTest"}]})");
  bool hasLanded = false;
  // Owns the subscription below. The handler writes to a local variable, so it must not outlive
  // this call.
  const Tracked waiting;
  PlayerController::OnCharactersLanded.Subscribe(waiting, [&] { hasLanded = true; });
  Scenes::Load(LevelManager::GAME_SCENE_NAME);
  ASSERT_TRUE(RunUntil([&] { return hasLanded; }));
}

void LevelTest::Configure(std::string_view key, std::string_view value) {
  ASSERT_EQ(ConfigKey::Find(key)->TrySet(ZorbelDefaultConfig::Config(), value), std::nullopt);
}

Enemy& LevelTest::LandFirstEnemy() {
  Waves().ForceStartWave();
  RunFrames();
  Enemy& enemy = *Ref(Waves().SpawnedInWaveEnemies().at(0).As<Enemy>());
  EXPECT_TRUE(RunUntil([&] { return enemy.CanShoot(); }));
  return enemy;
}

void LevelTest::BeatWave() {
  Waves().ForceStartWave();
  // Kills whatever is out at each check until the spawning has ended, since later enemies may
  // still be due. The list is copied because a kill can change it.
  ASSERT_TRUE(RunUntil([] {
    for (const auto& unit : std::vector(Waves().SpawnedInWaveEnemies())) unit->KillInstant();
    return !Waves().IsSpawning();
  }));
}

void LevelTest::MoveLeader(Vec3 position) {
  // Moves the point that the squad follows as well as the characters; otherwise they would walk
  // back to the old point.
  Squad().MainPointToFollow().Object().SetPosition(position);
  Squad().TeleportCharacters(position);
}

}  // namespace game
