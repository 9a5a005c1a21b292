/*
 * Spawns a preview on demand and destroys it again, keeping the template between spawns until
 * `Clean`.
 */
#include "menu/preview/LevelPreviewContainer.h"

#include "foundation/core/Extensions.h"
#include "foundation/core/PrefabLoader.h"
#include "menu/preview/LevelPreview.h"

namespace game {

STEELHOLD_REGISTER(LevelPreviewContainer)

void LevelPreviewContainer::Validate(Validator& validator) const {
  validator.Require(levelPreviewParent, "it needs a parent for its preview");
}

void LevelPreviewContainer::Activate() {
  // The scroller calls this again on each update while the place is in view, so an existing copy
  // must stay.
  if (levelPreview) return;
  SpawnLevelPreview();
  if (isLocked) levelPreview->SetLock(true);
}

void LevelPreviewContainer::Deactivate() {
  // The field is emptied, so that the next `Activate` spawns again.
  Extensions::DestroyGameObject(std::exchange(levelPreview, nullptr));
}

void LevelPreviewContainer::SpawnLevelPreview() {
  if (!levelPreviewPrefab)
    levelPreviewPrefab = PrefabLoader::LoadObject<LevelPreview>(levelPreviewPrefabPath);
  levelPreview = Instantiate(*levelPreviewPrefab,
                             {levelPreviewParent->Position(), FromEuler(Vec3(0)), levelPreviewParent.Get()});
}

}  // namespace game
