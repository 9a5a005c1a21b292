#include "engine/render/gl/Device.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/render/gl/OffscreenContext.h"
#include "engine/render/gl/Texture.h"
#include "support/Heap.h"

namespace engine::gl {
namespace {

TEST(DeviceTest, SettlingHandsBackABufferThatWasDrawnIntoAndLetGo) {
  const OffscreenContext context;
  Device& device = Device::Current();
  device.Settle();
  const std::size_t before = HeapBytesInUse();
  {
    const KeepTarget keep;
    const Framebuffer buffer(1024, 1024, Framebuffer::Kind::ColorAndDepth);
    buffer.Bind();
    device.Clear(WHITE);
    device.Finish();
  }
  device.Settle();
  // The buffer's colour and depth are 8 MB.
  EXPECT_LT(HeapBytesInUse(), before + (1 << 20));
}

TEST(DeviceTest, AShallowDepthHoldsHalfTheMemoryOfTheUsualOne) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "The sanitizer's own allocator keeps no count that mallinfo2 can read.";
#endif
  const OffscreenContext context;
  Device& device = Device::Current();
  const auto heldWhileDrawn = [&](Framebuffer::Kind kind) {
    device.Settle();
    const std::size_t before = HeapBytesInUse();
    const KeepTarget keep;
    const Framebuffer buffer(1024, 1024, kind);
    buffer.Bind();
    device.Clear(WHITE);
    device.Finish();
    return static_cast<double>(HeapBytesInUse() - before) / (1 << 20);
  };
  const double deep = heldWhileDrawn(Framebuffer::Kind::ColorAndDepth);
  const double shallow = heldWhileDrawn(Framebuffer::Kind::ColorAndShallowDepth);
  // Colour and depth of 4 MB each, and of 4 and 2 MB.
  EXPECT_GT(deep, 7.5);
  EXPECT_LT(shallow, deep - 1.5);
}

TEST(DeviceTest, AKeptTargetIsBoundAgainAlsoWhenAnotherWasLetGoOfMeanwhile) {
  const OffscreenContext context;
  Device& device = Device::Current();
  constexpr Color GREEN{0, 1, 0, 1}, BLUE{0, 0, 1, 1};
  const Framebuffer outer(4, 4, Framebuffer::Kind::Color), inner(4, 4, Framebuffer::Kind::Color),
      copy(4, 4, Framebuffer::Kind::Color);
  outer.Bind();
  {
    const KeepTarget keep;
    inner.Bind();
    device.Clear(GREEN);
    inner.CopyTo(copy);
    {
      const KeepTarget nested;
      const Framebuffer passing(2, 2, Framebuffer::Kind::Color);
      passing.Bind();
      device.Clear(BLACK);
    }
    device.Clear(BLUE);
  }
  device.Clear(WHITE);

  EXPECT_EQ(outer.Read().At(3, 3), WHITE);
  EXPECT_EQ(inner.Read().At(3, 3), BLUE);
  EXPECT_EQ(copy.Read().At(3, 3), GREEN);
}

// While the last frame waits to be shown, a texture that asks for it is filled after the show, or when it is
// used before: by then it holds what it was given, in the order it was given it.
TEST(DeviceTest, UpdatesKeptForTheShowAreMadeBeforeTheTextureIsUsed) {
  const OffscreenContext context;
  Device& device = Device::Current();
  const TextureOptions later{.isUpdatedAfterTheShow = true};
  const auto pixels = [](std::uint8_t red) { return std::vector<std::uint8_t>{red, 0, 0, 255}; };
  const auto redOf = [](const Texture& texture) { return texture.Read({0, 0, 1, 1}).pixels[0]; };
  int shows = 0;

  Texture used(1, 1, pixels(10).data(), later), copy(1, 1, pixels(0).data(), later);
  device.ShowBeforeScreenIsDrawn([&] { shows++; });
  used.Update({0, 0, 1, 1}, pixels(20).data());
  used.Update({0, 0, 1, 1}, pixels(30).data());
  copy.Copy(used, std::array{Texture::Copied{{0, 0, 1, 1}}});
  EXPECT_EQ(redOf(copy), 30);
  EXPECT_EQ(shows, 0);

  used.Update({0, 0, 1, 1}, pixels(70).data());
  device.ShowNow();
  EXPECT_EQ(shows, 1);
  EXPECT_EQ(redOf(used), 70);
}

TEST(DeviceTest, AnUpdateKeptForTheShowTakesOverThePixelsHandedToItAndOnlyThen) {
  const OffscreenContext context;
  Device& device = Device::Current();
  Texture texture(1, 1, std::array<std::uint8_t, 4>{}.data(), {.isUpdatedAfterTheShow = true});
  const auto redOf = [&] { return texture.Read({0, 0, 1, 1}).pixels[0]; };

  std::vector<std::uint8_t> now{40, 0, 0, 255};
  texture.Update({0, 0, 1, 1}, std::move(now));
  EXPECT_EQ(redOf(), 40);

  device.ShowBeforeScreenIsDrawn([] {});
  std::vector<std::uint8_t> later{90, 0, 0, 255};
  texture.Update({0, 0, 1, 1}, std::move(later));
  // Held as it was handed over, not as a second copy.
  EXPECT_TRUE(later.empty());  // NOLINT(bugprone-use-after-move): what it takes over is the point
  device.ShowNow();
  EXPECT_EQ(redOf(), 90);
}

}  // namespace
}  // namespace engine::gl
