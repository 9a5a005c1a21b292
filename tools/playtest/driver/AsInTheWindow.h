#pragma once

#include "engine/host/Host.h"
#include "engine/render/Drawing.h"
#include "engine/render/gl/Device.h"
#include "playtest/driver/Driver.h"

namespace playtest {

/// Has the game draw every frame as the window draws it for a player with no graphics card: without smoothed
/// edges, with the allocator set up as the window sets it, and each frame drawn to its last pixel before the
/// next begins, as showing it in the window waits for that. A software rasteriser left to run ahead would
/// hold several frames' worth of triangles at once, which no player's game does.
inline void DrawAsInTheWindow(Driver& game) {
  engine::KeepHeapLean();
  game.SetPreparation("as in the window", [](Driver&) { engine::Drawing::SetMultisampling(false); });
  game.SetWatch("shown as in the window", [](Driver&) {
    if (engine::gl::Device::Exists()) engine::gl::Device::Current().Finish();
  });
  game.SetDrawing(true);
}

}  // namespace playtest
