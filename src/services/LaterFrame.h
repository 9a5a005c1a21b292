#pragma once

#include "engine/core/Event.h"

namespace services {

/// Calls back as the next frame begins. Unlike a delayed tween, which the game kills when a level starts,
/// it is dropped only with its owner: a service's answer must not get lost.
void OnLaterFrame(engine::Callback<> callback);

}  // namespace services
