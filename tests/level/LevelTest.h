#pragma once

#include "combat/squad/PlayerController.h"
#include "level/enemies/Enemy.h"
#include "level/run/InGameBase.h"
#include "level/run/LevelManager.h"
#include "level/run/SaveBaseLevel.h"
#include "level/waves/WaveController.h"
#include "shell/config/ZorbelGameConfig.h"
#include "shell/save/SaveManager.h"
#include "support/EngineTest.h"

namespace game {

/// The real level scene, for a player who is past the tutorial, around a level that the test writes.
class LevelTest : public EngineTest {
 protected:
  /// The YAML lies over `levels/Skirmish`, whose lane is `North`. It returns once the squad has landed.
  void StartLevel(const std::string& yaml = "");
  /// Quits the game and comes back to the same level.
  void Resume();
  static void Configure(std::string_view key, std::string_view value);
  /// Starts the next wave, and gives its first unit once that is on its feet.
  Enemy& LandFirstEnemy();
  /// Kills each unit of the next wave as it appears.
  void BeatWave();
  static void MoveLeader(Vec3 position);

  static SaveBaseLevel& Level() { return LevelManager::Instance().CurrentLevel(); }
  static WaveController& Waves() { return Level().WaveController(); }
  static InGameBase& Base() { return Level().MainBase(); }
  static PlayerController& Squad() { return PlayerController::Instance(); }
  static LevelSavedInfo Stored() { return SaveManager::LevelSavedInfo(); }

  /// Owns the test's subscriptions.
  Tracked listener;

 private:
  void LoadLevelScene();
};

}  // namespace game
