#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"
#include "foundation/animation/AnimationInfo.h"
#include "menu/data/PackageType.h"

namespace engine {
class Animator;
class Camera;
}  // namespace engine

namespace game {

/// The model of a package, which can burst open.
class OpenPackageView : public Component {
 public:
  /// As the opening begins.
  Event<> OnOpened;

  void PlayOpenAnimation();
  void ForceCompleteOpenAnimation();

 protected:
  void Validate(Validator& validator) const override;

 private:
  Ref<Animator> animator;

  STEELHOLD_FIELDS(OpenPackageView, Component, animator)
};

/// A corner of the menu scene, out of the player's sight, where one package at a time is filmed for the
/// opening window. The package sways until it is opened. The shop controller owns it.
class PackageStage : public Component {
 public:
  /// Replaces the last package, and starts filming.
  OpenPackageView& Present(PackageType type);
  void StopFilming();
  /// Once nothing shows the picture: lets go of its pixels, unless it is filming again. At 1080x1920 those
  /// are two buffers of 7 and 3.5 MB, which the next package makes again.
  void LetGoOfPicture();
  /// Whether its picture holds pixels.
  bool HoldsPicture() const { return packageRenderTexture.HoldsPixels(); }
  /// What the camera sees, on a clear background.
  Sprite& Picture() const { return *picture; }

 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;

 private:
  static constexpr int TEXTURE_SIZE = 2048;

  void SpawnedPackageVisual_OnOpened();

  Ref<Camera> packageVisualCamera;
  Ref<SceneObject> packageVisualParent;
  /// Degrees to either side.
  float swayAngle = 0;
  AnimationInfo packageIdleAnimation;
  AnimationInfo packageReturnToNormalAnimation;

  /// The package stands within a few metres of the camera.
  RenderTexture packageRenderTexture{TEXTURE_SIZE, TEXTURE_SIZE, /*isSmoothed=*/true, /*isCloseUp=*/true};
  std::unique_ptr<Sprite> picture;
  Ref<OpenPackageView> spawnedPackageVisual;

  STEELHOLD_FIELDS(PackageStage, Component, packageVisualCamera, packageVisualParent, swayAngle,
                   packageIdleAnimation, packageReturnToNormalAnimation)
};

}  // namespace game
