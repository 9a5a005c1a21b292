#pragma once

#include "shell/cards/CardSavedInfo.h"
#include "shell/windows/BaseWindow.h"

namespace game {

class CustomButton;
class UnitCard;

struct PlacingCardWindowInfo : BaseWindowInfo {
  explicit PlacingCardWindowInfo(CardSavedInfo card) : cardSavedInfo(std::move(card)) {}

  CardSavedInfo cardSavedInfo;
};

/// Shows the card that waits for a place. Whoever opened it also hides it.
class PlacingCardWindow : public BaseWindow {
 public:
  Event<> OnCloseButtonClicked;

  void Show(WindowInfoPtr screenInfo = nullptr) override;

 protected:
  void WhenCreated() override;

 private:
  Ref<UnitCard> unitCard;
  Ref<CustomButton> closeButton;

  STEELHOLD_FIELDS(PlacingCardWindow, BaseWindow, unitCard, closeButton)
};

}  // namespace game
