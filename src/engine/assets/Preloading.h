#pragma once

// For doing behind a loading screen what would else stall the frame that first needs it.

#include "engine/assets/Content.h"

namespace engine {

/// Loads every template below that folder of templates/. A wrong one is logged.
void PreloadTemplates(std::string_view folder);

/// All that `Content` has loaded or adopted so far, oldest first.
const std::vector<std::unique_ptr<Asset>>& AllLoadedAssets();

template <class T>
std::vector<T*> LoadedAssets() {
  std::vector<T*> found;
  for (const auto& asset : AllLoadedAssets()) {
    if (auto* fitting = dynamic_cast<T*>(asset.get())) found.push_back(fitting);
  }
  return found;
}

}  // namespace engine
