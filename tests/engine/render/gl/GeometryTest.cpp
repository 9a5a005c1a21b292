#include "engine/render/gl/Geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace engine::gl {
namespace {

/// A channel as it was worked out one at a time.
std::uint8_t ByteAlone(float value) {
  return static_cast<std::uint8_t>(value > 0 ? std::min(value, 1.0f) * 255 + 0.5f : 0);
}

TEST(GeometryTest, ColourBytesWorkedOutSideBySideAreThoseOfEachChannelAlone) {
  constexpr float INF = std::numeric_limits<float>::infinity();
  std::vector<float> values{0.0f,
                            -0.0f,
                            -1,
                            1,
                            2,
                            INF,
                            -INF,
                            std::numeric_limits<float>::quiet_NaN(),
                            std::numeric_limits<float>::denorm_min(),
                            std::nextafter(1.0f, 2.0f),
                            std::nextafter(1.0f, 0.0f)};
  // Every value that rounds to a byte's edge, and a step either side of it.
  for (int byte = 0; byte <= 255; byte++) {
    const float edge = (static_cast<float>(byte) + 0.5f) / 255;
    values.insert(values.end(), {edge, std::nextafter(edge, 0.0f), std::nextafter(edge, 1.0f)});
  }
  for (int i = -200; i <= 1200; i++) values.push_back(static_cast<float>(i) / 1000);

  // Each value in each channel, beside others in the channels around it.
  for (std::size_t i = 0; i < values.size(); i++) {
    const Color color{values[i], values[(i + 7) % values.size()], values[(i + 101) % values.size()],
                      values[(i + 503) % values.size()]};
    const ColorBytes expected{ByteAlone(color.r), ByteAlone(color.g), ByteAlone(color.b), ByteAlone(color.a)};
    ASSERT_EQ(ToBytes(color), expected) << color.r << " " << color.g << " " << color.b << " " << color.a;
  }
}

}  // namespace
}  // namespace engine::gl
