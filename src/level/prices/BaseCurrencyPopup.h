#pragma once

#include "shell/currency/RewardTicketUser.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

/// The price over a build place, which owns it. It can turn into a rewarded offer: an image fills while the
/// squad stands there, and then an advert or a ticket pays. Without a reward view it ignores all of that.
class BaseCurrencyPopup : public Component, public IRewardOfferSender {
 public:
  using Amounts = OrderedMap<CurrencyType, int>;

  struct RewardInfo {
    Ref<SceneObject> rewardView;
    Ref<Image> fillImage;
    float fillDuration = 1;  // seconds

    STEELHOLD_RECORD(RewardInfo, rewardView, fillImage, fillDuration)
  };

  Event<> OnRewardGot;

  /// Only the first call builds the price, and later ones with `isReinitialize`.
  virtual void Initialize(const Amounts& currentResourceAmount, const Amounts& maxResourceAmount,
                          bool isReinitialize, bool isNeedShow) = 0;
  /// With the amount delivered so far.
  virtual void UpdateValue(CurrencyType resourceType, int amount) = 0;
  virtual void Hide(Callback<> onHidden = {}) = 0;

  bool HasRewardView() const { return static_cast<bool>(rewardInfo.rewardView); }
  void MakeRewarded(bool isFourthStar);
  void MakeUnrewarded();
  /// A fill that is running goes on.
  void StartFillReward();
  void StopFillReward();

  bool IsNeedSendRewardOffer() const override;
  bool IsNeedShowTicketsValueBar() const override;
  std::string RewardOfferName() const override { return adsPlaceName; }
  void FailToSendRewardOffer() override {}

 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;

  bool wasMadeRewarded = false;
  bool isInitialized = false;

 private:
  void ShowRewardView(bool isShown);
  void AskForReward();

  Ref<SceneObject> textParent;
  RewardInfo rewardInfo;

  std::string adsPlaceName;
  Tween fillImageTween;

  STEELHOLD_FIELDS(BaseCurrencyPopup, Component, textParent, rewardInfo)
};

}  // namespace game
