#pragma once

#include "foundation/Prelude.h"

namespace game {

class BaseWindow;
class CameraScroller;
class LevelPreviewContainer;
class LevelsPreviewInfo;

/// An object that hangs under another parent while the player looks through the levels.
struct ParentSwitchInfo {
  void Validate(Validator& validator) const;

  Ref<SceneObject> transform;
  Ref<SceneObject> oldParent;
  Ref<SceneObject> newParent;

  STEELHOLD_RECORD(ParentSwitchInfo, transform, oldParent, newParent)
};

/// Lays out a row with a place for each level's preview, centred on the level to be played, and runs the mode
/// in which the player drags the camera along it. Outside the mode only that level's preview exists. When the
/// row lacks it, the last place stands in.
class LevelPreviewScrollModeService : public Component {
 public:
  static inline GlobalEvent<> OnScrollModeStart;
  /// Once the camera is back at the current level.
  static inline GlobalEvent<> OnScrollModeEnd;

  /// From now on the window hides when the mode starts, and is shown again when it ends.
  static void StepAsideWhileScrolling(BaseWindow& window);

  void StartScrollMode();
  void EndScrollMode();
  /// A developer aid: the whole row at once.
  void SpawnAllScrollPreviews();

 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;

 private:
  /// How far beyond the view a preview's middle may be while a part of it shows, as a share of the view.
  static constexpr float DEFAULT_LEVEL_PREVIEW_SIZE = 0.6f;

  void BuildRow();
  void OnPointerDown(Vec2 position) { startPosition = position; }
  void OnPointerDrag(Vec2 position);
  void OnPointerUp();
  void RestoreMenu();

  Ref<SceneObject> spawnPoint;
  std::vector<ParentSwitchInfo> parentSwitchInfos;
  Ref<LevelPreviewContainer> levelPreviewContainerPrefab;
  Ref<CameraScroller> cameraScroller;
  /// Metres.
  float offsetBetweenElements = 0;
  Ref<LevelsPreviewInfo> levelsPreviewInfo;

  std::vector<Ref<LevelPreviewContainer>> levelPreviews;
  Vec2 startPosition;

  STEELHOLD_FIELDS(LevelPreviewScrollModeService, Component, spawnPoint, parentSwitchInfos,
                   levelPreviewContainerPrefab, cameraScroller, offsetBetweenElements, levelsPreviewInfo)
};

}  // namespace game
