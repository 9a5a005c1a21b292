/*
 * Copies an object's pose, in local or world space, and writes it back in that same space. The
 * scale is local in both cases. The constructor records the parent but leaves `isNeedSetParent`
 * false, so reparenting has to be asked for.
 */
#include "shell/data/TransformData.h"

namespace game {

TransformData::TransformData(const SceneObject& object, bool isLocal)
    : position(isLocal ? object.LocalPosition() : object.Position()),
      eulerAngles(isLocal ? object.LocalEuler() : object.Euler()),
      scale(object.LocalScale()),
      parent(object.Parent()),
      isLocal(isLocal) {}

void TransformData::ApplyData(SceneObject& object) const {
  if (isLocal) {
    object.SetLocalPosition(position);
    object.SetLocalEuler(eulerAngles);
  } else {
    object.SetPosition(position);
    object.SetEuler(eulerAngles);
  }
  if (isNeedSetParent) object.SetParent(parent.Get());
  // Comes after the parent, so that the stored local scale is what remains.
  object.SetLocalScale(scale);
}

}  // namespace game
