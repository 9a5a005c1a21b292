#pragma once

#include "menu/preview/CameraScroller.h"

namespace game {

class LevelPreview;

/// One level's place in the menu's row. It holds a copy of that level's preview only while it is activated,
/// and throws then if its path names no preview.
class LevelPreviewContainer : public Component, public ICameraScrollableElement {
 public:
  void SetLevelPreviewPrefabPath(std::string path) { levelPreviewPrefabPath = std::move(path); }
  /// For the previews that it spawns from now on.
  void SetLock(bool isLock) { isLocked = isLock; }
  /// Forgets the template that it has looked up.
  void Clean() { levelPreviewPrefab = nullptr; }

  SceneObject& Place() const override { return Object(); }
  void Activate() override;
  void Deactivate() override;
  void SpawnLevelPreview();

 protected:
  void Validate(Validator& validator) const override;

 private:
  Ref<SceneObject> levelPreviewParent;

  std::string levelPreviewPrefabPath;
  Ref<LevelPreview> levelPreviewPrefab;
  Ref<LevelPreview> levelPreview;
  bool isLocked = false;

  STEELHOLD_FIELDS(LevelPreviewContainer, Component, levelPreviewParent)
};

}  // namespace game
