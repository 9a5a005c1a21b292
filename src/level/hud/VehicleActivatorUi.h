#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

/// The round gauge of a zone that fills while the squad stands in it, with rounded ends. It has a usual look
/// and one for a zone that costs an advert.
class VehicleActivatorUi : public Component {
 public:
  struct FillGroupInfo {
    void Validate(Validator& validator) const;

    Ref<SceneObject> mainObject;
    Ref<Image> fillImage;
    /// The caps at the end of the fill and at its start.
    Ref<RectTransform> fillRoundImage;
    Ref<RectTransform> fillRoundStartImage;
    float fillRoundRadius = 0;

    STEELHOLD_RECORD(FillGroupInfo, mainObject, fillImage, fillRoundImage, fillRoundStartImage,
                     fillRoundRadius)
  };

  /// For good.
  void SetRewarded();
  float CurrentFillAmount() const;
  void ChangeFillAmount(float fillAmount);

 protected:
  void WhenCreated() override { ShowCurrentGroup(); }

 private:
  const FillGroupInfo& CurrentFillGroupInfo() const {
    return isRewarded ? rewardedFillGroup : usualFillGroup;
  }
  void ShowCurrentGroup();
  void ChangeFillRoundAmount(float angleFactor);

  FillGroupInfo usualFillGroup;
  FillGroupInfo rewardedFillGroup;

  bool isRewarded = false;

  STEELHOLD_FIELDS(VehicleActivatorUi, Component, usualFillGroup, rewardedFillGroup)
};

}  // namespace game
