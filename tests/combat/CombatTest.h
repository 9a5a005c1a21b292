#pragma once

#include "combat/squad/FollowerPlayer.h"
#include "combat/squad/PlayerController.h"
#include "combat/squad/PointToFollow.h"
#include "support/EngineTest.h"

namespace game {

/// An empty firing range: a floor, a camera, a joystick and a squad controller without members.
class CombatTest : public EngineTest {
 public:
  /// Replaces the player's cards by equipped level 1 cards of these kinds, on places 0, 1 and so on.
  static void Equip(const std::vector<CharacterType>& kinds);

 protected:
  void SetUp() override;

  /// Puts the equipped squad on its places around the origin.
  void BuildSquad(WeatherType weather = WeatherType::Default);
  /// A squad of one, whose hits are never critical.
  FollowerPlayer& BuildSquadOf(CharacterType kind);
  /// An initialised enemy that stands still and never fires.
  static BasePlayer& SpawnTarget(Vec3 position, float health = 1e6f);

  static PlayerController& Squad() { return PlayerController::Instance(); }
  static FollowerPlayer& Member(int index) { return *Squad().AllCharacters().at(index); }
  static void MoveLeader(Vec3 position) { Squad().MainPointToFollow().Object().SetPosition(position); }
  void StandAt(Vec3 position, float seconds = 0.1f) {
    MoveLeader(position);
    RunSeconds(seconds);
  }
};

}  // namespace game
