#pragma once

#include "menu/cards/CardPopup.h"
#include "shell/data/GameTypes.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class AbilityInfoBlock;
class CardFace;
class CharactersInfo;
class RarityTag;
class ScalePunch;
class UiCardLevelText;
class UiCharacterParameter;
class UiPriceText;
class UnitCard;
class UpgradePopUpCardsButton;
class UpgradePopUpCurrencyButton;

/// All about one unit card: its numbers, its skills and the cost of its next level. It only asks for an
/// upgrade or a salvage, by its events, and then shows what has become of the card.
class CardInfoPopup : public CardPopup {
 public:
  /// With the level that the card had on opening, and the upgrades made since. Not raised by `Hide`.
  static inline GlobalEvent<UnitCard&, int, int> OnClosed;
  static inline GlobalEvent<UnitCard&> OnUpgradeButtonClicked;
  static inline GlobalEvent<CardInfoPopup&, UnitCard&> OnSprayInfoClicked;

  void Initialize(UnitCard& unitCard);
  void Close() override;

  CustomButton& UpgradeButton() const { return *upgradeButton; }
  bool IsUpgradeActive() const;

 protected:
  void WhenCreated() override;

 private:
  void InitializeCardInfo(bool isNeedAnimate);
  void InitializeRewardButtons();
  void InitializeSkills();
  void InitializeUnitParameters(bool isNeedAnimate, bool isMaxLevel);
  void ShowCost(bool isNeedAnimate);
  void ShowUpgradeOffer(bool isMaxLevel);
  void UpdateSprayButton();
  /// The bullets in one shot of the card's kind, at least 1.
  int BulletsPerShot() const;
  void RequestUpgrade();
  void AddButtonOnFlyEnd() { InitializeCardInfo(false); }

  Ref<CharactersInfo> charactersInfo;
  Ref<CustomButton> sprayInfoButton;
  Ref<CustomButton> upgradeButton;
  /// Holds the two rewarded buttons, and is inactive in content.
  Ref<SceneObject> rewardButtons;
  Ref<UpgradePopUpCurrencyButton> addCurrencyButton;
  Ref<UpgradePopUpCardsButton> addCardsButton;
  std::vector<Ref<UiCharacterParameter>> parameterUpgradeInfos;
  Ref<CardFace> face;
  Ref<RarityTag> rarityTag;
  Ref<Image> upgradeCardImage;
  Ref<Label> unitTypeText;
  Ref<UiCardLevelText> levelText;
  /// Takes the place of the cost at the last level.
  Ref<SceneObject> maxLevelNote;
  Ref<UiPriceText> uiCardsPriceText;
  Ref<UiPriceText> uiMoneyPriceText;
  std::vector<Ref<ScalePunch>> upgradeAnimations;
  // Seconds of real time from an upgrade until the next cost shows.
  float changePriceDelay = 0;
  float changeCardsDelay = 0;
  std::vector<Ref<AbilityInfoBlock>> abilityInfoBlocks;

  Ref<UnitCard> currentCard;
  int startCardLevel = 0;

  STEELHOLD_FIELDS(CardInfoPopup, CardPopup, charactersInfo, sprayInfoButton, upgradeButton, rewardButtons,
                   addCurrencyButton, addCardsButton, parameterUpgradeInfos, face, rarityTag,
                   upgradeCardImage, unitTypeText, levelText, maxLevelNote, uiCardsPriceText,
                   uiMoneyPriceText, upgradeAnimations, changePriceDelay, changeCardsDelay, abilityInfoBlocks)
};

}  // namespace game
