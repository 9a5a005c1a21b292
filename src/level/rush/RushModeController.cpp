/*
 * Starts, prolongs and ends the squad's rush. TryStartRushMode goes through a window and calls
 * StartRushMode on confirmation; other callers start it directly. The countdown then calls
 * StopRushMode, which undoes what was recorded at the start: the added speed and the list of
 * boosted members.
 */
#include "level/rush/RushModeController.h"

#include "combat/input/Joystick.h"
#include "combat/squad/FollowerPlayer.h"
#include "combat/squad/PlayerController.h"
#include "combat/units/UnitDataBehaviour.h"
#include "level/rush/RushModeUnitComponent.h"
#include "level/rush/RushModeWindow.h"
#include "shell/windows/WindowManager.h"

namespace game {

namespace {

RushModeUnitComponent* RushComponentOf(const Ref<FollowerPlayer>& player) {
  return player ? player->UnitDataBehaviour()->RushModeUnitComponent() : nullptr;
}

}  // namespace

STEELHOLD_REGISTER(RushModeController)

void RushModeController::StartRushMode(const Players& players, float customDuration) {
  isRushModeStarted = true;
  if (!boostedSquad) BoostLeader();
  for (const auto& player : players) {
    // A second Activate would record the raised fire rate as the one to return to.
    if (std::ranges::find(connectedPlayers, player) != connectedPlayers.end()) continue;
    connectedPlayers.push_back(player);
    if (auto* rush = RushComponentOf(player)) rush->Activate();
  }
  // The old countdown would otherwise end the prolonged rush too early.
  countdown.Kill();
  countdown = After(customDuration > 0 ? customDuration : time, this, &RushModeController::StopRushMode);
}

void RushModeController::BoostLeader() {
  boostedSquad = PlayerController::Instance();
  // The difference is kept so that StopRushMode takes off just that. A speed of 5 with a
  // multiplier of 1.5 adds 2.5.
  addedMainPointSpeed = boostedSquad->MainPointSpeed() * (speedMultiplier - 1);
  boostedSquad->SetMainPointSpeed(boostedSquad->MainPointSpeed() + addedMainPointSpeed);
}

void RushModeController::TryStartRushMode(const Players& players, Callback<> rushModeStartedCallback) {
  if (isRushModeStarted) return;
  const auto info = std::make_shared<RushModeWindowInfo>();
  // Leaves before time is frozen, since without the window nobody could confirm and set it going
  // again.
  if (!WindowManager::Instance().ShowWindow(WindowType::RushMode, info)) return;
  Time::SetScale(0);
  Joystick::ReleaseCurrent();
  // A missing controller or countdown reads as 1, a rush that is over. Dividing by the default
  // time fits, as the button below starts the rush with -1.
  info->getCurrentTimeFactor = [self = Ref(this)] {
    return self && self->countdown ? self->countdown.Elapsed() / self->time : 1;
  };
  info->onOkButtonClicked.Subscribe(
      this, [this, players, rushModeStartedCallback, started = &info->onRushModeStarted] {
        StartRushMode(players, -1);
        Time::SetScale(1);
        started->Raise();
        rushModeStartedCallback();
      });
}

void RushModeController::StopRushMode() {
  // A second call ends here, so the speed is taken off once.
  if (!std::exchange(isRushModeStarted, false)) return;
  countdown.Kill();
  if (PlayerController* squad = std::exchange(boostedSquad, {}).Get()) {
    squad->SetMainPointSpeed(squad->MainPointSpeed() - addedMainPointSpeed);
  }
  if (WindowManager::IsInstanceExist()) WindowManager::Instance().Hide(WindowType::RushMode);
  for (const auto& player : std::exchange(connectedPlayers, {})) {
    if (auto* rush = RushComponentOf(player)) rush->Deactivate();
  }
  OnRushModeStop.Raise();
}

}  // namespace game
