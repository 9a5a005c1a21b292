/*
 * Gathers the parts of a level from its children and starts the squad's arrival. WhenLoaded fills
 * in what was not assigned by hand, Validate then demands the parts the other methods dereference,
 * and Initialize reports where the squad gets out.
 */
#include "level/run/Level.h"

#include "battlefield/chests/BaseChest.h"
#include "foundation/text/StringExtensions.h"
#include "level/scenery/Helicopter.h"
#include "level/scenery/LevelPieces.h"

namespace game {

STEELHOLD_REGISTER(Level)

void Level::WhenLoaded() {
  if (!startPoint) startPoint = GetComponentInChildren<CheckPoint>();
  if (!levelStartHelicopter) levelStartHelicopter = GetComponentInChildren<Helicopter>();
  SetBuildings();
}

void Level::SetBuildings() {
  if (resourcesBuildings.empty()) resourcesBuildings = GetComponentsInChildren<BaseChest>();
}

void Level::Validate(Validator& validator) const {
  validator.Require(startPoint && levelStartHelicopter, "a level needs a start point and a helicopter");
  validator.Require(enemiesRoot, "a level needs an enemiesRoot");
}

void Level::Initialize(std::string levelPath, bool shouldLandFromHelicopter,
                       Callback<Vec3> onHelicopterLand) {
  pathInProject = std::move(levelPath);
  if (shouldLandFromHelicopter) {
    levelStartHelicopter->LandHelicopter(std::move(onHelicopterLand));
  } else {
    // The callback runs before Initialize returns, so the caller must be ready for it beforehand.
    onHelicopterLand(levelStartHelicopter->Object().Position());
  }
}

void Level::MoveHelicopterAway() { levelStartHelicopter->MoveHelicopterAway(); }

Vec3 Level::StartPosition() const { return startPoint->StartPosition(); }

std::string Level::LevelKey() const {
  // An instance named "ForestGate(Clone)" gives "forest_gate", the same as its template. Saved
  // runs are matched by this key, so renaming a template makes its stored run count as another
  // level's.
  return StringExtensions::ToSnakeCase(ReplaceAll(Object().Name(), CLONE_NAME, ""));
}

}  // namespace game
