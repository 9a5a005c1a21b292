#pragma once

// The buttons that lead out of the game: to privacy consent, to support and to social networks.

#include "foundation/Prelude.h"

namespace engine {
class Button;
}

namespace game {

class BaseAnimation;

/// Base of a component that answers the clicks of one button: the one on its object, unless set.
class ServiceButton : public Component {
 protected:
  void WhenLoaded() override;
  void Validate(Validator& validator) const override;
  void WhenCreated() override;

  virtual void Click() = 0;

 private:
  Ref<Button> button;

  STEELHOLD_FIELDS(ServiceButton, Component, button)
};

/// Revokes the player's privacy consent.
class GDPRSettingsButton : public ServiceButton {
 protected:
  void Click() override;

  STEELHOLD_FIELDS(GDPRSettingsButton, ServiceButton)
};

/// Opens the support page.
class SupportButton : public ServiceButton {
 protected:
  void Click() override;

  STEELHOLD_FIELDS(SupportButton, ServiceButton)
};

/// Opens the game's page on a social network, and pays coins once, when the player first leaves for it: they
/// fly to a value bar that slides in for them. The page that services.yaml names wins over its own.
class SocialNetworkButton : public ServiceButton {
 public:
  bool IsFollowedInNetwork() const;

 protected:
  void WhenCreated() override;
  void WhenPaused(bool isPaused) override;
  void Validate(Validator& validator) const override;
  void Click() override;

 private:
  static constexpr std::string_view IS_FOLLOWED_ON_NETWORK_PREFIX = "is_followed_in_";
  static constexpr float FAR_DISTANCE_CAMERA = 5;
  /// Real seconds for which the bar shows the new count.
  static constexpr float BAR_STAY_SECONDS = 1.5f;

  std::string Key() const;
  void PayReward();

  /// Whether the coins fly on the canvas, and not through the world.
  bool isUiAnimation = true;
  int coinBarIndex = 0;
  std::string url;
  std::string socialNetworkName;
  /// The badge that promises the coins.
  Ref<BaseAnimation> showHideMoneyAnimation;
  Ref<SceneObject> moneyTransform;
  int reward = 0;

  bool isClicked = false;

  STEELHOLD_FIELDS(SocialNetworkButton, ServiceButton, isUiAnimation, coinBarIndex, url, socialNetworkName,
                   showHideMoneyAnimation, moneyTransform, reward)
};

}  // namespace game
