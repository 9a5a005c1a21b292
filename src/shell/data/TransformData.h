#pragma once

#include "foundation/Prelude.h"

namespace game {

/// A pose that was taken from an object or written in content, to be put on an object later.
struct TransformData {
  TransformData() = default;
  TransformData(const SceneObject& object, bool isLocal);

  /// Sets the pose first, and then the parent if `isNeedSetParent`.
  void ApplyData(SceneObject& object) const;

  Vec3 position = ZERO;
  Vec3 eulerAngles = ZERO;
  Vec3 scale = ONE;
  bool isNeedSetParent = false;
  Ref<SceneObject> parent;
  bool isLocal = false;

  STEELHOLD_RECORD(TransformData, position, eulerAngles, scale, isNeedSetParent, parent, isLocal)
};

}  // namespace game
