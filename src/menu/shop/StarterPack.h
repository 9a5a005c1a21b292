#pragma once

// The one-time offer of the store: its rules, the panel that sells it, and the pop-up around that panel.

#include "shell/windows/BaseWindow.h"

namespace engine {
class Image;
class Label;
class Sprite;
}  // namespace engine

namespace services {
class Product;
}

namespace game {

class CustomButton;

class StarterPack {
 public:
  static const services::Product& Product();
  /// It has not been bought, and the player has reached its level.
  static bool IsOffered();
  /// Pays out what the configuration puts in it.
  static void Grant();
};

/// One row of an offer's contents.
class RewardItem : public Component {
 public:
  void Initialize(Ref<Sprite> sprite, std::string name, std::string count);

 protected:
  void Validate(Validator& validator) const override;

 private:
  Ref<Image> icon;
  Ref<Label> nameText;
  Ref<Label> countText;

  STEELHOLD_FIELDS(RewardItem, Component, icon, nameText, countText)
};

/// Shows the starter pack and starts its purchase. After a failed purchase it stays as it is.
class StarterPackUiPanel : public Component {
 public:
  /// True after the purchase, false from the close button.
  Event<bool> OnClosed;

  /// Once.
  void Initialize();
  void TryShow();

 protected:
  void Validate(Validator& validator) const override;

 private:
  void FillRows();
  void Buy();

  std::vector<Ref<BaseAnimation>> showHideAnimation;
  /// Gold, Money, tickets and upgrade cards.
  std::vector<Ref<RewardItem>> rewardItems;
  Ref<CustomButton> buyButton;
  /// Optional.
  Ref<CustomButton> closeButton;
  Ref<Label> priceText;

  STEELHOLD_FIELDS(StarterPackUiPanel, Component, showHideAnimation, rewardItems, buyButton, closeButton,
                   priceText)
};

class StarterPackWindow : public BaseWindow {
 public:
  /// With whether the pack was bought, as the window starts to hide.
  Event<bool> OnClosed;

  void Show(WindowInfoPtr screenInfo = nullptr) override;

 protected:
  void Validate(Validator& validator) const override;

 private:
  void CloseOffer(bool isBought);

  Ref<StarterPackUiPanel> starterPackUiPanel;

  STEELHOLD_FIELDS(StarterPackWindow, BaseWindow, starterPackUiPanel)
};

}  // namespace game
