#include "engine/render/gl/Device.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include "engine/render/gl/OffscreenContext.h"
#include "engine/render/gl/Texture.h"

namespace engine::gl {
namespace {

std::size_t BytesInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

TEST(DeviceTest, SettlingHandsBackABufferThatWasDrawnIntoAndLetGo) {
  const OffscreenContext context;
  Device& device = Device::Current();
  device.Settle();
  const std::size_t before = BytesInUse();
  {
    const KeepTarget keep;
    const Framebuffer buffer(1024, 1024, Framebuffer::Kind::ColorAndDepth);
    buffer.Bind();
    device.Clear(WHITE);
    device.Finish();
  }
  device.Settle();
  // The buffer's colour and depth are 8 MB.
  EXPECT_LT(BytesInUse(), before + (1 << 20));
}

}  // namespace
}  // namespace engine::gl
