/*
 * Counts the wave's spawned enemies each frame and raises whether the rush button may show. The
 * window reports back whether the button is shown, and that answer picks the threshold for the
 * next frame.
 */
#include "level/rush/AutoRushModeService.h"

#include "combat/squad/PlayerController.h"
#include "level/run/LevelManager.h"
#include "level/run/SaveBaseLevel.h"
#include "level/rush/RushModeController.h"
#include "level/waves/WaveController.h"
#include "level/windows/GameWindow.h"
#include "shell/config/AbTestController.h"

namespace game {

STEELHOLD_REGISTER(AutoRushModeService)

void AutoRushModeService::WhenCreated() {
  autoRushModeInfo = AbTestController::AutoRushModeInfo();
  // A negative threshold is the configuration's way to switch the service off.
  if (autoRushModeInfo.showButtonEnemiesCount < 0) SetEnabled(false);
  GameWindow::OnRushModeButtonShow.Subscribe(this, [this](bool isShown) { isRushButtonShowed = isShown; });
  LevelManager::OnLevelCreated.Subscribe(this, [this] { isRushButtonShowed = false; });
}

void AutoRushModeService::EachFrame() { OnCanShowRushModeButton.Raise(CanShowButton()); }

bool AutoRushModeService::CanShowButton() const {
  const SaveBaseLevel* level = LevelManager::RunningLevel();
  PlayerController* squad = PlayerController::Current();
  if (!level || !squad || RushModeController::Instance().IsRushModeStarted()) return false;
  if (squad->AliveFriendlyCharacters().empty() || squad->IsInVehicle()) return false;
  const auto enemies = std::ssize(level->WaveController().SpawnedInWaveEnemies());
  // Two thresholds keep the button from flickering. With 10 to show and 3 to hide, it appears at
  // 10 enemies, stays down to 4 and goes at 3.
  return isRushButtonShowed ? enemies > autoRushModeInfo.hideButtonEnemiesCount
                            : enemies >= autoRushModeInfo.showButtonEnemiesCount;
}

}  // namespace game
