#pragma once

#include "combat/squad/LevelType.h"
#include "foundation/Prelude.h"
#include "shell/data/GameTypes.h"

namespace game {

class BaseChest;
class CheckPoint;
class Helicopter;

/// The root of a level's template, which the `LevelManager` instantiates and initialises. It brings the squad
/// in and says when the level is over. The start point, the helicopter and the chests are found below it.
class Level : public Component {
 public:
  static constexpr std::string_view CLONE_NAME = "(Clone)";

  /// At most once, with whether it was won and whether the windows should wait for the closing scene.
  Event<bool, bool> OnLevelEnded;

  /// The callback gets the place where the squad gets out: after the flight, or without one at once.
  virtual void Initialize(std::string levelPath, bool shouldLandFromHelicopter,
                          Callback<Vec3> onHelicopterLand);
  void MoveHelicopterAway();
  void ForceEndLevel(bool isComplete, bool isWithDelay) { LevelEnded(isComplete, isWithDelay); }

  game::LevelType LevelType() const { return levelType; }
  game::WeatherType WeatherType() const { return weatherType; }
  SceneObject& EnemiesRoot() const { return *enemiesRoot; }
  Vec3 StartPosition() const;
  /// The template's name in snake case.
  std::string LevelKey() const;
  /// A chest that has been taken away is absent.
  const std::vector<Ref<BaseChest>>& ResourcesBuildings() const { return resourcesBuildings; }

 protected:
  void WhenLoaded() override;
  void Validate(Validator& validator) const override;
  virtual void SetBuildings();
  virtual void LevelEnded(bool isComplete, bool isWithDelay) { OnLevelEnded.Raise(isComplete, isWithDelay); }

  Ref<CheckPoint> startPoint;
  std::vector<Ref<BaseChest>> resourcesBuildings;
  Ref<Helicopter> levelStartHelicopter;
  game::LevelType levelType = game::LevelType::None;
  game::WeatherType weatherType = game::WeatherType::Default;
  Ref<SceneObject> enemiesRoot;

  std::string pathInProject;

  STEELHOLD_FIELDS(Level, Component, startPoint, resourcesBuildings, levelStartHelicopter, levelType,
                   weatherType, enemiesRoot)
};

}  // namespace game
