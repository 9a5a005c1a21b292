/*
 * Small components that place or show interface by what the world, the cameras and the touches do.
 * Those that follow something work after the frame, when this frame's movement is done, and
 * convert world positions to screen points to place themselves. The button builds on the joined
 * item: its root's visibility and its following are switched together.
 */
#include "level/anchors/WorldAnchors.h"

#include "combat/camera/CameraController.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "foundation/animation/BaseAnimation.h"
#include "foundation/core/Extensions.h"
#include "level/windows/GameWindow.h"
#include "shell/windows/WindowManager.h"

namespace game {

STEELHOLD_REGISTER(ShowHideInCameraView)
STEELHOLD_REGISTER(WorldCameraUiConnector)
STEELHOLD_REGISTER(KeepClearOfBars)
STEELHOLD_REGISTER(TransformJoinedUiItem)
STEELHOLD_REGISTER(TransformJoinedButton)
STEELHOLD_REGISTER(BasePointer)
STEELHOLD_REGISTER(TwoFingersDragController)

void ShowHideInCameraView::WhenLoaded() {
  if (baseAnimations.empty()) baseAnimations = GetComponentsInChildren<BaseAnimation>(Search::All);
}

void ShowHideInCameraView::EachFrame() {
  const bool isInView = CameraController::Instance().IsInCameraBounds(Object().Position());
  // Stores the new state and compares the old one, so the animations start only on a change. The
  // state begins as hidden, so an object that starts out of view plays no hide.
  if (std::exchange(isShow, isInView) == isInView) return;
  if (isInView) {
    BaseAnimationExtensions::Show(baseAnimations);
  } else {
    BaseAnimationExtensions::Hide(baseAnimations);
  }
}

void WorldCameraUiConnector::WhenLoaded() {
  if (!canvas) canvas = GetComponent<Canvas>();
}

void WorldCameraUiConnector::Validate(Validator& validator) const {
  validator.Require(canvas, "it needs a Canvas");
}

void WorldCameraUiConnector::AfterFrame() {
  const Camera* camera =
      CameraController::IsInstanceExist() ? &CameraController::Instance().WorldUiCamera() : Camera::Main();
  if (!camera || !canvas->IsEnabled()) return;
  // Against the drawn pose: the stepped one runs ahead, and the canvas would wobble as its unit turns.
  const SceneObject* parent = Object().Parent();
  // Undoing the parent's drawn rotation first makes the two cancel, which leaves exactly the
  // camera's rotation in the world.
  Object().SetLocalRotation((parent ? Inverse(parent->DrawnRotation()) : NO_ROTATION) *
                            camera->Object().Rotation());
}

void KeepClearOfBars::WhenCreated() { shownParts = GetComponentsInChildren<RectTransform>(Search::All); }

float KeepClearOfBars::ShownTop() const {
  // Starting from 0 keeps the result from falling below the origin, even when all parts lie under
  // it.
  float top = 0;
  for (const Ref<RectTransform>& part : shownParts) {
    // The list is gathered once at creation, so a part may have been destroyed since.
    if (!part) continue;
    // Adds up plain local heights and leaves scales out: a part with its top at 10, placed at 5 in
    // a panel placed at 20, reaches 35.
    float partTop = part->LocalRect().max.y;
    for (const SceneObject* step = &part->Object(); step && step != &Object(); step = step->Parent())
      partTop += step->LocalPosition().y;
    top = std::max(top, partTop);
  }
  return top;
}

void KeepClearOfBars::AfterFrame() {
  // The last frame's lowering is undone before anything is measured. Otherwise the drops would add
  // up, and a canvas with no bars to avoid would stay lowered.
  if (std::exchange(isLowered, false)) Object().SetLocalPosition(restPosition);
  const auto* window =
      WindowManager::IsInstanceExist()
          ? dynamic_cast<const GameWindow*>(WindowManager::Instance().FindWindow(WindowType::Game))
          : nullptr;
  const std::optional<float> barsBottom = window ? window->BarsBottom() : std::nullopt;
  const Camera* camera = Camera::Main();
  if (!barsBottom || !camera) return;
  // A world canvas is seen through the main camera.
  const Vec2 origin(camera->WorldToScreenPoint(Object().Position()));
  const float top = camera->WorldToScreenPoint(Object().ToWorldPoint({0, ShownTop(), 0})).y;
  // It is held just below the bars until it has come down by all that it shows above its origin. After that
  // it gives the way back up at twice the speed at which its place rises, and so goes under the bars with
  // its place, with no jump, and is where it was before once its place is wholly up there.
  const float under = top - *barsBottom, height = top - origin.y;
  // With a height of 100, an `under` of 60 drops it by 60 and one of 100 by 100; 150 drops it by
  // only 50, and 200 by nothing.
  const float drop = under <= height ? under : 2 * height - under;
  // Negative when the top is still below the bars, and also when the place has gone far above
  // them.
  if (drop <= 0) return;
  // Saved before the move, for the next frame to put back.
  restPosition = Object().LocalPosition();
  isLowered = true;
  Rectangle().SetScreenPosition(origin - Vec2(0, drop));
}

void TransformJoinedUiItem::Setup(Camera& camera, SceneObject& joined, Vec3 screenOffset) {
  mainCamera = camera;
  joinedTransform = joined;
  offset = screenOffset;
}

void TransformJoinedUiItem::AfterFrame() {
  if (!isActive || !mainCamera || !joinedTransform) return;
  // The offset is added after the projection, so it stays the same number of pixels at any
  // distance.
  RectOf(*this).SetScreenPosition(
      Vec2(mainCamera->WorldToScreenPoint(joinedTransform->DrawnPosition()) + offset));
}

void TransformJoinedButton::Validate(Validator& validator) const {
  validator.Require(button && root, "it needs its button and root");
}

void TransformJoinedButton::WhenCreated() {
  button->OnClick.Subscribe(this, [this] {
    // Hidden before the callback, so that one which initialises the button again leaves it shown.
    SetIsActive(false);
    onButtonClick();
  });
}

void TransformJoinedButton::Initialize(Camera& camera, SceneObject& spawnTransform, Vec3 screenOffset,
                                       Callback<> onClick) {
  Setup(camera, spawnTransform, screenOffset);
  onButtonClick = std::move(onClick);
  // Comes last, so that the button appears with its target and callback already set.
  SetIsActive(true);
}

void TransformJoinedButton::SetIsActive(bool active) {
  root->SetActive(active);
  TransformJoinedUiItem::SetIsActive(active);
}

void BasePointer::Validate(Validator& validator) const {
  validator.Require(arrowTransform && pointerRectTransform, "it needs its arrow and its rectangle");
}

void BasePointer::RotatePointer(float newAngle) {
  // Only the difference from the present angle is turned, about the parent's origin, so the arrow
  // keeps its distance: from 0 to 90 degrees, an arrow at (0, 50) moves to (-50, 0).
  const Quat turn = FromEuler({0, 0, newAngle - arrowTransform->Euler().z});
  arrowTransform->SetLocalPosition(turn * Vec3(Vec2(arrowTransform->LocalPosition()), 0));
  arrowTransform->SetEuler({0, 0, newAngle});
}

void TwoFingersDragController::EachFrame() {
  const std::vector<Touch>& touches = Input::Touches();
  // The old state picks the event: a second finger raises down, two that stay raise drag each
  // frame, and falling below two raises up once.
  const bool wasDown = std::exchange(isFingersDown, touches.size() > 1);
  if (isFingersDown) {
    (wasDown ? OnFingersDrag : OnFingersDown)
        .Raise(Extensions::ScreenToPoint(touches[0].position),
               Extensions::ScreenToPoint(touches[1].position));
  } else if (wasDown) {
    OnFingersUp.Raise();
  }
}

}  // namespace game
