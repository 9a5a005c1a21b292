/*
 * Prepares the level scene as it is created: old tweens go first, then room is reserved for new
 * ones, the reward ticket bar's order is reset, and the game window waits for the level's creation
 * event.
 */
#include "shell/flow/GameManager.h"

#include "level/run/LevelManager.h"
#include "shell/currency/RewardTicketUser.h"
#include "shell/flow/SplashScreen.h"
#include "shell/windows/WindowManager.h"

namespace game {
namespace {

constexpr int EXPECTED_TWEENS = 1000;

}  // namespace

STEELHOLD_REGISTER(GameManager)

void GameManager::WhenCreated() {
  Tweens::KillAll({SplashScreen::HIDE_CANVAS_TWEEN_ID});
  Tweens::Reserve(EXPECTED_TWEENS);
  RewardTicketUser::Instance().SetRewardTicketBarOrder(CurrencyBarOrderType::None);
  LevelManager::OnLevelCreated.Subscribe(this,
                                         [] { WindowManager::Instance().ShowWindow(WindowType::Game); });
}

}  // namespace game
