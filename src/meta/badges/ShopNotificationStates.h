#pragma once

// The badges that lead to the shop. Those that depend on a wait come up when it ends, in whichever tab.

#include "meta/badges/NotificationState.h"

namespace game {

class PackageObject;
struct DailyRewardInfo;

/// Base of the kinds that mark the buy buttons of the packages that their info lists.
class ShopPackageNotificationState : public NotificationState {
 public:
  ShopPackageNotificationState(const ShopPackageNotificationInfo& info,
                               const SharedNotificationInfo& sharedInfo);

 private:
  virtual bool IsAvailable(const PackageObject& package) const = 0;

  bool IsAnyAvailable() const final { return !AvailablePackages().empty(); }
  Elements FindElements() final;
  std::vector<PackageType> AvailablePackages() const;

  const std::vector<PackageType>& packageTypes;
};

/// A package that has to be paid for, and can be.
class ShopPurchaseNotificationState final : public ShopPackageNotificationState {
  using ShopPackageNotificationState::ShopPackageNotificationState;
  bool IsAvailable(const PackageObject& package) const override;
};

/// A package whose next opening is free.
class ShopGiftNotificationState final : public ShopPackageNotificationState {
  using ShopPackageNotificationState::ShopPackageNotificationState;
  bool IsAvailable(const PackageObject& package) const override;
};

/// A special package whose rest is over.
class ShopAdsNotificationState final : public ShopPackageNotificationState {
  using ShopPackageNotificationState::ShopPackageNotificationState;
  bool IsAvailable(const PackageObject& package) const override;
};

/// A daily offer that can be taken, or new ones that the shop will draw as it opens.
class ShopFreeRewardTicketNotificationState final : public NotificationState {
 public:
  ShopFreeRewardTicketNotificationState(const ShopFreeRewardTicketNotificationInfo& info,
                                        const SharedNotificationInfo& sharedInfo);

 private:
  bool IsAnyAvailable() const override;
  Elements FindElements() override;
  bool IsAvailable(int slot, const DailyRewardInfo& offer) const;

  const std::vector<CurrencyType>& giveCurrencyTypes;
};

}  // namespace game
