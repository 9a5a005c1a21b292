#pragma once

#include "shell/currency/RewardTicketUser.h"

namespace game {

class Bullet;
class CustomButton;
class Enemy;
class TriggerCollisionChecker;

/// Watches a zone near the base, and asks for the bomb's button while a crowd or a boss is in it. A bomb that
/// is paid for falls on the middle of them, or where they last stood if none is left. It switches itself off
/// in a level that is not about a base.
class HelpBombController : public Component {
 public:
  static inline GlobalEvent<> OnNeedShowButton;
  static inline GlobalEvent<> OnNeedHideButton;

 protected:
  void Validate(Validator& validator) const override;
  void WhenStarted() override;
  void EachFrame() override;
  void WhenDestroyed() override { SetShown(false); }

 private:
  void Zone_OnEnter(Collider& other);
  void Zone_OnExit(Collider& other);
  void FollowCrowd();
  bool IsHelpNeeded() const;
  void SetShown(bool shouldShow);
  void DropBomb();

  Ref<TriggerCollisionChecker> collisionChecker;
  Ref<Bullet> bombBullet;
  /// Metres above the crowd from which it falls.
  float yOffsetForBomb = 0;
  float bulletDamage = 0;
  /// Seconds without an offer, at the start and after each bomb.
  float delayBetweenButton = 0;
  /// The button comes with that many enemies, and goes with fewer than the second number.
  int enemiesCountForShowButton = 0;
  int enemiesCountForHideButton = 0;

  float currentDelayBetweenShowButton = 0;
  bool isShown = false;
  std::vector<Ref<Enemy>> units;
  Vec3 crowdCentre = ZERO;

  STEELHOLD_FIELDS(HelpBombController, Component, collisionChecker, bombBullet, yOffsetForBomb, bulletDamage,
                   delayBetweenButton, enemiesCountForShowButton, enemiesCountForHideButton)
};

/// The button that sells a level's help bomb for an advert or a ticket. A refusal leaves it on screen.
class HelpBombUiController : public Component, public IRewardOfferSender {
 public:
  /// When the bomb has been paid for.
  static inline GlobalEvent<> OnButtonClicked;

  bool IsNeedSendRewardOffer() const override;
  bool IsNeedShowTicketsValueBar() const override { return IsNeedSendRewardOffer(); }
  std::string RewardOfferName() const override;
  void FailToSendRewardOffer() override {}

 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;

 private:
  void ShowButton();
  void AskForReward();

  Ref<CustomButton> button;

  STEELHOLD_FIELDS(HelpBombUiController, Component, button)
};

}  // namespace game
