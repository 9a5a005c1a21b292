#pragma once

#include <string>

#include "battlefield/chests/BaseChest.h"
#include "shell/currency/RewardTicketUser.h"

namespace game {

class RewardedChestView;

/// A chest that is paid for with an advert or a ticket, once the squad's leader has stood in its zone for
/// `openTime`. After an advert that was skipped or failed, the leader has to come in anew.
class RewardedChest : public BaseChest, public IRewardOfferSender {
 public:
  bool IsVipChest() const { return isVipChest; }
  void StopOpen();

  void OverwriteResourcesToDrop(const Contents& contents) override;
  void PrepareToLandOnParachute() override;

  bool IsNeedSendRewardOffer() const override { return wasOnScreen; }
  bool IsNeedShowTicketsValueBar() const override { return !isOpened && IsOnScreen(); }
  std::string RewardOfferName() const override { return adsPlaceName; }
  void FailToSendRewardOffer() override {}

 protected:
  void Validate(Validator& validator) const override;
  void WhenStarted() override;
  void EachFrame() override;
  void WhenTriggerEntered(Collider& other) override;
  void WhenTriggerLeft(Collider& other) override;

  void DropResources() override;
  void ResourceDropped(Resource& resource) override;

 private:
  bool IsOnScreen() const;
  void WatchAds();

  /// Whether its sign pops up as it starts. Leave it off for a chest that is dropped in.
  bool canOpenOnStart = false;
  bool isVipChest = false;
  Ref<RewardedChestView> chestView;
  std::string adsPlaceName;

  bool isRewardLockedByTickets = false;
  /// Its offer has been reported.
  bool wasOnScreen = false;

  STEELHOLD_FIELDS(RewardedChest, BaseChest, canOpenOnStart, isVipChest, chestView, adsPlaceName)
};

}  // namespace game
