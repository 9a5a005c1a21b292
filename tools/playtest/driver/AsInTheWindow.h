#pragma once

#include "engine/host/Host.h"
#include "engine/render/Drawing.h"
#include "playtest/driver/Driver.h"

namespace playtest {

/// Has the game draw every frame as the window draws it for a player with no graphics card: without smoothed
/// edges, with the allocator set up as the window sets it, and each frame run as the window runs it, drawn to
/// its last pixel before the next one draws. A software rasteriser left to run ahead would hold several
/// frames' worth of triangles at once, which no player's game does.
inline void DrawAsInTheWindow(Driver& game) {
  engine::KeepHeapLean();
  game.SetPreparation("as in the window", [](Driver&) { engine::Drawing::SetMultisampling(false); });
  game.SetDrawing(true);
  game.SetShownAsInTheWindow(true);
}

}  // namespace playtest
