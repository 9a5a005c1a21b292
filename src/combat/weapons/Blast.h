#pragma once

#include "foundation/Prelude.h"

namespace game {

class BaseUnit;

/// One explosion: it hits and then pushes whatever takes bullets within its radius, once for each collider.
/// Only the nearest `EXPLODE_HIT_COLLIDERS_COUNT` colliders count, so that it allocates nothing.
struct Blast {
  static constexpr int EXPLODE_HIT_COLLIDERS_COUNT = 20;

  /// `damageCurve` gives the share of the damage, by distance over radius.
  void Deal(float damage, const Curve& damageCurve, BaseUnit* owner = nullptr, bool isCritical = false) const;

  Vec3 centre;
  float radius = 0;
  float force = 0;
  LayerMask mask;
};

}  // namespace game
