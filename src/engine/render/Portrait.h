#pragma once

#include <string_view>

#include "engine/render/Picture.h"

namespace engine {

class Mesh;

/// How much of a model its portrait shows.
enum class Framing { Whole, Bust };

/// Draws a model from three quarters on a clear ground, `size` pixels square, as the picture of a sprite.
/// Needs a device. The bound framebuffer stays, but the program, textures and state do not.
Picture DrawPortrait(const Mesh& model, int size, Framing framing = Framing::Whole);

}  // namespace engine
