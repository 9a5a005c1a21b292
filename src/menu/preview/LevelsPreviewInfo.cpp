/*
 * Maps a level's path to the path of its preview by a linear search through configured entries,
 * with a default behind them.
 */
#include "menu/preview/LevelsPreviewInfo.h"

#include "foundation/core/PrefabLoader.h"

namespace game {

STEELHOLD_REGISTER(LevelsPreviewInfo)

const std::string& LevelsPreviewInfo::GetLevelPreview(std::string_view levelPath) const {
  for (const LevelPreviewInfo& info : levelPreviewInfos) {
    // The first entry that lists the level wins. One without a preview path is passed over, so a
    // later entry or the default can answer.
    if (!info.levelPreviewPath.empty() && std::ranges::find(info.levels, levelPath) != info.levels.end())
      return info.levelPreviewPath;
  }
  return defaultPreviewPath;
}

void LevelsPreviewInfo::Validate(Validator& validator) const {
  const auto requirePreview = [&](const std::string& path) {
    validator.Require(PrefabLoader::Exists(path), fmt::format("there is no preview '{}'", path));
  };
  requirePreview(defaultPreviewPath);
  for (const LevelPreviewInfo& info : levelPreviewInfos) requirePreview(info.levelPreviewPath);
}

}  // namespace game
