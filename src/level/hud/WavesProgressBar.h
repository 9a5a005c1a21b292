#pragma once

#include "engine/ui/RectTransform.h"
#include "foundation/animation/AnimationInfo.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class BaseAnimation;

/// One piece of the wave bar. Its fill moves towards its progress at an even speed, and never back, unless
/// progress is mapped to a range of its own.
class BaseMiniWaveProgressBar : public Widget {
 public:
  void ChangeProgress(float progress, bool isImmediate = false);

 protected:
  void EachFrame() override;
  virtual void ChangeFillAmount(float newFillAmount);

 private:
  /// Optional.
  Ref<Image> progressImage;
  /// Whole fills a second.
  float changeFactorSpeed = 3;
  bool isCustomStartAndEndFactor = false;
  MinMaxValue startEndFillAmount;

  float neededFactor = 0;
  float lastMaxNeededFactor = -1;
  float currentFillAmount = 0;

  STEELHOLD_FIELDS(BaseMiniWaveProgressBar, Widget, progressImage, changeFactorSpeed,
                   isCustomStartAndEndFactor, startEndFillAmount)
};

/// The stretch that leads up to a wave.
class NoMiniWaveProgressBar : public BaseMiniWaveProgressBar {
  STEELHOLD_FIELDS(NoMiniWaveProgressBar, BaseMiniWaveProgressBar)
};

/// A wave's own piece. It swells while it fills, and shows a percentage while its wave runs.
class MiniWaveProgressBar : public BaseMiniWaveProgressBar {
 public:
  void ShowPercents();
  void HidePercents();

 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;
  void ChangeFillAmount(float newFillAmount) override;

 private:
  static constexpr float SETTLE_DURATION = 0.2f;

  void TryBounceImage();

  /// Optional.
  Ref<Image> bounceImage;
  AnimationInfo bounceAnimationInfo;
  Vec3 bounceScale = ONE;
  bool isNeedShowPercents = false;
  Ref<BaseAnimation> showHidePercentsAnimation;
  Ref<Label> percentsText;
  /// Optional: the first gives way to the second when it is full.
  Ref<SceneObject> waitingMark;
  Ref<SceneObject> beatenMark;

  Tween bounce;

  STEELHOLD_FIELDS(MiniWaveProgressBar, BaseMiniWaveProgressBar, bounceImage, bounceAnimationInfo,
                   bounceScale, isNeedShowPercents, showHidePercentsAnimation, percentsText, waitingMark,
                   beatenMark)
};

/// The level's waves in a row, each a lead-in and a piece of its own, the last with the boss's look. It is
/// built for the level that runs when it is created, and stays empty without one.
class WavesProgressBar : public Component {
 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;
  void WhenStarted() override;

 private:
  struct WaveBarInfo {
    Ref<NoMiniWaveProgressBar> noMiniWaveProgressBar;
    Ref<MiniWaveProgressBar> miniWaveProgressBar;
  };

  void CreateProgressBar(int wavesCount);
  void FollowWaves();
  WaveBarInfo& CurrentBars() { return waveBarInfos.at(currentWaveBarIndex); }

  Ref<BaseAnimation> showHideAnimation;
  Ref<SceneObject> parentTransform;
  Ref<NoMiniWaveProgressBar> leftBarBackground;
  Ref<NoMiniWaveProgressBar> middleBarBackground;
  Ref<NoMiniWaveProgressBar> rightBarBackground;
  Ref<MiniWaveProgressBar> miniWaveProgressBar;
  Ref<MiniWaveProgressBar> bossWaveProgressBar;

  int currentWaveBarIndex = 0;
  std::vector<WaveBarInfo> waveBarInfos;

  STEELHOLD_FIELDS(WavesProgressBar, Component, showHideAnimation, parentTransform, leftBarBackground,
                   middleBarBackground, rightBarBackground, miniWaveProgressBar, bossWaveProgressBar)
};

}  // namespace game
