/*
 * Builds the row of level places once, then starts and ends the mode in which the player drags
 * along it. The menu's click starts the mode, and pointer events from the preview window drive the
 * `CameraScroller` while it lasts. Closing glides the camera back, and only when it arrives does
 * `RestoreMenu` undo the change of parents and announce the end.
 */
#include "menu/preview/LevelPreviewScrollModeService.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/ui/Canvas.h"
#include "level/run/LevelsSequence.h"
#include "menu/game/GameMenuWindow.h"
#include "menu/preview/CameraScroller.h"
#include "menu/preview/LevelPreviewContainer.h"
#include "menu/preview/LevelsPreviewInfo.h"
#include "menu/preview/LevelsPreviewWindow.h"
#include "shell/currency/CurrencyItemsController.h"
#include "shell/windows/WindowManager.h"

namespace game {
namespace {

const Operation SPAWN_ALL("SpawnAllScrollPreviews", &LevelPreviewScrollModeService::SpawnAllScrollPreviews);

}  // namespace

STEELHOLD_REGISTER(LevelPreviewScrollModeService)

void ParentSwitchInfo::Validate(Validator& validator) const {
  validator.Require(transform && oldParent && newParent, "it needs an object and both its parents");
}

void LevelPreviewScrollModeService::StepAsideWhileScrolling(BaseWindow& window) {
  OnScrollModeStart.Subscribe(window, [&window] { window.Hide({}, false); });
  OnScrollModeEnd.Subscribe(window, [&window] { window.Show(); });
}

void LevelPreviewScrollModeService::Validate(Validator& validator) const {
  validator.Require(spawnPoint && levelPreviewContainerPrefab && cameraScroller && levelsPreviewInfo,
                    "it needs a spawn point, a container, a scroller and the table of previews");
  // At 0 all places would share one spot, and the scroller could not tell them apart.
  validator.Require(offsetBetweenElements > 0, "the places must stand apart");
}

void LevelPreviewScrollModeService::WhenCreated() {
  BuildRow();
  GameMenuWindow::OnPreviewModeClick.Subscribe(this, &LevelPreviewScrollModeService::StartScrollMode);
  LevelsPreviewWindow::OnCloseClick.Subscribe(this, &LevelPreviewScrollModeService::EndScrollMode);
}

void LevelPreviewScrollModeService::BuildRow() {
  std::vector<std::string> previews;
  for (const LevelPath& level : LevelsSequence::LevelPrefabPathList().levels)
    previews.push_back(levelsPreviewInfo->GetLevelPreview(level.path));
  // An empty row leaves the scroller uninitialised, and `StartScrollMode` then does nothing.
  if (previews.empty()) return;

  const int count = static_cast<int>(previews.size());
  const auto found =
      std::ranges::find(previews, levelsPreviewInfo->GetLevelPreview(LevelsSequence::GetCurrentLevelPath()));
  // A failed search gives `count`, one past the end: with 8 previews, 8 becomes 7.
  const int currentLevelPreviewIndex = std::min(static_cast<int>(found - previews.begin()), count - 1);
  const bool areAllOpen = LevelsSequence::IsRandomChunks();
  // The row follows the camera's right, so it runs across the view.
  const Vec3 step = cameraScroller->VirtualCamera().Object().Right() * offsetBetweenElements;

  for (int i = 0; i < count; i++) {
    // The current level lands on the spawn point. With a spacing of 20 and current index 2, place
    // 0 stands at -40 and place 3 at +20 along the row.
    const Vec3 position = spawnPoint->Position() + step * static_cast<float>(i - currentLevelPreviewIndex);
    LevelPreviewContainer& place =
        Instantiate(*levelPreviewContainerPrefab, {position, spawnPoint->Rotation(), spawnPoint.Get()});
    // The lock and the path must be set before the scroller's `Initialize` below, which activates
    // the centre and so spawns its preview. A later lock would not reach that copy.
    place.SetLock(!areAllOpen && i > currentLevelPreviewIndex);
    place.SetLevelPreviewPrefabPath(previews[i]);
    levelPreviews.emplace_back(place);
  }
  cameraScroller->Initialize({levelPreviews.begin(), levelPreviews.end()}, currentLevelPreviewIndex,
                             DEFAULT_LEVEL_PREVIEW_SIZE);
}

void LevelPreviewScrollModeService::StartScrollMode() {
  if (levelPreviews.empty()) return;
  LevelsPreviewWindow::OnPointerDownEvent.Subscribe(this, &LevelPreviewScrollModeService::OnPointerDown);
  LevelsPreviewWindow::OnPointerDragEvent.Subscribe(this, &LevelPreviewScrollModeService::OnPointerDrag);
  LevelsPreviewWindow::OnPointerUpEvent.Subscribe(this, &LevelPreviewScrollModeService::OnPointerUp);
  WindowManager::Instance().ShowWindow(WindowType::LevelsPreviewWindow);
  CurrencyItemsController::Instance().HideCurrencies();
  for (const ParentSwitchInfo& info : parentSwitchInfos) info.transform->SetParent(info.newParent.Get());
  // Until now only the centre was activated, so neighbours already in view are filled in before
  // the first drag.
  cameraScroller->UpdateVisualInRange();
  OnScrollModeStart.Raise();
}

void LevelPreviewScrollModeService::OnPointerDrag(Vec2 position) {
  // In canvas units, so that the same sweep of a finger goes as far on every screen.
  cameraScroller->DoScroll((position.x - startPosition.x) / WindowManager::Instance().Canvas().ScaleFactor());
  // Each drag thus passes on only the step since the last one. From x 300 to 240 at a scale factor
  // of 2, `delta` is -30, which leads towards the last place.
  startPosition = position;
}

void LevelPreviewScrollModeService::OnPointerUp() { cameraScroller->LockToClosestElement(true); }

void LevelPreviewScrollModeService::EndScrollMode() {
  // The pointer events must be cut off before the glide begins. A late drag would reach
  // `DoScroll`, which kills the glide, and `RestoreMenu` would never run.
  LevelsPreviewWindow::OnPointerDownEvent.Unsubscribe(this);
  LevelsPreviewWindow::OnPointerDragEvent.Unsubscribe(this);
  LevelsPreviewWindow::OnPointerUpEvent.Unsubscribe(this);
  WindowManager::Instance().Hide(WindowType::LevelsPreviewWindow);
  CurrencyItemsController::Instance().ShowCurrencies();
  cameraScroller->ScrollToCenter({this, &LevelPreviewScrollModeService::RestoreMenu});
}

void LevelPreviewScrollModeService::RestoreMenu() {
  for (const ParentSwitchInfo& info : parentSwitchInfos) info.transform->SetParent(info.oldParent.Get());
  // Drops only the templates. Previews that are spawned stay, and the next spawn looks its
  // template up again.
  for (const Ref<LevelPreviewContainer>& place : levelPreviews) place->Clean();
  OnScrollModeEnd.Raise();
}

void LevelPreviewScrollModeService::SpawnAllScrollPreviews() {
  // Places far from the camera keep their previews until a glide to the centre completes.
  for (const Ref<LevelPreviewContainer>& place : levelPreviews) place->Activate();
}

}  // namespace game
