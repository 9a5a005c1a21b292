#pragma once

#include "menu/widgets/UiCard.h"
#include "shell/data/GameTypes.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace game {

class CustomButton;

/// One tower in the list of the Towers tab. Until its location is won it is dark, and cannot be pressed.
class TowerUiCard : public UiCard {
 public:
  Event<TowerUiCard&> OnClick;

  void Initialize(game::TowerUnitType type, Ref<Sprite> unitSprite, Ref<Sprite> cardSprite);
  game::TowerUnitType TowerUnitType() const { return towerUnitType; }
  void UpdateCardInfo(int levelNumber, int cardsCount, int neededCards, bool isMaxLevel);

  /// With the number of the location that opens it.
  void Lock(int openedLocation);
  /// The look alone.
  void ChangeLockState(bool isLock);
  void Select();
  void UnSelect();

 protected:
  void Validate(Validator& validator) const override;

 private:
  static constexpr std::string_view COMPLETE_N_LOCATIONS_PATTERN_KEY = "toweruicard_completelocation";

  Ref<Image> iconImage;
  Ref<Image> selectedImage;
  Ref<Image> cardImage;
  Ref<Label> lockedText;
  std::vector<Ref<SceneObject>> lockedObjects;
  std::vector<Ref<SceneObject>> unlockedObjects;
  Ref<CustomButton> mainButton;

  game::TowerUnitType towerUnitType = game::TowerUnitType::None;

  STEELHOLD_FIELDS(TowerUiCard, UiCard, iconImage, selectedImage, cardImage, lockedText, lockedObjects,
                   unlockedObjects, mainButton)
};

}  // namespace game
