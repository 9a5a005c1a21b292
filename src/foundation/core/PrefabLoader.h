#pragma once

#include "foundation/Prelude.h"

namespace game {

/// Loads templates by the paths that settings and the remote configuration hold.
class PrefabLoader {
 public:
  /// The template's root, or the `T` on it; null when there is none. The path is relative to
  /// content/templates/, and may be wrapped in "Assets/Resources/" and ".prefab".
  template <class T = SceneObject>
  static T* LoadObject(std::string path) {
    return Content::LoadTemplate<T>(Unwrap(std::move(path)));
  }
  /// Without loading it.
  static bool Exists(std::string path) {
    return Content::FindFile("templates/" + Unwrap(std::move(path)) + ".yaml").has_value();
  }

 private:
  static std::string Unwrap(std::string path) {
    return ReplaceAll(ReplaceAll(std::move(path), "Assets/Resources/", ""), ".prefab", "");
  }
};

}  // namespace game
