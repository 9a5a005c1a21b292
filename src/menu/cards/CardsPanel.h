#pragma once

#include "shell/data/GameTypes.h"

namespace engine {
class GridLayout;
class ScrollView;
}  // namespace engine

namespace game {

class CardInfoPopup;
class SprayingInfoPopUp;
class UnitCard;
struct CardSavedInfo;
struct SprayUnitCard;

/// The squad window's scrolling list of cards, in two sorted grids: the squad and the reserve. It keeps at
/// most one card open, follows the store's upgrade cards and new cards, and makes the two pop-ups beside
/// itself. A stored card without display data is left out.
class CardsPanel : public Component {
 public:
  /// A card's equip button was tapped. With whether the card is equipped.
  Event<UnitCard&, bool> OnUnitCardEquippedClicked;
  /// With the card that a tap opened and true, or null and false for one that it closed.
  Event<UnitCard*, bool> OnUnitCardMainButtonClicked;
  /// For each card of a kind whose count of upgrade cards has changed, whatever the reason.
  Event<UnitCard&> OnUnitCardUpgraded;

  void Initialize();
  /// In the order in which they were added. Sorting moves only the widgets.
  const std::vector<Ref<UnitCard>>& AllCards() const { return unitCards; }
  /// Null when no card has the key.
  UnitCard* FindCard(std::string_view key) const;
  int EquippedCount() const;
  /// Null for a card without display data.
  UnitCard* AddUnitCard(const CardSavedInfo& cardSavedInfo);
  void RemoveUnitCard(UnitCard& unitCard);
  void ChangeCardsProgress(CharacterType characterType, int count);

  /// Puts every card in its grid and its order, and locks the equip button of the squad's last one.
  void RebuildPanel();
  void SortCardsByDescending();

  /// Opens its buttons in place of another card's, and raises no event.
  void OpenCard(UnitCard& unitCard);
  void HideClickedCard();
  void ScrollToCard(UnitCard& unitCard, Callback<> callback = {});
  ScrollView& ScrollRect() const { return *scrollRect; }
  void SetShouldBlockScroll(bool shouldBlock);

  // The pop-ups made last; null once they have gone.
  game::CardInfoPopup* CardInfoPopup() const { return cardsPopup.Get(); }
  game::SprayingInfoPopUp* SprayingInfoPopUp() const { return sprayingInfoPopUp.Get(); }
  game::SprayingInfoPopUp& CreateSprayingInfoPopup(const SprayUnitCard& unitCard);

 private:
  /// Seconds after a scroll to a card for which scrolling leaves it open.
  static constexpr float DELAY_TO_ENABLE_HIDE_CARD_ON_SCROLL = 0.7f;
  static constexpr float MIN_SCROLL_VALUE_TO_HIDE_CARD = 0.0098f;
  static constexpr int MAX_GRID_ROWS_COUNT = 4;

  UnitCard* CreateCard(const CardSavedInfo& cardSavedInfo);
  void TryLockCardEquipButton();
  void HandleCardTap(UnitCard& unitCard, bool isShowed);
  void HandleScroll(Vec2 position);
  void ShowCardInfo(UnitCard& unitCard);

  Ref<UnitCard> unitCardPrefab;
  Ref<game::CardInfoPopup> cardInfoPopupPrefab;
  Ref<game::SprayingInfoPopUp> sprayingInfoPopupPrefab;
  Ref<SceneObject> popupsParent;
  Ref<GridLayout> equippedCardsContainer;
  Ref<GridLayout> unequippedCardsContainer;
  /// Stands in for the reserve while that is empty.
  Ref<SceneObject> fakeCard;
  /// A card is scrolled to its pivot. The pivot of its content is at the top.
  Ref<ScrollView> scrollRect;
  Curve scrollOnCardSelectedCurve = Ease::Linear;
  /// Canvas units a second.
  float scrollOnCardSelectedSpeed = 1500;

  std::vector<Ref<UnitCard>> unitCards;
  Ref<UnitCard> lastClickedCard;
  Vec2 lastDragValue{0, 0};
  bool needHideCardOnScroll = true;
  Tween scrollTween;
  Tween enableNeedHideCardOnScrollTween;
  Ref<game::CardInfoPopup> cardsPopup;
  Ref<game::SprayingInfoPopUp> sprayingInfoPopUp;

  STEELHOLD_FIELDS(CardsPanel, Component, unitCardPrefab, cardInfoPopupPrefab, sprayingInfoPopupPrefab,
                   popupsParent, equippedCardsContainer, unequippedCardsContainer, fakeCard, scrollRect,
                   scrollOnCardSelectedCurve, scrollOnCardSelectedSpeed)
};

}  // namespace game
