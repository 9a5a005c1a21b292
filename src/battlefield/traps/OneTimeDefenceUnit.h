#pragma once

#include <vector>

#include "battlefield/places/BaseResourceCollectorController.h"
#include "combat/effects/EffectGenerateInfo.h"

namespace game {

class BaseObstacle;
class BaseVisualController;
class HologramController;
class MineField;

/// A build place whose defence works once. When that is used up the place offers it again, at the next
/// price of its list; the last price stays. A level that is resumed has neither the defence nor the rise.
class OneTimeDefenceUnit : public BaseResourceCollectorController {
 public:
  struct PricesAndStackAmounts {
    int price = 0;
    int stackAmount = 1;

    STEELHOLD_RECORD(PricesAndStackAmounts, price, stackAmount)
  };

  void Initialize() override;

 protected:
  void Validate(Validator& validator) const override;
  void WhenStarted() override;

  void ResourcesSpawned() override;
  void ShowResourceOnEntered() override;
  void ShowResourceOnExit() override;
  void ResourceAmountChanged(int value, int addedValue) override;
  void PrepareForNewUnit();

  std::vector<Ref<BaseVisualController>> hologramControllers;

 private:
  void ChangePriceInfo(std::size_t index);

  bool shouldUseShowZone = false;
  CurrencyType resourceType = CurrencyType::Steel;
  /// If not, it is switched off until something calls `Initialize`.
  bool isInitializeOnStart = true;
  std::vector<PricesAndStackAmounts> pricesInfo;
  EffectGenerateInfo spawnEffectGenerateInfo;

  std::size_t priceIndex = 0;
  bool isInitialized = false;

  STEELHOLD_FIELDS(OneTimeDefenceUnit, BaseResourceCollectorController, shouldUseShowZone, resourceType,
                   isInitializeOnStart, pricesInfo, hologramControllers, spawnEffectGenerateInfo)
};

/// Sells an obstacle.
class BaseObstacleDefenceUnit : public OneTimeDefenceUnit {
 public:
  void Initialize() override;

 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;
  void ResourcesSpawned() override;

 private:
  BaseObstacle& TakeObstacle();
  void BombTriggerObstacle_OnKilled(BaseObstacle& exploded);

  Ref<BaseVisualController> hologramController;
  /// Whether `obstacle` is a template, or else a part of the place that idles until it is bought.
  bool isNeedCreateObstacle = true;
  Ref<BaseObstacle> obstacle;

  STEELHOLD_FIELDS(BaseObstacleDefenceUnit, OneTimeDefenceUnit, hologramController, isNeedCreateObstacle,
                   obstacle)
};

/// Sells a mine field, and shows a hologram for each of its mines.
class MineFieldDefenceUnit : public OneTimeDefenceUnit {
 public:
  void Initialize() override;

 protected:
  void Validate(Validator& validator) const override;
  void ResourcesSpawned() override;

 private:
  void MineField_OnAllMinesExploded();

  Ref<MineField> mineField;
  Ref<HologramController> hologramControllerPrefab;

  STEELHOLD_FIELDS(MineFieldDefenceUnit, OneTimeDefenceUnit, mineField, hologramControllerPrefab)
};

}  // namespace game
