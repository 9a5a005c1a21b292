#pragma once

#include "engine/scene/Application.h"

namespace game {

/// What the game does as it starts. The player's program, the tools and the tests all use these hooks.
engine::StartupHooks Startup();

}  // namespace game
