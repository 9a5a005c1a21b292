#include "level/rush/RushModeController.h"

#include "combat/squad/FollowerPlayer.h"
#include "combat/squad/PlayerController.h"
#include "combat/units/UnitDataBehaviour.h"
#include "level/rush/RushModeUnitComponent.h"

namespace game {
namespace {

RushModeUnitComponent* RushComponentOf(const Ref<FollowerPlayer>& player) {
  return player ? player->UnitDataBehaviour()->RushModeUnitComponent() : nullptr;
}

}  // namespace

STEELHOLD_REGISTER(RushModeController)

void RushModeController::StartRushMode(const std::vector<Ref<FollowerPlayer>>& players,
                                       float customDuration) {
  StopRushMode();
  connectedPlayers = players;
  isRushModeStarted = true;
  PlayerController& squad = PlayerController::Instance();
  addedMainPointSpeed = squad.MainPointSpeed() * (speedMultiplier - 1);
  squad.SetMainPointSpeed(squad.MainPointSpeed() + addedMainPointSpeed);
  for (const auto& player : connectedPlayers) {
    if (auto* rush = RushComponentOf(player)) rush->Activate();
  }
  countdown = After(customDuration > 0 ? customDuration : time, this, &RushModeController::StopRushMode);
}

void RushModeController::StopRushMode() {
  if (!isRushModeStarted) return;
  countdown.Kill();
  if (PlayerController* squad = PlayerController::Current()) {
    squad->SetMainPointSpeed(squad->MainPointSpeed() - addedMainPointSpeed);
  }
  isRushModeStarted = false;
  for (const auto& player : connectedPlayers) {
    if (auto* rush = RushComponentOf(player)) rush->Deactivate();
  }
  OnRushModeStop.Raise();
}

}  // namespace game
