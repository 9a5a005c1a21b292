#include "menu/packages/PackageStage.h"

#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "foundation/core/Extensions.h"
#include "shell/data/CommonObjectsData.h"

namespace game {
namespace {

constexpr AnimatorKey UNZIP_KEY("Unzip");
constexpr AnimatorKey UNZIPED_IDLE_ANIMATION_KEY("UnzipedAnimationIdle");

}  // namespace

STEELHOLD_REGISTER(OpenPackageView)
STEELHOLD_REGISTER(PackageStage)

void OpenPackageView::Validate(Validator& validator) const {
  validator.Require(animator, "it needs an animator");
}

void OpenPackageView::PlayOpenAnimation() {
  animator->Play(UNZIP_KEY);
  OnOpened.Raise();
}

void OpenPackageView::ForceCompleteOpenAnimation() { animator->Play(UNZIPED_IDLE_ANIMATION_KEY); }

void PackageStage::Validate(Validator& validator) const {
  validator.Require(packageVisualCamera && packageVisualParent,
                    "it needs a camera and a place for the package");
}

void PackageStage::WhenCreated() {
  picture = Sprite::FromTexture(Vec2(TEXTURE_SIZE), [this] { return &packageRenderTexture; });
  packageVisualCamera->SetTargetTexture(&packageRenderTexture);
}

OpenPackageView& PackageStage::Present(PackageType type) {
  Extensions::DestroyGameObject(spawnedPackageVisual);
  SceneObject& turntable = *packageVisualParent;
  spawnedPackageVisual = Instantiate(*CommonObjectsData::GetPackageData(type).packVisualPrefab, turntable)
                             .GetComponent<OpenPackageView>();
  spawnedPackageVisual->OnOpened.Subscribe(this, &PackageStage::SpawnedPackageVisual_OnOpened);

  Tweens::Kill(this);
  turntable.SetLocalEuler(UP * -swayAngle);
  const Tween sway = RotateLocalTo(turntable, FromEuler(UP * swayAngle), packageIdleAnimation.duration);
  packageIdleAnimation.Setup(sway, this).SetLoops(Tween::FOREVER, LoopType::Yoyo);

  packageVisualCamera->SetEnabled(true);
  return *spawnedPackageVisual;
}

void PackageStage::SpawnedPackageVisual_OnOpened() {
  Tweens::Kill(this);
  packageReturnToNormalAnimation.Setup(
      RotateLocalTo(*packageVisualParent, NO_ROTATION, packageReturnToNormalAnimation.duration), this);
}

void PackageStage::StopFilming() { packageVisualCamera->SetEnabled(false); }

void PackageStage::LetGoOfPicture() {
  if (!packageVisualCamera->IsEnabled()) packageRenderTexture.Release();
}

}  // namespace game
