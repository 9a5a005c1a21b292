#pragma once

#include "shell/data/GameTypes.h"
#include "shell/windows/BaseWindow.h"

namespace engine {
class Image;
class Label;
class Mask;
class ScrollView;
}  // namespace engine

namespace game {

class CombatPowerUiUpgradedParameter;
class CustomButton;
class SelectAbilityButton;
class StarsButton;
class TowerParametersPanel;
class TowerUiCard;
class UiCardLevelText;
class UiPriceText;
struct TowerCardSavedInfo;
struct UpgradedMultiplier;

struct TowersMenuWindowInfo : BaseWindowInfo {
  std::vector<TowerUnitType> units;
};

/// The screen of the Towers tab: a card for each tower, and the selected one's numbers, price and skill
/// slots. It changes nothing: it shows what the store and the configuration hold, and tells its controller
/// what the player pressed. A tower that the configuration lacks is shown at its last level, without numbers.
class TowersMenuWindow : public BaseWindow {
 public:
  Event<TowerUnitType> OnCardClicked;
  Event<TowerUnitType> OnUpgradeClicked;
  /// With the slot: 0 or 1.
  Event<int> OnAbilityButtonClicked;
  /// With the number of stars.
  Event<int> OnStarButtonChanged;

  /// What the tower's next level costs; null at its last. `record` becomes a copy of the stored one.
  static const UpgradedMultiplier* GetNextCardUpgradeInfo(TowerUnitType type, TowerCardSavedInfo& record);
  static bool CanPay(const UpgradedMultiplier& step, const TowerCardSavedInfo& record);

  void Show(WindowInfoPtr info = nullptr) override;
  /// Goes back to one star. Throws for a tower that has no card here.
  void ChangeSelectedCard(TowerUnitType type);
  /// After the selected tower has gained a level.
  void Upgrade();
  void UpdateWindowForCard(const TowerUiCard& card, bool isNeedAnimate);
  void UpdateAbilityButtonView(TowerUnitType type);
  static void UpdateCardInfo(TowerUiCard& card);

  const std::vector<Ref<TowerUiCard>>& TowerUiCards() const { return towerUiCards; }
  CustomButton& UpgradeButton() const { return *upgradeButton; }
  SelectAbilityButton& FirstAbilityButton() const { return *firstAbilityButton; }
  SelectAbilityButton& SecondAbilityButton() const { return *secondAbilityButton; }
  ScrollView& ScrollRect() const { return *scrollRect; }

 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;

 private:
  /// Seconds, by which the cards have been laid out.
  static constexpr float DELAY_FOR_NORMALIZE_SCROLL = 0.2f;

  void AddCard(TowerUnitType type);
  void ShowPrice(const UpgradedMultiplier& step, const TowerCardSavedInfo& record);
  void SetPriceShown(bool isShown);
  void UpdateCombatPower(TowerUnitType type, bool isNeedAnimate);
  void OnStarsPressed(StarsButton& button);
  void ChangeStarsButton(StarsButton& button);
  void UpdateStarsParameters(bool isNeedAnimate);

  Ref<TowerUiCard> towerUiCardPrefab;
  Ref<Label> towerNameText;
  Ref<TowerParametersPanel> towerParametersPanel;
  Ref<ScrollView> scrollRect;
  Ref<SceneObject> towerCardsParentTransform;
  /// The first is that of one star.
  std::vector<Ref<StarsButton>> starsButtons;
  /// They let a line show under the selected star button only.
  std::vector<Ref<Mask>> masksForSeparateLine;
  Ref<CombatPowerUiUpgradedParameter> cpUpgradedParameter;
  Ref<UiCardLevelText> selectedUnitLevelText;
  Ref<UiPriceText> cardsPriceText;
  Ref<UiPriceText> currencyPriceText;
  Ref<CustomButton> upgradeButton;
  Ref<Image> cardImage;
  Ref<SelectAbilityButton> firstAbilityButton;
  Ref<SelectAbilityButton> secondAbilityButton;
  /// Stands in for the price at the last level.
  Ref<SceneObject> maxLevelNotice;

  bool isCurrentCardWithMaxLevel = false;
  Ref<TowerUiCard> selectedTowerUiCard;
  std::vector<Ref<TowerUiCard>> towerUiCards;
  Ref<StarsButton> currentSelectedStarsButton;

  STEELHOLD_FIELDS(TowersMenuWindow, BaseWindow, towerUiCardPrefab, towerNameText, towerParametersPanel,
                   scrollRect, towerCardsParentTransform, starsButtons, masksForSeparateLine,
                   cpUpgradedParameter, selectedUnitLevelText, cardsPriceText, currencyPriceText,
                   upgradeButton, cardImage, firstAbilityButton, secondAbilityButton, maxLevelNotice)
};

}  // namespace game
