#include "engine/render/Texture.h"

#include "engine/assets/Content.h"
#include "engine/core/Screen.h"
#include "engine/render/Mesh.h"
#include "engine/render/Portrait.h"

namespace engine {
namespace {

constexpr int TEXTURE_SIZE = 512, SPRITE_SIZE = 256, PORTRAIT_SIZE = 384;

std::function<Picture()> FromFile(std::string_view stem, int svgSize) {
  for (const char* extension : {"svg", "png"}) {
    if (const auto file = Content::FindFile(fmt::format("{}.{}", stem, extension))) {
      return [file, svgSize] { return Picture::ReadFile(*file, svgSize); };
    }
  }
  return nullptr;
}

std::function<Picture()> FromModel(std::string_view name, Framing framing) {
  const Ref<Mesh> model = Content::LoadAsset<Mesh>(name.substr(name.find('/') + 1));
  if (!model) return nullptr;
  return [model, framing] { return DrawPortrait(*model, PORTRAIT_SIZE, framing); };
}

}  // namespace

STEELHOLD_REGISTER(Texture)

std::unique_ptr<Texture> Texture::LoadFromContent(std::string_view name) {
  auto texture = std::make_unique<Texture>();
  if (name.starts_with("portrait/")) {
    texture->makePicture = FromModel(name, Framing::Whole);
  } else if (name.starts_with("bust/")) {
    texture->makePicture = FromModel(name, Framing::Bust);
  } else if (name.starts_with("sprites/")) {
    texture->makePicture = FromFile(name, SPRITE_SIZE);
  } else {
    texture->makePicture = FromFile(fmt::format("{}/{}", CONTENT_FOLDER, name), TEXTURE_SIZE);
    texture->repeats = true;
  }
  return texture->makePicture ? std::move(texture) : nullptr;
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
  const int kept = Clamp(std::max(Screen::Width(), Screen::Height()), 1, longest);
  buffer = gl::Framebuffer(std::max(width * kept / longest, 1), std::max(height * kept / longest, 1),
                           gl::Framebuffer::Kind::ColorAndDepth);
  return buffer;
}

}  // namespace engine
