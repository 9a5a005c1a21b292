/*
 * Sells a defence that is used up and then sold again at the next price. `Initialize` shows the
 * holograms and opens the price pop-up, and payments drive the holograms' fill through
 * `ResourceAmountChanged`. `ResourcesSpawned` then hides both, and the derived class puts its trap
 * or mines to work and subscribes to the event that ends them. That event leads to
 * `PrepareForNewUnit`, which raises `priceIndex`, clears what was paid and shows the offer anew.
 * The price in force is shared through `priceIndex` and `neededResourceAmount`, which must change
 * together.
 */
#include "battlefield/traps/OneTimeDefenceUnit.h"

#include "battlefield/holograms/BaseVisualController.h"
#include "battlefield/traps/Mine.h"
#include "battlefield/traps/Obstacles.h"
#include "foundation/text/StringExtensions.h"
#include "level/prices/BaseCurrencyPopup.h"
#include "level/run/LevelManager.h"
#include "shell/analytics/AnalyticKeys.h"
#include "shell/services/ZorbelController.h"

namespace game {

STEELHOLD_REGISTER(OneTimeDefenceUnit)
STEELHOLD_REGISTER(BaseObstacleDefenceUnit)
STEELHOLD_REGISTER(MineFieldDefenceUnit)

void OneTimeDefenceUnit::Validate(Validator& validator) const {
  BaseResourceCollectorController::Validate(validator);
  validator.Require(!pricesInfo.empty(), "a defence needs a price");
  for (const PricesAndStackAmounts& info : pricesInfo)
    validator.Require(info.price > 0 && info.stackAmount > 0, "a price and its stack must be above 0");
}

void OneTimeDefenceUnit::WhenStarted() {
  BaseResourceCollectorController::WhenStarted();
  // Something may have called `Initialize` before the start. Without this return, a place that
  // does not initialize on start would be switched off again here.
  if (isInitialized) return;
  isInitializeOnStart ? Initialize() : Object().SetActive(false);
}

void OneTimeDefenceUnit::Initialize() {
  BaseResourceCollectorController::Initialize();
  isInitialized = true;
  Object().SetActive(true);
  for (const auto& hologram : hologramControllers) hologram->Show();
  // The price must be set before the pop-up is initialized, because the pop-up is handed
  // `neededResourceAmount`.
  ChangePriceInfo(priceIndex);
  gateCurrencyPopup->Initialize(currentResourceAmount, neededResourceAmount, false, true);
}

void OneTimeDefenceUnit::ChangePriceInfo(std::size_t index) {
  neededResourceAmount[resourceType] = pricesInfo[index].price;
  currentStackAmount = pricesInfo[index].stackAmount;
}

void OneTimeDefenceUnit::ShowResourceOnEntered() {
  if (shouldUseShowZone) BaseResourceCollectorController::ShowResourceOnEntered();
}

void OneTimeDefenceUnit::ShowResourceOnExit() {
  if (shouldUseShowZone) BaseResourceCollectorController::ShowResourceOnExit();
}

void OneTimeDefenceUnit::ResourceAmountChanged(int value, int /*addedValue*/) {
  // The cast keeps the fraction: 10 paid of 40 gives 0.25, where whole numbers would give 0.
  // `Validate` keeps the price above 0, so the division holds.
  const float factor = static_cast<float>(value) / static_cast<float>(pricesInfo[priceIndex].price);
  for (const auto& hologram : hologramControllers) hologram->ChangeFactor(factor);
}

void OneTimeDefenceUnit::ResourcesSpawned() {
  gateCurrencyPopup->Hide();
  // The event carries the object's name in snake case, so renaming the object changes what is
  // reported.
  ZorbelController::TrackEvent(AnalyticKeys::DEFENCE_OBSTACLE_BUILT, 0, 0,
                               StringExtensions::ToSnakeCase(Object().Name()));
  LevelManager::Count(&LevelSavedInfo::defenceObstacleBuildCount);
  for (const auto& hologram : hologramControllers) hologram->Hide();
  spawnEffectGenerateInfo.CreateAndPlayEffect();
}

void OneTimeDefenceUnit::PrepareForNewUnit() {
  // Stops at the last entry: with three prices the index goes 0, 1, 2, 2. An empty list would make
  // `size() - 1` wrap around, which `Validate` rules out.
  priceIndex = std::min(priceIndex + 1, pricesInfo.size() - 1);
  isNeedSpawn = true;
  ChangePriceInfo(priceIndex);
  currentResourceAmount[resourceType] = 0;
  gateCurrencyPopup->Initialize(currentResourceAmount, neededResourceAmount, true, true);
  for (const auto& hologram : hologramControllers) {
    hologram->ChangeFactor(0);
    hologram->Show();
  }
}

// ---- Obstacles

void BaseObstacleDefenceUnit::Validate(Validator& validator) const {
  OneTimeDefenceUnit::Validate(validator);
  validator.Require(obstacle, "it needs an obstacle to sell");
}

void BaseObstacleDefenceUnit::WhenCreated() {
  OneTimeDefenceUnit::WhenCreated();
  // `StopWork` runs here before any `StartWork`, so an obstacle has to bear being stopped while
  // idle.
  if (!isNeedCreateObstacle) obstacle->StopWork();
}

void BaseObstacleDefenceUnit::Initialize() {
  if (hologramController) {
    // It has to be in the list before the base call, whose loop shows the holograms.
    hologramControllers.push_back(hologramController);
    hologramController->Initialize(0);
  }
  OneTimeDefenceUnit::Initialize();
}

void BaseObstacleDefenceUnit::ResourcesSpawned() {
  OneTimeDefenceUnit::ResourcesSpawned();
  BaseObstacle& bought = isNeedCreateObstacle ? TakeObstacle() : *obstacle;
  bought.StartWork();
  // The subscription lasts for one purchase and the handler drops it. An obstacle that is part of
  // the place is bought repeatedly, and would otherwise be subscribed to again each time.
  bought.OnKilled.Subscribe(this, &BaseObstacleDefenceUnit::BombTriggerObstacle_OnKilled);
}

BaseObstacle& BaseObstacleDefenceUnit::TakeObstacle() {
  const SceneObject& source = obstacle->Object();
  // The template's local position and rotation are read as relative to this place, so the copy
  // stands where the template would stand as its child.
  return Pool::Take(*obstacle, {Object().ToWorldPoint(source.LocalPosition()),
                                Object().Rotation() * source.LocalRotation(), &Object()});
}

void BaseObstacleDefenceUnit::BombTriggerObstacle_OnKilled(BaseObstacle& exploded) {
  PrepareForNewUnit();
  // Stops the obstacle that raised the event, not the `obstacle` field, which may be just the
  // template of it.
  exploded.StopWork();
  exploded.OnKilled.Unsubscribe(this);
}

// ---- Mine fields

void MineFieldDefenceUnit::Validate(Validator& validator) const {
  OneTimeDefenceUnit::Validate(validator);
  validator.Require(mineField && hologramControllerPrefab, "it needs a mine field and a mine's hologram");
}

void MineFieldDefenceUnit::Initialize() {
  // Holograms are made once. A repeated `Initialize`, or a list that was filled beforehand, keeps
  // those that are there.
  if (hologramControllers.empty()) {
    for (const Vec3& position : mineField->GetPositionsForMines()) {
      auto& hologram = Instantiate(*hologramControllerPrefab, {.position = position, .parent = &Object()});
      hologram.Initialize(1);
      hologramControllers.emplace_back(hologram);
    }
  }
  OneTimeDefenceUnit::Initialize();
  // Starts the place as if the player had just left its zone. This does nothing unless
  // `shouldUseShowZone` is set.
  ShowResourceOnExit();
}

void MineFieldDefenceUnit::ResourcesSpawned() {
  OneTimeDefenceUnit::ResourcesSpawned();
  mineField->CreateMines();
  mineField->OnAllMinesExploded.Subscribe(this, &MineFieldDefenceUnit::MineField_OnAllMinesExploded);
}

void MineFieldDefenceUnit::MineField_OnAllMinesExploded() {
  PrepareForNewUnit();
  mineField->OnAllMinesExploded.Unsubscribe(this);
}

}  // namespace game
