#pragma once

#include "menu/merge/MergeUnitCard.h"

namespace engine {
class GridLayout;
class Image;
class ScrollView;
}  // namespace engine

namespace game {

class BaseAnimation;
class BaseSkillSettings;

/// The skill that a merge brings.
class MergeSkillInfoPanel : public Component {
 public:
  /// Shows the skill that the card's rarity brings, and hides if that is none.
  void ShowSkillOf(const CardSavedInfo& card);
  void Hide();

 private:
  std::vector<Ref<BaseAnimation>> showHideAnimation;
  Ref<Label> abilityNameText;
  Ref<Label> abilityDescriptionText;
  Ref<Image> abilityIcon;

  STEELHOLD_FIELDS(MergeSkillInfoPanel, Component, showHideAnimation, abilityNameText, abilityDescriptionText,
                   abilityIcon)
};

/// The merge screen's slots and its grid of the cards that can still gain a rarity. It decides nothing: it
/// reports taps, and `MergeController` fills the slots and sets the cards' states.
class MergeCardsPanel : public Component {
 public:
  /// An available card of the grid was tapped. With its stored record.
  Event<const CardSavedInfo&> OnUnitCardSelected;
  /// A chosen card was tapped, in the grid or in its slot. With its key.
  Event<const std::string&> OnUnitCardDeselected;
  Event<> OnMergeButtonClicked;

  void Initialize();

  // ---- The grid

  /// In the order in which they were added.
  const std::vector<Ref<MergeUnitCard>>& MergeUnitCards() const { return mergeUnitCards; }
  /// Adds it unless it has its kind's last rarity.
  void AddUnitCard(const CardSavedInfo& card);
  void RemoveUnitCard(std::string_view cardKey);
  /// Whether the grid has enough such cards for a merge.
  bool CheckIfCanBeMerged(CharacterType kind, RarityType rarity) const;

  void SetCardState(const CardSavedInfo& card, MergeCardState state);
  void UpdateAllCards(MergeCardState state);
  void UpdateUnselectedCards(MergeCardState state);
  /// Of the cards that are not selected, leaves available those that can be merged with this one.
  void UpdateSuitableCards(const CardSavedInfo& cardInfo);

  // ---- The slots

  void AddMainMergeCard(const CardSavedInfo& card);
  /// An index that names no slot is ignored.
  void AddExtraMergeCard(int index, const CardSavedInfo& card);
  void RemoveExtraMergeCard(const CardSavedInfo& card);
  /// Also shows the skill that it gains.
  void AddMergeResultCard(const CardSavedInfo& card);
  void UpdateMergeResultCardLevel(int levelNumber);
  void ClearSlots();

 protected:
  void WhenCreated() override;

 private:
  static constexpr int MAX_GRID_ROWS_COUNT = 4;

  void CreateUnitCard(const CardSavedInfo& card);
  MergeUnitCard& CreateMergeCard(const CardSavedInfo& card, SceneObject& parent);
  MergeUnitCard& CreateChosenCard(const CardSavedInfo& card, SceneObject& slot);
  void PanelUnitCardClicked(MergeUnitCard& card);
  void ArrangeGrid();
  /// Those that have enough fellows for a merge come first.
  void SortCardsByDescending();
  void CheckMergeButton();

  Ref<MergeSkillInfoPanel> abilityInfoPanel;
  Ref<BaseAnimation> mergeHintAnimation;
  Ref<CustomButton> mergeButton;
  Ref<SceneObject> mergeResultSlot;
  Ref<SceneObject> mainMergeSlot;
  std::vector<Ref<SceneObject>> additionalMergeSlots;
  Ref<MergeUnitCard> unitCardPrefab;
  Ref<ScrollView> scrollRect;
  Ref<GridLayout> unequippedCardsContainer;

  Ref<MergeUnitCard> mergeMainCard;
  std::vector<Ref<MergeUnitCard>> mergeExtraCards;
  Ref<MergeUnitCard> mergeResultCard;
  std::vector<Ref<MergeUnitCard>> mergeUnitCards;

  STEELHOLD_FIELDS(MergeCardsPanel, Component, abilityInfoPanel, mergeHintAnimation, mergeButton,
                   mergeResultSlot, mainMergeSlot, additionalMergeSlots, unitCardPrefab, scrollRect,
                   unequippedCardsContainer)
};

}  // namespace game
