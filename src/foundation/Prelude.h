#pragma once

// Every header of the game starts from this one. The game speaks the engine's vocabulary (`Vec3`, `Ref`,
// `Component`, `Tween`) on nearly every line, so it does so without the prefix.

#include "engine/Engine.h"

namespace game {
using namespace engine;  // NOLINT(google-build-using-namespace)
}
