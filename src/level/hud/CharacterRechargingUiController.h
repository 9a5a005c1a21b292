#pragma once

#include "shell/data/GameTypes.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class BaseAnimation;
class BasePlayer;

/// The picture of a fallen member of the squad, which fills up until that is back and then destroys itself.
class CharacterRechargingElement : public Component {
 public:
  void Show(CharacterType characterType, float timing, Callback<CharacterRechargingElement&> callback);
  void Hide();

 protected:
  void Validate(Validator& validator) const override;

 private:
  Ref<Image> fillingImage;
  Ref<Image> iconImage;
  Ref<BaseAnimation> showHideAnimation;

  Tween fillTween;

  STEELHOLD_FIELDS(CharacterRechargingElement, Component, fillingImage, iconImage, showHideAnimation)
};

/// Lists those pictures, the latest first, for the squad that exists when it is created.
class CharacterRechargingUiController : public Component {
 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;

 private:
  void AddElement(BasePlayer& player);
  void HideAll();

  Ref<CharacterRechargingElement> characterRechargingElement;
  Ref<SceneObject> elementsParent;

  std::vector<Ref<CharacterRechargingElement>> existedElements;

  STEELHOLD_FIELDS(CharacterRechargingUiController, Component, characterRechargingElement, elementsParent)
};

}  // namespace game
