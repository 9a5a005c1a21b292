#pragma once

#include "menu/widgets/UiCard.h"
#include "shell/cards/CardSavedInfo.h"
#include "shell/cards/UpgradeTables.h"

namespace engine {
class Canvas;
class Sprite;
}  // namespace engine

namespace game {

class BaseAnimation;
class CardFace;
class CustomButton;

/// A button with two looks and two texts.
struct DualButton {
  void ChangeState(bool isFirstState) const;

  Ref<CustomButton> customButton;
  Ref<Label> text;
  Ref<Image> image;
  Ref<Sprite> firstStateSprite;
  Ref<Sprite> secondStateSprite;
  std::string firstStateTextKey;
  std::string secondStateTextKey;

  STEELHOLD_RECORD(DualButton, customButton, text, image, firstStateSprite, secondStateSprite,
                   firstStateTextKey, secondStateTextKey)
};

/// One card of the player's collection on screen. A tap opens its two buttons, which only raise events: the
/// squad screen equips and upgrades it. It shows a copy of the stored card, and never writes to the store.
class UnitCard : public UiCard, public ISprayable {
 public:
  /// With whether its buttons are now open.
  Event<UnitCard&, bool> OnMainButtonClicked;
  Event<UnitCard&> OnInfoUpgradeButtonClicked;
  // These two come with whether it is equipped.
  Event<UnitCard&, bool> OnEquipButtonClicked;
  Event<UnitCard&, bool> OnEquipped;

  /// A level beyond the kind's table is shown as the last one.
  void Initialize(const CardSavedInfo& cardSavedInfo);

  void ShowButtons();
  void HideButtons();
  bool IsButtonsShowed() const { return isButtonsShowed; }
  bool CanClickOnCard() const { return canClickOnCard; }
  void SetCanClickOnCard(bool canClick) { canClickOnCard = canClick; }

  bool IsEquipped() const { return card.isEquipped; }
  void Equip();
  void UnEquip();
  void LockEquipButton();
  void UnlockEquipButton();

  /// Whether there is a next level, and the player has its upgrade cards and its Money.
  bool CanUpgrade() const;
  void Upgrade();
  CardUpgradeInfoByLevel CurrentUpgradeInfo() const;
  /// The last level's at the last level.
  CardUpgradeInfoByLevel NextUpgradeInfo() const;
  void ReachedMaxLevel() override;
  void ChangeProgress(int upgradeCardsCount, int neededCards) override;

  game::CharacterType CharacterType() const override { return card.characterType; }
  RarityType Rarity() const override { return card.cardRarity; }
  int CardLevel() const override { return card.cardLevel; }
  std::string SavedCardKey() const override { return card.key; }
  const game::CommonUnitCardData* CommonUnitCardData() const override { return card.CommonUnitCardData(); }

  CustomButton& MainButton() const { return *cardMainButton; }
  /// Its frame, which is as large as the card.
  Image& MainImage() const { return *mainImage; }
  CustomButton& EquipButton() const { return *equipButton.customButton; }
  CustomButton& UpgradeButton() const { return *infoUpgradeButton.customButton; }

 protected:
  void WhenCreated() override;

 private:
  /// An open card is drawn over its neighbours and the tab bar.
  static constexpr int INHERIT_CANVAS_SORTING_ORDER = 12;

  void ToggleButtons();
  void SetEquipped(bool isEquipped);
  void ShowLevelAndCost(int upgradeCardsHeld);

  Ref<CustomButton> cardMainButton;
  Ref<CardFace> face;
  Ref<Image> mainImage;
  Ref<Image> cardsImage;
  Ref<BaseAnimation> backgroundRectAnimation;
  Ref<BaseAnimation> bounceSelectAnimation;
  DualButton infoUpgradeButton;
  DualButton equipButton;
  Ref<Canvas> inheritCanvas;

  CardSavedInfo card;
  bool isButtonsShowed = false;
  bool canClickOnCard = true;

  STEELHOLD_FIELDS(UnitCard, UiCard, cardMainButton, face, mainImage, cardsImage, backgroundRectAnimation,
                   bounceSelectAnimation, infoUpgradeButton, equipButton, inheritCanvas)
};

/// The order of the card lists: the rarer card first, then the kind of higher priority, then the higher
/// level.
bool IsListedBefore(const ISprayable& card, const ISprayable& other);

}  // namespace game
