#pragma once

// Conversions to and from Bullet. Its algebra has no handedness, so components carry over as they are.

#include <LinearMath/btTransform.h>

#include "engine/core/Math.h"

namespace engine {

/// A position and a rotation, without scale.
struct Pose {
  Vec3 ToLocal(Vec3 point) const { return Inverse(rotation) * (point - position); }
  Pose ToLocal(const Pose& pose) const { return {ToLocal(pose.position), Inverse(rotation) * pose.rotation}; }
  bool IsNear(const Pose& other, float tolerance) const {
    const Quat turn = rotation - other.rotation;
    return SqrLength(position - other.position) + glm::dot(turn, turn) <= tolerance * tolerance;
  }

  Vec3 position;
  Quat rotation;
};

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btTransform ToBullet(const Pose& pose) {
  const Quat q = pose.rotation;
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}

inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Pose FromBullet(const btTransform& transform) {
  const btQuaternion q = transform.getRotation();
  return {FromBullet(transform.getOrigin()), Quat(q.w(), q.x(), q.y(), q.z())};
}

}  // namespace engine
