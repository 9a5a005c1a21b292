#pragma once

// The engine's core: what nearly every file of the game needs. Physics, drawing, the interface and the
// other modules have headers of their own.

#include "engine/assets/Content.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/scene/Action.h"
#include "engine/scene/Application.h"
#include "engine/scene/Component.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
