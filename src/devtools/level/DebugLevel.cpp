/*
 * Prices a level by its waves, sets rank points after a developer's jump, and turns key chords
 * into rushes and unit building. DebugLevelBehaviour does its work once, on creation, and other
 * code then reads the results through its getters. DebugLevelController polls the keyboard each
 * frame and passes the commands to the rush and level controllers.
 */
#include "devtools/level/DebugLevel.h"

#include "battlefield/pickups/Resource.h"
#include "combat/squad/FollowerPlayer.h"
#include "combat/squad/PlayerController.h"
#include "devtools/windows/BaseDebugWindow.h"
#include "devtools/windows/DeveloperKey.h"
#include "engine/input/Input.h"
#include "level/enemies/Enemy.h"
#include "level/run/LevelManager.h"
#include "level/run/SaveBaseLevel.h"
#include "level/rush/RushModeController.h"
#include "level/waves/WaveController.h"
#include "shell/currency/CurrencyManager.h"

namespace game {
namespace {

// Counts Money drops only, and a unit that is no Enemy adds 0. The head count is multiplied in
// before the halving: 3 characters dropping 1 to 2 each give 3 * 3 / 2, which the int total keeps
// as 4.
int AverageMoneyOf(const SpawnInfo& spawn) {
  const auto* enemy = spawn.unit.As<Enemy>();
  if (!enemy) return 0;
  int money = 0;
  for (const auto& drop : enemy->DroppedResources()) {
    if (drop.resource->ResourceType() != CurrencyType::Money) continue;
    money += spawn.CharacterCount() * (drop.resourceAmount.minValue + drop.resourceAmount.maxValue) / 2;
  }
  return money;
}

void StartRush() {
  std::vector<Ref<FollowerPlayer>> members;
  for (const auto& unit : PlayerController::Instance().AliveFriendlyCharacters()) {
    if (auto* member = unit.As<FollowerPlayer>()) members.emplace_back(member);
  }
  RushModeController::Instance().TryStartRushMode(members, {});
}

}  // namespace

STEELHOLD_REGISTER(DebugLevelBehaviour)
STEELHOLD_REGISTER(DebugLevelController)

void DebugLevelBehaviour::WhenCreated() {
  // Replaces the figure set in the field. The getter applies moneyCoefficient later, so the sum
  // stays unscaled here.
  if (isNeedCalculateMoneyCount) moneyCountForCompletedLevel = CountMoneyOfWaves();
  if (BaseDebugWindow::IsLevelFromDebug()) {
    CurrencyManager::SetCurrency(CurrencyType::RankPoint, rankPointsCount, AddingType::PrefsAndUi);
  }
  // Cleared on every creation, so one jump counts for one level. It must follow the test above, or
  // the rank points would never be set.
  BaseDebugWindow::SetIsLevelFromDebug(false);
}

int DebugLevelBehaviour::CountMoneyOfWaves() const {
  int money = 0;
  // The controller is used unchecked, so a level that asks for this count needs a WaveController
  // among its children.
  for (const WaveInfo& wave : Ref(GetComponentInChildren<WaveController>())->WaveInfos()) {
    for (const MiniWave& miniWave : wave.miniWaves) {
      for (const SpawnInfo& spawn : miniWave.spawnSequence) money += AverageMoneyOf(spawn);
    }
  }
  return money;
}

void DebugLevelController::WhenCreated() { SetEnabled(DebugWindowSettings::AreToolsOn()); }

void DebugLevelController::EachFrame() {
  // The digits count on the press and the modifiers while held, so holding a chord acts once.
  const bool isFirst = Input::WasKeyPressed(Key::Digit1), isSecond = Input::WasKeyPressed(Key::Digit2);
  if (Input::IsKeyHeld(Key::R)) {
    if (isFirst) StartRush();
    if (isSecond) RushModeController::Instance().StopRushMode();
  }
  if (Input::IsKeyHeld(Key::LeftShift)) {
    if (isFirst) LevelManager::Instance().CurrentLevel().CreateAllUnitsDebug();
    if (isSecond) LevelManager::Instance().CurrentLevel().OneUpgradeForAllUnitsDebug();
  }
}

}  // namespace game
