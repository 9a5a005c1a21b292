/*
 * Brings a level to the state in which a fight can be measured. The constructor saves a squad as
 * JSON, starts the level from a script and waits for six to stand, then pays for the upgrades
 * round by round. Only then does it raise the health of the base, the squad and the tower units,
 * since it reaches just those that exist at that moment.
 */
#include "Battle.h"

#include <fmt/format.h>

#include "battlefield/places/UpgradedTowerController.h"
#include "combat/squad/FollowerPlayer.h"
#include "combat/squad/PlayerController.h"
#include "level/run/InGameBase.h"
#include "level/run/LevelManager.h"
#include "level/run/SaveBaseLevel.h"

namespace bench {
namespace {

using namespace game;

constexpr int TOWER_STARS = 2;
constexpr float ENDLESS_HEALTH = 1e7f;

std::string SquadCards() {
  using enum CharacterType;
  std::vector<std::string> cards;
  for (const CharacterType kind : {Soldier, Shotgun, MiniGun, Sniper, RocketBomber, Soldier}) {
    // The number of cards so far gives both key and place, so the fifth is "card4" at place 4.
    // Doubled braces come out as single ones.
    cards.push_back(fmt::format(
        R"({{"characterType":{0},"cardLevel":1,"key":"card{1}","isEquipped":true,"fieldPlaceIndex":{1},"cardRarity":1}})",
        static_cast<int>(kind), cards.size()));
  }
  return fmt::format("[{}]", fmt::join(cards, ","));
}

/// Half hurt, so that its health bar shows.
void MakeEndless(BaseUnit& unit) {
  unit.SetMaxHealthPoints(ENDLESS_HEALTH);
  unit.SetCurrentHealth(ENDLESS_HEALTH / 2);
}

}  // namespace

Battle::Battle(std::string_view levelPath) {
  game.Run(fmt::format(R"(set IsTutorialCompleted int 1
                          set CardsSavedInfos string {}
                          config pregenerated_levels {{"levels":[{{"path":"{}"}}]}}
                          start SampleScene
                          until 15 standing 6)",
                       SquadCards(), levelPath));
  // One round for each star, with a wait for the game to act on it before the next is paid.
  for (int star = 0; star < TOWER_STARS; star++) {
    for (const auto* places : {&Level().UpgradedDefenceUnits(), &Level().FreeUpgradeUnits()}) {
      for (const auto& place : *places) place->SpawnAllResourcesDebug();
    }
    game.Wait(4);
  }

  MakeEndless(Level().MainBase());
  for (const auto& member : PlayerController::Instance().AllCharacters()) MakeEndless(*member);
  for (const auto& place : FindAll<UpgradedTowerController>()) MakeEndless(*Ref(place->SpawnedUnit()));
}

SaveBaseLevel& Battle::Level() { return LevelManager::Instance().CurrentLevel(); }

}  // namespace bench
