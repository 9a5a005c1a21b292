/*
 * Draws a card's level and its progress towards the next one. The setters for the amounts meet in
 * SetCardsCount, which stores both and hands them to ChangeProgress for the text, bar, arrow and
 * flare. ReachedMaxLevel raises a flag that makes ChangeProgress return before it draws.
 */
#include "menu/widgets/UiCard.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/animation/BaseLoopAnimation.h"
#include "shell/services/ZorbelController.h"

namespace game {
namespace {

void ShowFlare(const Ref<BaseLoopAnimation>& flare, bool isShown) {
  if (!flare) return;
  // Stopped in both cases, so a flare that is running starts afresh, and one that is being hidden
  // does not run on.
  flare->StopAnimation();
  flare->Object().SetActive(isShown);
  if (isShown) flare->StartAnimation();
}

}  // namespace

STEELHOLD_REGISTER(UiCardLevelText)
STEELHOLD_REGISTER(UiCard)

std::string UiCardLevelText::LevelInWords(int levelNumber) {
  return ZorbelController::GetLocalizedString(LEVEL_TEXT_PREFIX_KEY, {levelNumber});
}

void UiCardLevelText::SetLevel(int levelNumber) {
  levelText->SetText(LevelInWords(levelNumber));
  // White and no flare undo what SetMaxLevel did, so the same label can go back to a number.
  levelText->SetTint(WHITE);
  ShowFlare(flareMaxLevelTextAnimation, false);
}

void UiCardLevelText::SetMaxLevel() {
  levelText->SetText(ZorbelController::GetLocalizedString(MAX_LEVEL_KEY));
  levelText->SetTint(maxLevelTextColor);
  ShowFlare(flareMaxLevelTextAnimation, true);
}

void UiCardLevelText::Validate(Validator& validator) const {
  validator.Require(bool(levelText), "a level text needs its label");
}

void UiCard::ReachedMaxLevel() {
  isReachedMaxLevel = true;
  upgradeIconImage->Object().SetActive(false);
  uiCardLevelText->SetMaxLevel();
  // Switches off the bar's parent, and with it whatever else hangs there.
  fillingBar->Object().Parent()->SetActive(false);
}

void UiCard::ChangeProgress(int upgradeCardsCount, int neededCards) {
  if (isReachedMaxLevel) return;
  upgradeCardsAmount = upgradeCardsCount;
  upgradeCardsCountText->SetText(FillPattern("{0}/{1}", {upgradeCardsCount, neededCards}));

  // Tested before the division, so a need of 0 gives a full bar instead of dividing by zero. 3 of
  // 10 fills 0.3 of it; 12 of 10 fills it whole, while the text still reads 12/10.
  const bool isFull = upgradeCardsCount >= neededCards;
  fillingBar->SetFillAmount(isFull ? 1
                                   : static_cast<float>(upgradeCardsCount) / static_cast<float>(neededCards));
  fillingBar->SetTint(isFull ? filledColor : fillingColor);
  upgradeIconImage->Object().SetActive(isFull);
  ShowFlare(flareCardsFillingAnimation, isFull);
}

// Stores both amounts even at the last level, as the setters for a single amount take the other
// from these fields.
void UiCard::SetCardsCount(int currentCardsAmount, int neededCardsAmount) {
  upgradeCardsAmount = currentCardsAmount;
  neededCardsCount = neededCardsAmount;
  ChangeProgress(upgradeCardsAmount, neededCardsCount);
}

void UiCard::ChangeLevel(int levelNumber) { uiCardLevelText->SetLevel(levelNumber); }

void UiCard::Validate(Validator& validator) const {
  validator.Require(uiCardLevelText && upgradeIconImage && fillingBar && upgradeCardsCountText,
                    "a card needs its level, its arrow, its bar and its count: extend cards/Card");
}

}  // namespace game
