#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>

#include "engine/render/gl/Device.h"

namespace engine::gl {

/// A colour as vertices carry it.
using ColorBytes = std::array<std::uint8_t, 4>;
inline ColorBytes ToBytes(Color color) {
  const auto toByte = [](float value) {
    return static_cast<std::uint8_t>(value > 0 ? std::min(value, 1.0f) * 255 + 0.5f : 0);
  };
  return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

/// One input of a vertex shader. Its `layout(location)` is its place in the list.
struct Attribute {
  /// A `UnitByte` reads as 0..1, and a `Byte` as 0..255.
  enum class Type { Float, UnitByte, Byte };

  int components;
  Type type;
  std::size_t offset;
};

/// Indexed triangles on the device. A default one is empty and tests false.
class Geometry {
 public:
  Geometry() = default;
  Geometry(std::size_t vertexSize, std::initializer_list<Attribute> attributes);

  explicit operator bool() const { return static_cast<bool>(layout); }

  /// Replaces everything, and may be called each frame: `Upload(std::as_bytes(std::span(vertices)),
  /// indices)`.
  void Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);
  /// With the program, textures and state that are set.
  void Draw(int firstIndex, int indexCount, int instances = 1) const;

 private:
  Handle layout, vertexBuffer, indexBuffer;
};

}  // namespace engine::gl
