#pragma once

#include "combat/effects/EffectGenerateInfo.h"
#include "foundation/animation/AnimationInfo.h"
#include "shell/currency/CurrencyValue.h"

namespace engine {
class CanvasGroup;
class Image;
class Label;
}  // namespace engine

namespace game {

class BaseAnimation;
class CardVisualUnit;
class CurrencyBuyButton;
struct RankInfo;

/// One place of the squad field. It holds at most one figure, and shows whether it is locked, for sale,
/// selected or waiting for a card. The field decides which of these it is.
class CardVisualUnitPlace : public Component {
 public:
  /// On the ground, as seen from the camera.
  struct Corners {
    Vec3 leftDown, leftUp, rightDown, rightUp;
  };

  static inline GlobalEvent<CardVisualUnitPlace&> OnUnitGrabbed;
  Event<CardVisualUnitPlace&> OnUnlockButtonClicked;

  // ---- Opening

  bool IsLocked() const { return isLocked; }
  void Lock();
  void Unlock();
  /// Names the rank that opens it, and leaves `IsLocked` as it is.
  void EnableRankView(const RankInfo& rank);
  /// Lets the rank view fade away, and then calls back.
  void Fade(Callback<> callback, const RankInfo& rank);

  void SetButtonInfo(CurrencyValue price);
  /// A locked button stays locked.
  void ShowButton();
  void HideButton(bool isImmediate = false);
  void LockButton();
  void UnlockButton();

  // ---- Its figure

  bool IsEmpty() const { return !cardVisualUnit; }
  /// Null when it is empty.
  game::CardVisualUnit* CardVisualUnit() const { return cardVisualUnit.Get(); }
  /// The figure pops in unless `isByInitialize`.
  void SetContent(game::CardVisualUnit& figure, bool isByInitialize);
  /// Takes the figure over where it stands.
  void SetUnit(game::CardVisualUnit& figure);
  void Clear();

  // ---- Drawing the eye

  bool IsSelected() const { return isSelected; }
  void Select();
  void Unselect();
  void Highlight(bool isHighlighted);
  Corners GetCornerPositions() const;

 protected:
  void WhenCreated() override;

 private:
  enum class Sign { None, Lock, Rank };

  void ShowSign(Sign sign);
  void ShowPad();
  void Hold(game::CardVisualUnit& figure);
  void WriteLevel(int level);
  void StartBlinking();

  Ref<SceneObject> lockedPad;
  Ref<SceneObject> emptyPad;
  Ref<SceneObject> occupiedPad;
  Ref<Label> rankText;
  /// Of the rank view.
  Ref<CanvasGroup> placeCanvasGroup;
  Ref<Image> rankIcon;
  Ref<Image> lockIcon;
  Ref<CurrencyBuyButton> unlockPlaceButton;
  Ref<BaseAnimation> highlightEmptyPlaceAnimation;
  Ref<Image> highlightImage;
  AnimationInfo blinkAnimationInfo;
  Color blinkTargetColor;
  Ref<SceneObject> selectedEffect;
  Ref<BaseAnimation> showHideLevelAnimation;
  Ref<Label> levelText;
  EffectGenerateInfo openingEffectInfo;
  float fadeDelay = 0.4f;
  float fadeDuration = 1;

  Ref<game::CardVisualUnit> cardVisualUnit;
  Tween blinkTween;
  Sign shownSign = Sign::None;
  bool isLocked = false;
  bool isSelected = false;

  STEELHOLD_FIELDS(CardVisualUnitPlace, Component, lockedPad, emptyPad, occupiedPad, rankText,
                   placeCanvasGroup, rankIcon, lockIcon, unlockPlaceButton, highlightEmptyPlaceAnimation,
                   highlightImage, blinkAnimationInfo, blinkTargetColor, selectedEffect,
                   showHideLevelAnimation, levelText, openingEffectInfo, fadeDelay, fadeDuration)
};

}  // namespace game
