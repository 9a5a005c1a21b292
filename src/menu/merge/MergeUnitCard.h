#pragma once

#include "shell/cards/CardSavedInfo.h"

namespace engine {
class CanvasGroup;
class Label;
}  // namespace engine

namespace game {

class CardFace;
class CustomButton;

/// A card that is `None` cannot be chosen just now.
STEELHOLD_ENUM(MergeCardState, None, Available, Selected);

/// A card on the merge screen, in its grid or in a slot. It shows a copy of a stored card.
class MergeUnitCard : public Component, public ISprayable {
 public:
  Event<MergeUnitCard&> OnMainButtonClicked;

  /// Leaves its state as it is.
  void Initialize(const CardSavedInfo& cardSavedInfo);
  void UpdateCardLevel(int cardLevel);
  MergeCardState CardState() const { return cardState; }
  void SetCardState(MergeCardState state);

  game::CharacterType CharacterType() const override { return card.characterType; }
  RarityType Rarity() const override { return card.cardRarity; }
  int CardLevel() const override { return card.cardLevel; }
  std::string SavedCardKey() const override { return card.key; }
  const game::CommonUnitCardData* CommonUnitCardData() const override { return card.CommonUnitCardData(); }

 protected:
  void WhenCreated() override;

 private:
  float activeAlpha = 1;
  float inactiveAlpha = 0.2f;
  Ref<CanvasGroup> canvasGroup;
  Ref<CustomButton> cardMainButton;
  Ref<CardFace> face;
  Ref<SceneObject> selectedObjects;
  /// Marks a card that is in the squad.
  Ref<SceneObject> equippedMark;
  Ref<Label> levelText;

  CardSavedInfo card;
  MergeCardState cardState = MergeCardState::Available;

  STEELHOLD_FIELDS(MergeUnitCard, Component, activeAlpha, inactiveAlpha, canvasGroup, cardMainButton, face,
                   selectedObjects, equippedMark, levelText)
};

}  // namespace game
