#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Image;
class Label;
class RectTransform;
class Sprite;
}  // namespace engine

namespace game {

class BaseAnimation;
class CustomButton;
struct RankInfo;

STEELHOLD_ENUM(RankWindowRewardType, None, Character, FieldPlace);

/// One thing that a rank unlocks.
class RankWindowRewardItem : public Component {
 public:
  void SetIcon(Ref<Sprite> sprite);
  void SetName(std::string name);
  void Show();
  void Hide();

 protected:
  void Validate(Validator& validator) const override;

 private:
  Ref<Image> icon;
  Ref<Label> nameText;
  Ref<BaseAnimation> showHideAnimation;

  STEELHOLD_FIELDS(RankWindowRewardItem, Component, icon, nameText, showHideAnimation)
};

/// The badge and the name of the rank that has been reached.
class RankRewardScreenTitle : public Component {
 public:
  void Initialize(const RankInfo& rankInfo, float backgroundHeight, float flareMaskHeight);
  void Show();
  void Hide();

 protected:
  void Validate(Validator& validator) const override;

 private:
  Ref<Image> rankIcon;
  Ref<Label> rankText;
  Ref<RectTransform> backgroundRect;
  Ref<RectTransform> flareMask;
  /// The second is moved to the first.
  Ref<SceneObject> effectsPosition;
  Ref<SceneObject> effectsContainer;
  Ref<BaseAnimation> showHideAnimation;

  STEELHOLD_FIELDS(RankRewardScreenTitle, Component, rankIcon, rankText, backgroundRect, flareMask,
                   effectsPosition, effectsContainer, showHideAnimation)
};

/// Celebrates the player's present rank, with the characters and the squad places that it unlocks. The rank
/// window makes it. It has places for up to three of them; more stay where their templates put them.
class RankWindowRewardScreen : public Component {
 public:
  struct RankTitleSettings {
    Ref<SceneObject> position;
    float backgroundHeight = 0;
    float flareMaskHeight = 0;

    STEELHOLD_RECORD(RankTitleSettings, position, backgroundHeight, flareMaskHeight)
  };

  Event<> OnContinueButtonClicked;

  void Initialize();
  void Show();
  void Hide();

 protected:
  void Validate(Validator& validator) const override;

 private:
  using Places = std::vector<Ref<SceneObject>>;

  void CreateItems(int rankLevel);
  RankWindowRewardItem& CreateItem(RankWindowRewardType type);
  void PlaceItems();
  void CreateTitle(const RankInfo& rankInfo);
  void ContinueButton_OnClick();

  std::vector<Ref<BaseAnimation>> showAnimations;
  OrderedMap<RankWindowRewardType, Ref<RankWindowRewardItem>> rewardItems;
  Ref<RankRewardScreenTitle> rankRewardScreenTitlePrefab;
  /// The second gives the position for two or three items, and the heights for a name of two lines.
  RankTitleSettings titleSettingsForOneReward;
  RankTitleSettings titleSettingsForTwoReward;
  Ref<SceneObject> oneRewardPlace;
  Places twoRewardsPlaces;
  Places threeRewardsPlaces;
  float delayBetweenShowRewardItems = 0;  // real seconds
  Ref<CustomButton> continueButton;

  std::vector<Ref<RankWindowRewardItem>> rankWindowRewardItems;
  Ref<RankRewardScreenTitle> rankRewardScreenTitle;

  STEELHOLD_FIELDS(RankWindowRewardScreen, Component, showAnimations, rewardItems,
                   rankRewardScreenTitlePrefab, titleSettingsForOneReward, titleSettingsForTwoReward,
                   oneRewardPlace, twoRewardsPlaces, threeRewardsPlaces, delayBetweenShowRewardItems,
                   continueButton)
};

}  // namespace game
