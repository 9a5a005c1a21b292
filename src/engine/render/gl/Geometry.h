#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <span>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "engine/core/Math.h"
#include "engine/render/gl/Device.h"

namespace engine::gl {

/// A colour as vertices carry it.
using ColorBytes = std::array<std::uint8_t, 4>;
/// Each channel above 0 becomes min(value, 1) * 255 + 0.5 cut to a whole number, and any other, not a number
/// too, 0. The four are worked out side by side, each by the same operations as one alone: particles take
/// this for every shade of every layer, and one channel at a time cost 0.09 M instructions more of a battle
/// frame at 200 enemies (of 14.6 M).
inline ColorBytes ToBytes(Color color) {
  using Lanes = FloatLanes;
  using Wholes = std::int32_t __attribute__((vector_size(16)));
  const Lanes value{color.r, color.g, color.b, color.a};
  const Lanes one{1, 1, 1, 1};
  const Lanes scaled = (one < value ? one : value) * 255 + 0.5f;
  const Wholes whole = __builtin_convertvector(value > 0 ? scaled : Lanes{}, Wholes);
  ColorBytes result;
#ifdef __SSE2__
  // Each lane holds 0 to 255 already, which packing narrows as it is.
  const __m128i words = _mm_packs_epi32(reinterpret_cast<__m128i>(whole), __m128i{});
  const int packed = _mm_cvtsi128_si32(_mm_packus_epi16(words, __m128i{}));
  std::memcpy(result.data(), &packed, sizeof packed);
#else
  for (std::size_t i = 0; i < result.size(); i++) result[i] = static_cast<std::uint8_t>(whole[i]);
#endif
  return result;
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

/// Geometry that is replaced each frame, such as what is drawn as loose triangles. It has two sets of
/// buffers and fills them in turn: before a software driver overwrites a buffer it waits until it has drawn
/// all that reads it, which for a frame's geometry is the last frame, still being drawn. At level 7's busiest
/// moment that wait held up the shadows of the next frame.
class StreamedGeometry {
 public:
  StreamedGeometry() = default;
  /// Makes both sets with `make`.
  template <typename Make>
  explicit StreamedGeometry(Make make) : sets{make(), make()} {}

  explicit operator bool() const { return static_cast<bool>(sets[0]); }

  /// Into the set that the last draws did not read.
  void Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) {
    turn ^= 1;
    sets[turn].Upload(vertices, indices);
  }
  /// From what was uploaded last.
  void Draw(int firstIndex, int indexCount, int instances = 1) const {
    sets[turn].Draw(firstIndex, indexCount, instances);
  }

 private:
  std::array<Geometry, 2> sets;
  int turn = 0;
};

}  // namespace engine::gl
