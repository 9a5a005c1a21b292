#pragma once

#include <vector>

#include "foundation/animation/AnimationInfo.h"

namespace engine {
class Graphic;
}

namespace game {

class ScaleAnimation;

/// The row of stars at a tower place. It appears with the first build and outlasts the tower. An exclusive
/// last star gets its slot only when the one before it has been earned.
class UpgradedUnitStarsComponent : public Component {
 public:
  /// Shows every empty slot but the last.
  void Show();
  void ShowStar(int index);
  void Hide();
  SceneObject& GetStarTransform(int index) const;
  int StarsCount() const { return static_cast<int>(foregroundStarsAnimations.size()); }

 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;

 private:
  void MakeRoomForLastStar();
  void HideLastSlot();

  std::vector<Ref<ScaleAnimation>> backgroundStarsAnimations;
  std::vector<Ref<ScaleAnimation>> foregroundStarsAnimations;
  bool isExclusiveLastStar = false;
  AnimationInfo moveStarsAnimationInfo;
  /// Switched off once the last star covers it.
  Ref<Graphic> exclusiveStarBackgroundSpriteRenderer;
  /// Metres that the row slides to the left.
  float moveAmplitude = 0;

  bool isShown = false;
  bool hasMadeRoom = false;

  STEELHOLD_FIELDS(UpgradedUnitStarsComponent, Component, backgroundStarsAnimations,
                   foregroundStarsAnimations, isExclusiveLastStar, moveStarsAnimationInfo,
                   exclusiveStarBackgroundSpriteRenderer, moveAmplitude)
};

}  // namespace game
