// Tower places: short cuts for a test scene, and what stands on them.

#include "battlefield/places/UpgradedTowerController.h"
#include "combat/units/BaseUnit.h"
#include "playtest/driver/Driver.h"
#include "playtest/driver/Vocabulary.h"

namespace playtest {
namespace {

using Place = game::UpgradedTowerController;

std::vector<engine::Ref<Place>> OpenPlaces(Driver& driver) {
  driver.Game();
  return engine::FindAll<Place>();
}

/// For every open place: readies it as a level would, grants what it has on sale, or destroys its tower.
const Command PLACES("places", "ready|grant|wreck", [](Driver& driver, Words& words) {
  const std::string step = words.OneOf({"ready", "grant", "wreck"});
  for (const auto& place : OpenPlaces(driver)) {
    if (step == "ready") place->Initialize();
    if (step == "grant") place->SpawnAllResourcesDebug();
    if (step == "wreck" && place->SpawnedUnit()) place->SpawnedUnit()->KillInstant();
  }
});

/// The stars of all standing towers together.
const Condition STARS("stars", "COUNT", [](Driver& driver, Words& words) {
  int stars = 0;
  for (const auto& place : OpenPlaces(driver)) stars += place->Stars();
  return Finding{stars == engine::ToInt(words.Number()), fmt::format("the towers have {} stars", stars)};
});

}  // namespace
}  // namespace playtest
