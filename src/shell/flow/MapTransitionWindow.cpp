/*
 * Runs the transition from its animator's events. `Show` only stores the info and starts the clip;
 * `LoadLevel` then reports the window as shown, `ScreenFadeOut` hides it undestroyed, and `OnIdle`
 * switches it off until the next `Show`.
 */
#include "shell/flow/MapTransitionWindow.h"

#include "engine/animation/Animator.h"

namespace game {
namespace {

constexpr AnimatorKey IDLE("Idle");
constexpr AnimatorKey FROM_MAP_TO_MAIN_SHOW("FromMapToMainShow");
constexpr AnimatorKey FROM_MAIN_TO_MAP_SHOW("FromMainToMapShow");

const Operation LOAD_LEVEL("LoadLevel", &MapTransitionWindow::LoadLevel);
const Operation SCREEN_FADE_OUT("ScreenFadeOut", &MapTransitionWindow::ScreenFadeOut);
const Operation ON_IDLE("OnIdle", &MapTransitionWindow::OnIdle);

}  // namespace

STEELHOLD_REGISTER(MapTransitionWindow)

void MapTransitionWindow::Validate(Validator& validator) const {
  validator.Require(animator, "it needs an animator");
}

void MapTransitionWindow::Show(WindowInfoPtr screenInfo) {
  currentWindowInfo = std::move(screenInfo);
  // No info, or info of another type, gives way to the defaults: a real transition, from a level
  // to the menu's side.
  if (!Info<MapTransitionInfo>()) currentWindowInfo = std::make_shared<MapTransitionInfo>();

  Object().SetActive(true);
  animator->SetEnabled(true);
  animator->Play(IDLE);
  const bool isIntoLevel = Info<MapTransitionInfo>()->fromMapToMainScene;
  // Both flags are written each time, since the reused animator could still hold the one from the
  // opposite direction.
  animator->SetBool(FROM_MAP_TO_MAIN_SHOW, isIntoLevel);
  animator->SetBool(FROM_MAIN_TO_MAP_SHOW, !isIntoLevel);
}

void MapTransitionWindow::LoadLevel() {
  // This copy keeps the info alive while its subscribers run, even if one of them calls `Show` and
  // replaces `currentWindowInfo`.
  const WindowInfoPtr info = currentWindowInfo;
  if (Info<MapTransitionInfo>()->isFake) {
    info->onShowed.Raise();
  } else {
    BaseWindow::Show(info);
  }
}

void MapTransitionWindow::ScreenFadeOut() { Hide({}, /*isNeedDestroy=*/false); }

void MapTransitionWindow::OnIdle() {
  animator->SetEnabled(false);
  Object().SetActive(false);
}

}  // namespace game
