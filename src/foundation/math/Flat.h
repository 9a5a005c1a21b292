#pragma once

#include "foundation/Prelude.h"

namespace game {

/// The vector's shadow on the ground.
constexpr Vec3 Flat(Vec3 vector) { return {vector.x, 0, vector.z}; }

}  // namespace game
