/*
 * Makes textures and render buffers when they are first asked for, and keeps them in mutable
 * fields so that const getters can do so. A resized render texture drops its buffer, and the next
 * call to Buffer makes another.
 */
#include "engine/render/Texture.h"

#include "engine/assets/Content.h"
#include "engine/core/Screen.h"

namespace engine {
namespace {

constexpr int SVG_SIZE = 512;

}  // namespace

STEELHOLD_REGISTER(Texture)

std::unique_ptr<Texture> Texture::LoadFromContent(std::string_view name) {
  // The svg wins where both files exist.
  for (const char* extension : {"svg", "png"}) {
    if (const auto file = Content::FindFile(fmt::format("{}/{}.{}", CONTENT_FOLDER, name, extension))) {
      return std::make_unique<Texture>([file] { return Picture::ReadFile(*file, SVG_SIZE); }, true);
    }
  }
  return nullptr;
}

const gl::Texture& Texture::OnDevice() const {
  if (texture) return texture;
  Picture picture{1, 1, {255, 255, 255, 255}};
  Guarded(Identity(), [&] { picture = makePicture(); });
  picture.FlipRows();
  texture = gl::Texture(picture, {.filter = gl::Filter::Mipmaps, .repeats = repeats});
  return texture;
}

const gl::Framebuffer& RenderTexture::Buffer() const {
  if (buffer) return buffer;
  const int longest = std::max({width, height, 1});
  // The longest side is cut to the screen's longest, in proportion: 4096 by 2048 on a 1920 by 1080
  // screen becomes 1920 by 960.
  const int kept = Clamp(std::max(Screen::Width(), Screen::Height()), 1, longest);
  buffer = gl::Framebuffer(
      std::max(width * kept / longest, 1), std::max(height * kept / longest, 1),
      isCloseUp ? gl::Framebuffer::Kind::ColorAndShallowDepth : gl::Framebuffer::Kind::ColorAndDepth);
  return buffer;
}

void RenderTexture::Resize(int newWidth, int newHeight) {
  if (newWidth == width && newHeight == height) return;
  width = newWidth, height = newHeight;
  Release();
}

}  // namespace engine
