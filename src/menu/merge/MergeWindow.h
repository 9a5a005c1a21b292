#pragma once

#include "shell/cards/CardSavedInfo.h"
#include "shell/windows/BaseWindow.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class CardFace;
class CustomButton;
class MergeCardsPanel;
class MergeSkillInfoPanel;
class RarityTag;
class UiPriceText;

/// The merge screen. `MergeController` shows it and hides it.
class MergeWindow : public BaseWindow {
 public:
  Event<> OnCloseClicked;

  void Initialize();
  game::MergeCardsPanel& MergeCardsPanel() const { return *mergeCardsPanel; }

 protected:
  void WhenCreated() override;

 private:
  Ref<CustomButton> closeButton;
  Ref<game::MergeCardsPanel> mergeCardsPanel;

  STEELHOLD_FIELDS(MergeWindow, BaseWindow, closeButton, mergeCardsPanel)
};

struct MergeSuccessWindowInfo : BaseWindowInfo {
  CardSavedInfo card;
  int spryingMoneyCount = 0;
  int spryingCardsCount = 0;
};

/// Presents a merged card, its new skill and the refund, which has been paid already. It closes itself.
class MergeSuccessWindow : public BaseWindow {
 public:
  void Show(WindowInfoPtr screenInfo = nullptr) override;

 private:
  void Open(const MergeSuccessWindowInfo& info);

  Ref<CardFace> face;
  Ref<RarityTag> rarityTag;
  Ref<MergeSkillInfoPanel> abilityInfoPanel;
  Ref<Image> cardsImage;
  Ref<Label> unitNameText;
  Ref<Label> unitLevelText;
  Ref<UiPriceText> uiCardsPrice;
  Ref<UiPriceText> uiMoneyPrice;

  STEELHOLD_FIELDS(MergeSuccessWindow, BaseWindow, face, rarityTag, abilityInfoPanel, cardsImage,
                   unitNameText, unitLevelText, uiCardsPrice, uiMoneyPrice)
};

}  // namespace game
