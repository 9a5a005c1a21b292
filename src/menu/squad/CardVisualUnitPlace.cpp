/*
 * Draws one place of the squad field and tracks the figure on it. The pad depends on two things,
 * the sign that was last shown and whether a figure is held, so each change to either ends in
 * `ShowPad`. `Hold` subscribes to three events of the figure and `Clear` drops the same three, so
 * the two have to be changed together.
 */
#include "menu/squad/CardVisualUnitPlace.h"

#include "engine/ui/Ui.h"
#include "foundation/animation/BaseAnimation.h"
#include "menu/squad/CardVisualUnit.h"
#include "menu/widgets/BuyPackageButton.h"
#include "menu/widgets/UiCard.h"
#include "shell/data/RanksCommonData.h"

namespace game {

STEELHOLD_REGISTER(CardVisualUnitPlace)

void CardVisualUnitPlace::WhenCreated() {
  unlockPlaceButton->OnClick.Subscribe(this, [this] { OnUnlockButtonClicked.Raise(*this); });
}

void CardVisualUnitPlace::Lock() {
  isLocked = true;
  ShowSign(Sign::Lock);
}

void CardVisualUnitPlace::Unlock() {
  // Read before `ShowSign` resets it. A new place has no sign yet, so one that is open from the
  // start opens without the effect.
  if (shownSign != Sign::None) openingEffectInfo.CreateAndPlayEffect();
  isLocked = false;
  ShowSign(Sign::None);
}

void CardVisualUnitPlace::EnableRankView(const RankInfo& rank) {
  rankIcon->SetSprite(rank.fieldSprite);
  rankText->SetText(rank.RankName());
  ShowSign(Sign::Rank);
}

void CardVisualUnitPlace::Fade(Callback<> callback, const RankInfo& rank) {
  // The rank view has to be put up first, as the place may already be unlocked and show no sign.
  // That sign also makes a later `Unlock` play its effect.
  EnableRankView(rank);
  FadeTo(*placeCanvasGroup, 0, fadeDuration).SetDelay(fadeDelay).OnComplete(std::move(callback));
}

void CardVisualUnitPlace::ShowSign(Sign sign) {
  shownSign = sign;
  lockIcon->Object().SetActive(sign == Sign::Lock);
  placeCanvasGroup->Object().SetActive(sign == Sign::Rank);
  ShowPad();
}

void CardVisualUnitPlace::ShowPad() {
  // Follows the sign and not `isLocked`, so a place that is already open still looks locked while
  // its rank view fades. Exactly one of the three pads ends up active.
  const bool looksLocked = shownSign != Sign::None;
  lockedPad->SetActive(looksLocked);
  emptyPad->SetActive(!looksLocked && IsEmpty());
  occupiedPad->SetActive(!looksLocked && !IsEmpty());
}

void CardVisualUnitPlace::SetButtonInfo(CurrencyValue price) { unlockPlaceButton->SetCurrency(price); }

void CardVisualUnitPlace::ShowButton() { unlockPlaceButton->Show({}, /*isNeedUnlock=*/false); }

void CardVisualUnitPlace::HideButton(bool isImmediate) { unlockPlaceButton->Hide(isImmediate); }

void CardVisualUnitPlace::LockButton() { unlockPlaceButton->Lock(); }

void CardVisualUnitPlace::UnlockButton() { unlockPlaceButton->Unlock(); }

void CardVisualUnitPlace::SetContent(game::CardVisualUnit& figure, bool isByInitialize) {
  Hold(figure);
  if (isByInitialize) return;
  figure.Object().SetLocalScale(ZERO);
  figure.Show();
}

void CardVisualUnitPlace::SetUnit(game::CardVisualUnit& figure) {
  Hold(figure);
  figure.Object().SetParent(&Object(), Keep::WorldPose);
}

void CardVisualUnitPlace::Hold(game::CardVisualUnit& figure) {
  // Lets the former figure go first, or its events would go on reaching this place. It also keeps
  // a figure that is set twice from being subscribed twice.
  Clear();
  cardVisualUnit = figure;
  figure.OnKilled.Subscribe(this, &CardVisualUnitPlace::Clear);
  figure.OnGrabbed.Subscribe(this, [this] { OnUnitGrabbed.Raise(*this); });
  figure.OnUpgraded.Subscribe(this, &CardVisualUnitPlace::WriteLevel);
  ShowPad();
}

void CardVisualUnitPlace::Clear() {
  // The reference is emptied before `ShowPad` reads it. The figure itself is not destroyed, and on
  // an empty place only the pad is refreshed.
  if (const auto figure = std::exchange(cardVisualUnit, {})) {
    figure->OnKilled.Unsubscribe(this);
    figure->OnGrabbed.Unsubscribe(this);
    figure->OnUpgraded.Unsubscribe(this);
  }
  ShowPad();
}

void CardVisualUnitPlace::Select() {
  if (IsEmpty()) return;
  isSelected = true;
  selectedEffect->SetActive(true);
  // `Hold` does not write the level, so the label may still show that of an earlier figure.
  WriteLevel(cardVisualUnit->Level());
  showHideLevelAnimation->Show();
}

void CardVisualUnitPlace::Unselect() {
  isSelected = false;
  selectedEffect->SetActive(false);
  showHideLevelAnimation->Hide();
}

void CardVisualUnitPlace::WriteLevel(int level) { levelText->SetText(UiCardLevelText::LevelInWords(level)); }

void CardVisualUnitPlace::Highlight(bool isHighlighted) {
  if (isHighlighted) {
    highlightEmptyPlaceAnimation->Show(false, {this, &CardVisualUnitPlace::StartBlinking});
  } else {
    highlightEmptyPlaceAnimation->Hide();
    blinkTween.Pause();
  }
}

void CardVisualUnitPlace::StartBlinking() {
  if (blinkTween) {
    // The blinking loops forever and is only paused by `Highlight`, so one tween is made and then
    // reused.
    blinkTween.Restart();
    return;
  }
  blinkTween = TintTo(*highlightImage, blinkTargetColor, blinkAnimationInfo.duration);
  blinkAnimationInfo.Setup(blinkTween, Object()).SetLoops(Tween::FOREVER, LoopType::Yoyo);
}

CardVisualUnitPlace::Corners CardVisualUnitPlace::GetCornerPositions() const {
  // The highlight's own scale is left out: it is 0 while that is hidden.
  const SceneObject& highlight = highlightImage->Object();
  // Half the size in world units: a width of 200 under a parent scale of 0.01 gives 1, so the
  // corners lie 1 to either side. The x scale serves both axes, which presumes an evenly scaled
  // parent.
  const Vec2 half = highlightImage->Rectangle().Size() * 0.5f * highlight.Parent()->WorldScale().x;
  const auto corner = [&](float x, float z) {
    return highlight.Position() + Vec3(x * half.x, 0, z * half.y);
  };
  // The order has to match the fields of `Corners`: left down, left up, right down, right up.
  return {corner(-1, -1), corner(-1, 1), corner(1, -1), corner(1, 1)};
}

}  // namespace game
