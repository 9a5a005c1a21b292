/*
 * Picks a spawn area by weight as it starts and, when asked, takes a random number of units from
 * the pool and scatters them over an area. Initialize must have given the base before units are
 * spawned for an area without points, since the base is then their whole path.
 */
#include "level/waves/SpawnUnitInRandomPlaceController.h"

#include "foundation/math/Flat.h"
#include "level/enemies/Enemy.h"
#include "level/waves/WaveInfo.h"

namespace game {
namespace {

// Takes each weight off a random draw until nothing is left of it. With weights 1 and 3, a draw of
// 2.5 falls to 1.5 and then to -1.5, which picks the second. The list must not be empty; its last
// entry catches a remainder left by rounding.
template <class Choice>
const Choice& PickByWeight(const std::vector<Choice>& choices) {
  float total = 0;
  for (const Choice& choice : choices) total += choice.weight;
  float draw = Random().Range(0.0f, total);
  for (const Choice& choice : choices) {
    draw -= choice.weight;
    if (draw <= 0) return choice;
  }
  return choices.back();
}

}  // namespace

STEELHOLD_REGISTER(SpawnUnitInRandomPlaceController)

void SpawnUnitInRandomPlaceController::Validate(Validator& validator) const {
  validator.Require(!enemyByWeights.empty() && !spawnInfos.empty(), "a spawner needs an enemy and a place");
}

void SpawnUnitInRandomPlaceController::WhenStarted() {
  spawnUpdater.spawnPlaceInfo = &PickByWeight(spawnInfos);
  spawnUpdater.neededDuration =
      isNeedSpecialDelayBeforeFirstEnemy ? delayBeforeFirstEnemy : minMaxDelayBetweenSpawn.RandomValue();
}

void SpawnUnitInRandomPlaceController::SpawnByInfo(const SpawnPlaceInfo& placeInfo) {
  const MinMaxVector3 area{-placeInfo.spawnBorders, placeInfo.spawnBorders};
  const auto& path = placeInfo.pointsForEnemies;
  for (int left = minMaxEnemyCount.RandomValue(); left > 0; left--) {
    const Vec3 position = Flat(placeInfo.spawnPlace->Position() + area.RandomValue());
    BaseUnit& unit =
        Pool::Take(*PickByWeight(enemyByWeights).unit, {.position = position, .parent = &Object()});
    unit.Initialize();
    unit.Respawn(false);
    // Units of other types are placed but get no path.
    if (auto* enemy = dynamic_cast<Enemy*>(&unit)) {
      enemy->SetMovementByPoints(path.empty() ? std::vector{baseTransform} : path, NO_CUSTOM_OFFSET);
    }
  }
}

}  // namespace game
