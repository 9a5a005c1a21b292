#pragma once

#include "foundation/core/Singleton.h"
#include "shell/data/GameTypes.h"

namespace engine {
class GridLayout;
}

namespace game {

class BarCurrencyItem;
class BaseAnimation;

STEELHOLD_ENUM(CurrencyBarSortingType, None, Horizontal, Vertical, Grid);
/// Where a new counter goes among the others.
STEELHOLD_ENUM(CurrencyBarOrderType, None, First, Last);

/// One of the places on screen where the counters can stand.
class CurrencyBarSorting : public Component {
 public:
  CurrencyBarSortingType SortingType() const { return currencyBarSortingType; }
  virtual SceneObject& SpawnPoint() const = 0;
  virtual void Enable(bool isEnable) { Object().SetActive(isEnable); }
  BarCurrencyItem& SpawnBar(const BarCurrencyItem& source) const;

 private:
  CurrencyBarSortingType currencyBarSortingType = CurrencyBarSortingType::None;

  STEELHOLD_FIELDS(CurrencyBarSorting, Component, currencyBarSortingType)
};

/// A grid of counters. With a `nextLine`, the counters beyond the first `perLine` go there, such as to a
/// shorter line under the first that keeps clear of what stands beside the bar.
class GridLayoutCurrencyBarSorting : public CurrencyBarSorting {
 public:
  SceneObject& SpawnPoint() const override;
  void Enable(bool isEnable) override;

 protected:
  void WhenLoaded() override;
  void Validate(Validator& validator) const override;

 private:
  Ref<GridLayout> gridLayout;
  Ref<GridLayout> nextLine;
  int perLine = 0;

  STEELHOLD_FIELDS(GridLayoutCurrencyBarSorting, CurrencyBarSorting, gridLayout, nextLine, perLine)
};

/// The scene's currency bar: it makes a counter for each currency that is asked for, and keeps one on
/// screen for as long as anybody who showed it wants it. When `maxCurrencyItems` leaves no room for a
/// counter, calls about that currency do nothing.
class CurrencyItemsController : public Singleton<CurrencyItemsController> {
 public:
  /// Counters that exist stay in the old placement, which is switched off.
  void ChangeSortingType(CurrencyBarSortingType sortingType);
  Ref<CurrencyBarSorting> CurrentSorting() const { return currentSorting; }

  // The whole bar.
  void ShowCurrencies();
  void HideCurrencies();

  /// Shows the bar and that counter, which is made with the stored amount if it is missing.
  void CreateCurrency(CurrencyType type, bool shouldDisableHide = false);
  void CreateCurrencies(const std::vector<CurrencyType>& types, bool shouldDisableHide = false);
  bool HasCounter(CurrencyType type) const { return Counter(type) != nullptr; }
  bool IsValueShowed(CurrencyType type) const;
  /// 0 without a counter.
  int GetCurrencyUiValue(CurrencyType type) const;
  /// Where flying icons land: on the counter's icon, or without a counter on the bar.
  Vec3 GetCurrencyItemPosition(CurrencyType type) const;
  /// Makes the counter if it is missing.
  void SetValue(CurrencyType type, int amount, bool isInstant = false);

  /// Shows that counter on behalf of `id`.
  void ShowValueBar(CurrencyType type, Owner id, CurrencyBarOrderType order = CurrencyBarOrderType::None,
                    bool shouldDisableHide = false, bool canHideOverTime = true);
  /// Unless forced, the counter stays while others still want it.
  void HideValueBar(CurrencyType type, Owner id, bool isNeedDestroy = false, bool isForceHide = false);
  void SetAsLastActiveSibling(CurrencyType type);

  void DestroyValueBar(CurrencyType type);
  /// Forgets the counter without destroying it.
  void RemoveCurrency(CurrencyType type);
  void DeleteItems();

 protected:
  void WhenLoaded() override;
  void Validate(Validator& validator) const override;
  void WhenCreated() override;

 private:
  struct BarCurrencyItemInfo {
    Ref<BarCurrencyItem> barCurrencyItem;
    std::vector<Id> showCallers;
  };

  BarCurrencyItem* Counter(CurrencyType type) const;
  /// Null when there is no room.
  BarCurrencyItem* CreateItem(CurrencyType type, int amount, CurrencyBarOrderType order,
                              bool shouldDisableHide);

  Ref<BarCurrencyItem> currencyItemPrefab;
  std::vector<CurrencyType> defaultCurrencies;
  Ref<BaseAnimation> showHideCurrencyAnimation;
  bool canHideCurrencyBars = false;
  /// Unlimited unless above 0.
  int maxCurrencyItems = -1;
  CurrencyBarSortingType defaultBarSorting = CurrencyBarSortingType::Horizontal;
  std::vector<Ref<CurrencyBarSorting>> currencyBarSpawnedSortings;

  Ref<CurrencyBarSorting> currentSorting;
  OrderedMap<CurrencyType, BarCurrencyItemInfo> currencyItems;

  STEELHOLD_FIELDS(CurrencyItemsController, Singleton, currencyItemPrefab, defaultCurrencies,
                   showHideCurrencyAnimation, canHideCurrencyBars, maxCurrencyItems, defaultBarSorting,
                   currencyBarSpawnedSortings)
};

}  // namespace game
