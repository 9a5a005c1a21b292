/*
 * Keeps the score of the damage test. Squad members report to CountDamage, which feeds the running
 * total, the current sample and the list of killed targets, while ShowHealth derives the damage
 * received from the targets' summed health. SampleForever turns each sample into a rate. The
 * player controller signals the end of an iteration, which is recorded before Recover restores the
 * targets.
 */
#include "devtools/damagetest/DamageTestController.h"

#include "combat/squad/FollowerPlayer.h"
#include "combat/squad/PlayerController.h"
#include "devtools/damagetest/DamageTestPlayerController.h"

namespace game {
namespace {

/// Lets the targets initialise themselves.
constexpr float SETTLING_SECONDS = 2;

}  // namespace

STEELHOLD_REGISTER(DamageTestController)

void DamageTestController::Validate(Validator& validator) const {
  // SampleForever divides by this length.
  validator.Require(damageInfoUpdateFrequency > 0, "a sample needs a length");
}

void DamageTestController::WhenCreated() {
  units = unitsParent->GetComponentsInChildren<BaseUnit>();
  damageTestUIController = Instantiate(*damageTestUIControllerPrefab);
  damageTestUIController->SetTotalDamage(0);
  damageTestUIController->SetAverageDamagePerSeconds(0);
  damageTestUIController->SetMaxDamagePerSeconds(0);
  damageTestUIController->OnResetClicked.Subscribe(this, &DamageTestController::Recover);
  damageTestUIController->OnAutoTestClicked.Subscribe(this, &DamageTestController::StartAutoTest);

  damageTestPlayerController->OnIterationEnded.Subscribe(this, [this](int done) {
    // Recording must come first, since Recover takes a fresh baseline and so sets the received
    // damage to zero. The label names the iteration after the finished one.
    RecordResult(FillPattern("ITERATION {0}", {done + 1}));
    Recover();
  });
  damageTestPlayerController->OnLoopEnded.Subscribe(this, [this] { RecordResult("COMPLETED"); });
  PlayerController::OnCharactersLanded.Subscribe(this, [this] {
    for (const auto& member : PlayerController::Instance().AllCharacters()) Watch(*member);
  });
  PlayerController::OnCharacterRespawned.Subscribe(this, [this](BasePlayer& member) { Watch(member); });
}

void DamageTestController::Watch(BaseUnit& member) {
  // One who drops in again without having died is still being watched.
  member.OnCausedDamage.Unsubscribe(this);
  member.OnCausedDamage.Subscribe(this, &DamageTestController::CountDamage);
}

Routine DamageTestController::SampleForever() {
  co_await WaitSeconds(SETTLING_SECONDS);
  ShowHealth(true);
  // Subscribed after the baseline is taken, so that later readings have an initial health to
  // compare with.
  for (const auto& unit : units) unit->OnTakeDamage.Subscribe(this, [this] { ShowHealth(false); });
  while (true) {
    co_await WaitSeconds(damageInfoUpdateFrequency);
    // The exchange empties the sample for the next round. 100 damage over 3 seconds shows as 33.
    const auto average = static_cast<float>(RoundToInt(std::exchange(damage, 0) / damageInfoUpdateFrequency));
    maxDamagePerSecond = std::max(maxDamagePerSecond, average);
    damageTestUIController->SetAverageDamagePerSeconds(average);
    damageTestUIController->SetMaxDamagePerSeconds(maxDamagePerSecond);
  }
}

void DamageTestController::CountDamage(BaseUnit& unit, float amount) {
  // A target counts as killed when the blow covers its health, and is listed only once, because
  // the length of this list is compared with the number of targets to end the iteration.
  if (unit.CurrentHealth() <= amount && std::ranges::count(killedUnits, Ref(unit)) == 0)
    killedUnits.emplace_back(unit);
  if (killedUnits.size() >= units.size()) damageTestPlayerController->LoadNextIteration();
  totalDamage += amount;
  damage += amount;
  damageTestUIController->SetTotalDamage(totalDamage);
}

void DamageTestController::ShowHealth(bool isFresh) {
  float health = 0;
  for (const auto& unit : units) health += unit->CurrentHealth();
  // A baseline of 1000 and a later reading of 700 give 300 received. The old initial health is
  // read before the struct is replaced.
  const float initial = isFresh ? health : currentDamageInfo.initialHealth;
  currentDamageInfo = {health, initial, initial - health};
  damageTestUIController->SetDamageInfo(currentDamageInfo);
}

void DamageTestController::Recover() {
  totalDamage = 0;
  // The list is emptied before the first respawn, so kills are counted from none again.
  for (const auto& unit : std::exchange(killedUnits, {})) unit->Respawn(true);
  for (const auto& unit : units) unit->RecoverHealth();
  damageTestUIController->SetTotalDamage(0);
  damageTestUIController->SetAverageDamagePerSeconds(0);
  ShowHealth(true);
}

void DamageTestController::RecordResult(std::string status) {
  // Added first, so the mean and the maximum below do not meet an empty list. Results of 300 and
  // 500 give 400 and 500.
  damageInfos.push_back(currentDamageInfo);
  float sum = 0;
  for (const DamageInfo& info : damageInfos) sum += info.damage;
  damageTestUIController->SetLoopStatusText(std::move(status));
  damageTestUIController->AddResultDamageInfo(currentDamageInfo);
  damageTestUIController->SetLoopAverageDamage(sum / static_cast<float>(damageInfos.size()));
  damageTestUIController->SetLoopMaxDamage(std::ranges::max(damageInfos, {}, &DamageInfo::damage).damage);
}

void DamageTestController::StartAutoTest(int iterations) {
  damageTestUIController->SetLoopStatusText("ITERATION 1");
  damageTestUIController->ClearResultViews();
  damageInfos.clear();
  damageTestPlayerController->SetIterations(iterations);
  // Without this flag EachFrame would take the walk as finished as soon as the wait ended.
  damageTestPlayerController->SetIsLoopActive(true);
  damageTestPlayerController->SpawnPlayer();
}

}  // namespace game
