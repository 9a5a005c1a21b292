#pragma once

#include "foundation/animation/AnimationInfo.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class BaseAnimation;
struct RankInfo;

/// A rank's badge and name, with a bar of the points towards the next. The menu shows it at rest, and the
/// rank window fills it.
class RankView : public Component {
 public:
  void UpdateView(const RankInfo& rankInfo, int rankPoints);
  void UpdateViewByCurrentRank();
  /// As it stood before that many points were added.
  void UpdateViewByPointsSubtraction(int pointsToSubtract);
  void SetText(int rankPoints, int rankPointsNeeded);

  void FillByAnimation(int rankPoints, int rankPointsNeeded);
  void CompleteFillTween() { fillTween.Complete(); }

  void Show();
  void Hide();

  Image& FillingImage() const { return *fillingImage; }
  Image& MainIcon() const { return *icon; }

 protected:
  void Validate(Validator& validator) const override;

 private:
  Ref<BaseAnimation> showHideAnimation;
  Ref<Label> rankPointsText;
  Ref<Label> rankNameText;
  Ref<Image> icon;
  Ref<Image> fillingImage;
  AnimationInfo fillImageInfo;

  Tween fillTween;

  STEELHOLD_FIELDS(RankView, Component, showHideAnimation, rankPointsText, rankNameText, icon, fillingImage,
                   fillImageInfo)
};

}  // namespace game
