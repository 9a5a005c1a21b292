#include "engine/ui/Atlas.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

namespace engine {
namespace {

constexpr int SIDE = 2048;

bool Overlap(const gl::PixelRect& a, const gl::PixelRect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

/// Reserves each size in turn and gives the places of those that fitted, having checked that each lies
/// on the page and over no other.
std::vector<gl::PixelRect> Pack(Atlas::Space& space, const std::vector<std::pair<int, int>>& sizes) {
  std::vector<gl::PixelRect> placed;
  for (const auto& [width, height] : sizes) {
    const auto area = space.Reserve(width, height);
    if (!area) continue;
    EXPECT_EQ(area->width, width);
    EXPECT_EQ(area->height, height);
    EXPECT_TRUE(area->x >= 0 && area->y >= 0 && area->x + width <= SIDE && area->y + height <= SIDE);
    for (const gl::PixelRect& other : placed) EXPECT_FALSE(Overlap(*area, other));
    placed.push_back(*area);
  }
  return placed;
}

TEST(AtlasTest, PicturesOfMixedSizesFillMostOfAPageAndNeverOverlap) {
  // Like an interface's: many letters and icons, some tall or wide bars, and a few pictures the size of the
  // screen.
  std::mt19937 random(7);
  std::vector<std::pair<int, int>> sizes{{1024, 1024}, {815, 646}, {258, 1024}};
  for (int i = 0; i < 3000; i++) {
    const int kind = std::uniform_int_distribution(0, 9)(random);
    const int size = std::uniform_int_distribution(kind < 6 ? 20 : 60, kind < 6 ? 90 : 260)(random);
    sizes.emplace_back(kind == 9 ? size / 3 : size, kind == 8 ? size / 3 : size);
  }
  Atlas::Space space(SIDE);
  const std::vector<gl::PixelRect> placed = Pack(space, sizes);

  EXPECT_LT(placed.size(), sizes.size()) << "the page should have filled up";
  std::int64_t used = 0;
  for (const gl::PixelRect& area : placed) used += std::int64_t{area.width} * area.height;
  EXPECT_GT(static_cast<double>(used) / (SIDE * SIDE), 0.9);
  EXPECT_FALSE(space.Reserve(SIDE + 1, 1));
}

TEST(AtlasTest, FourOfTheLargestPicturesShareAPageWithItsPlainWhite) {
  Atlas::Space space(SIDE);
  const int largest = Atlas::LARGEST_PICTURE + 2;
  EXPECT_EQ(
      Pack(space, {{4, 4}, {largest, largest}, {largest, largest}, {largest, largest}, {largest, largest}})
          .size(),
      5u);
}

}  // namespace
}  // namespace engine
