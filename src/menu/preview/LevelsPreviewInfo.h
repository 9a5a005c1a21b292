#pragma once

#include "foundation/Prelude.h"

namespace game {

/// One preview template, and the levels that it stands for. All are paths of templates.
struct LevelPreviewInfo {
  std::string levelPreviewPath;
  std::vector<std::string> levels;

  STEELHOLD_RECORD(LevelPreviewInfo, levelPreviewPath, levels)
};

/// Which island the menu shows for each level: content/settings/LevelsPreviewInfo.yaml.
class LevelsPreviewInfo : public Asset {
 public:
  /// The default preview for a level that no entry lists.
  const std::string& GetLevelPreview(std::string_view levelPath) const;

 protected:
  void Validate(Validator& validator) const override;

 private:
  std::vector<LevelPreviewInfo> levelPreviewInfos;
  std::string defaultPreviewPath;

  STEELHOLD_FIELDS(LevelsPreviewInfo, Asset, levelPreviewInfos, defaultPreviewPath)
};

}  // namespace game
