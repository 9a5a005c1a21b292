// Steering the squad and looking at how it fares.

#include "combat/camera/CameraController.h"
#include "combat/input/Joystick.h"
#include "combat/squad/FollowerPlayer.h"
#include "combat/squad/PlayerController.h"
#include "playtest/driver/Driver.h"
#include "playtest/driver/StateHash.h"
#include "playtest/driver/Touches.h"
#include "playtest/driver/Vocabulary.h"

namespace playtest {
namespace {

using game::BaseUnit;
using game::CharacterType;
using game::Joystick;
using game::PlayerController;

/// What each kind of member has dealt since `members land`.
engine::Global<engine::OrderedMap<CharacterType, float>> damageDealt;

// Turns a missing squad into a failure of the scenario, so callers can use the reference without a
// check of their own.
PlayerController& Squad(Driver& driver) {
  driver.Game();
  if (PlayerController* squad = PlayerController::Current()) return *squad;
  throw Failure("there is no squad");
}

void LandSquad(PlayerController& squad) {
  // Reads the list of members when it is called, not when it is made, which is why it is handed to
  // Initialize instead of being run here. It refers to the squad itself, so it stays usable after
  // this function returns.
  const auto tallyDamage = [&squad] {
    for (const auto& member : squad.AllCharacters()) {
      // The kind is copied when subscribing, so the handler need not go back to the member.
      // Members of one kind share a total: 30 from one and 20 from another make 50.
      member->OnCausedDamage.Subscribe(squad, [kind = member->CharacterType()](BaseUnit&, float damage) {
        (*damageDealt)[kind] += damage;
      });
    }
  };
  squad.PreInitialize(game::CameraController::Instance(), game::WeatherType::Default,
                      engine::SceneObject::Create("Members"), engine::ZERO);
  squad.Initialize(engine::ZERO, engine::ZERO, true, {squad, tallyDamage});
}

// The direction is in shares of the stick's radius: with a radius of 80 pixels, `0 0.5 2` drags 40
// pixels up and holds for 2 seconds. Nothing here limits it to 1, so larger numbers drag beyond
// the rim.
const Command STICK("stick", "X Y SECONDS", [](Driver& driver, Words& words) {
  const engine::Vec2 direction{words.Number(), words.Number()};
  const float seconds = words.Seconds();
  driver.Game();
  if (!Joystick::IsInstanceExist()) throw Failure("there is no joystick");
  const Joystick& stick = Joystick::Instance();
  const engine::Vec2 from = PointOf(driver, stick.Object().Path());
  DragBetween(driver, from, from + direction * stick.ScreenRadius(), seconds);
});

/// Does for a test scene what a level does for its squad, at the origin.
const Command MEMBERS("members", "land|respawn|win", [](Driver& driver, Words& words) {
  const std::string step = words.OneOf({"land", "respawn", "win"});
  PlayerController& squad = Squad(driver);
  if (step == "land") LandSquad(squad);
  if (step == "respawn") squad.RespawnAllPlayers(engine::ZERO);
  if (step == "win") squad.Win();
});

/// How many members are alive and on their feet.
const Condition STANDING("standing", "COUNT", [](Driver& driver, Words& words) {
  // CanShoot serves as the test for standing, so a member that is present but unable to shoot is
  // left out.
  const auto count = std::ranges::count_if(Squad(driver).AllCharacters(),
                                           [](const auto& member) { return member->CanShoot(); });
  return Finding{count == engine::ToInt(words.Number()), fmt::format("{} members stand", count)};
});

// Any damage above zero is enough. The totals grow only through the handlers that LandSquad
// subscribes, so damage dealt by a squad landed in some other way is not counted.
const Condition DEALT("dealt", "KIND", [](Driver& driver, Words& words) {
  const std::string name = words.Next();
  const auto kind = engine::ParseEnum<CharacterType>(name);
  if (!kind) throw Failure("there is no kind \"{}\"", name);
  driver.Game();
  const float damage = damageDealt->ValueOr(*kind);
  return Finding{damage > 0, fmt::format("{} has dealt {}", name, damage)};
});

// Goes by the name of the object, not by the kind of unit, and the first unit of that name
// decides. The test uses the health factor, while the message gives the health itself.
const Condition HURT("hurt", "UNIT", [](Driver& driver, Words& words) {
  const std::string name = words.Phrase();
  driver.Game();
  for (const auto& unit : engine::FindAll<BaseUnit>()) {
    if (unit->Object().Name() != name) continue;
    return Finding{unit->CurrentHealthFactor() < 1,
                   fmt::format("{} has {} health", name, unit->CurrentHealth())};
  }
  // No such unit is a failure rather than a false finding, so a misspelt name cannot pass for an
  // unhurt unit.
  throw Failure("there is no unit \"{}\"", name);
});

// Takes in every unit that is found, not just the squad's members, so a change in any unit's
// health feeds the hash.
const StateHash::Source HEALTHS("healths", "", [](StateHash& hash) {
  for (const auto& unit : engine::FindAll<BaseUnit>()) hash.Add(unit->CurrentHealth());
});

}  // namespace
}  // namespace playtest
