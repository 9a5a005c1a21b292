#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class BaseLoopAnimation;

/// A level in words: its number, or the highlighted mark of the last one.
class UiCardLevelText : public Component {
 public:
  static constexpr std::string_view LEVEL_TEXT_PREFIX_KEY = "gamemenuwindow_level";
  static constexpr std::string_view MAX_LEVEL_KEY = "gamemenuwindow_maxlevel";

  static std::string LevelInWords(int levelNumber);

  void SetLevel(int levelNumber);
  void SetMaxLevel();

 protected:
  void Validate(Validator& validator) const override;

 private:
  /// Optional. Its object is active only at the last level.
  Ref<BaseLoopAnimation> flareMaxLevelTextAnimation;
  Ref<Label> levelText;
  Color maxLevelTextColor;

  STEELHOLD_FIELDS(UiCardLevelText, Component, flareMaxLevelTextAnimation, levelText, maxLevelTextColor)
};

/// Base of the unit and tower cards: a level, and a bar of the upgrade cards held against those needed. Once
/// it has reached its last level it keeps that look and ignores progress. Its template is cards/Card.
class UiCard : public Component {
 public:
  int UpgradeCardsAmount() const { return upgradeCardsAmount; }

  virtual void ReachedMaxLevel();
  virtual void ChangeProgress(int upgradeCardsCount, int neededCards);
  void ChangeCardsAmount(int cardsAmount) { SetCardsCount(cardsAmount, neededCardsCount); }
  void SetNeededCardsCount(int neededCardsAmount) { SetCardsCount(upgradeCardsAmount, neededCardsAmount); }
  void SetCardsCount(int currentCardsAmount, int neededCardsAmount);
  void ChangeLevel(int levelNumber);

 protected:
  void Validate(Validator& validator) const override;

  /// Its object is active only while the bar is full.
  Ref<BaseLoopAnimation> flareCardsFillingAnimation;
  Ref<UiCardLevelText> uiCardLevelText;
  Ref<Image> upgradeIconImage;
  Ref<Image> fillingBar;
  Ref<Label> upgradeCardsCountText;
  Color fillingColor;
  Color filledColor;

  bool isReachedMaxLevel = false;
  int neededCardsCount = 0;
  int upgradeCardsAmount = 0;

  STEELHOLD_FIELDS(UiCard, Component, flareCardsFillingAnimation, uiCardLevelText, upgradeIconImage,
                   fillingBar, upgradeCardsCountText, fillingColor, filledColor)
};

}  // namespace game
