#include "menu/packages/PackageStage.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Canvas.h"
#include "foundation/core/Extensions.h"
#include "shell/data/CommonObjectsData.h"

namespace game {
namespace {

/// The package's window shows the picture 1150 across on its canvas of 1080x1920, and about a tenth larger at
/// the height of its pop. Filmed a little larger still, it is never stretched beyond what was filmed. Filmed
/// at the screen's longest side, as before, it held 14 MB of colour and 7 MB of depth at 1080x1920.
constexpr float FILMED_ON_THE_CANVAS = 1150 * 1.15f;
constexpr float CANVAS_WIDTH = 1080, CANVAS_HEIGHT = 1920;

int FilmedAcross() {
  const float scale = Canvas::ScaleFactorFor(Vec2(CANVAS_WIDTH, CANVAS_HEIGHT));
  return static_cast<int>(std::ceil(FILMED_ON_THE_CANVAS * scale));
}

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

  const int across = FilmedAcross();
  packageRenderTexture.Resize(across, across);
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
