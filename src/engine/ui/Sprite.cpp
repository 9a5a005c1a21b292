/*
 * Makes sprites of three kinds: a drawing file, a picture of a model, or a texture that is asked
 * for while drawing. Loading only finds the source and its native size, and pixels are made later
 * by Rasterise at the size that is asked for. The name's prefix decides between model and drawing.
 */
#include "engine/ui/Sprite.h"

#include "engine/assets/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/render/Mesh.h"
#include "engine/render/Portrait.h"

namespace engine {
namespace {

constexpr float PORTRAIT_SIZE = 256;

/// An attribute of the first element that has it, which is the root.
float ReadLength(std::string_view drawing, std::string_view attribute, const std::string& file) {
  // The leading space keeps `width` from matching inside `stroke-width`.
  const std::string opening = fmt::format(" {}=\"", attribute);
  if (const auto found = drawing.find(opening); found != std::string_view::npos) {
    const auto start = found + opening.size();
    const auto length = ParseFloat(drawing.substr(start, drawing.find('"', start) - start));
    if (length && *length > 0) return *length;
  }
  throw ContentError(fmt::format("{}:1: the drawing needs a {} in pixels", file, attribute));
}

}  // namespace

STEELHOLD_REGISTER(Sprite)

std::unique_ptr<Sprite> Sprite::LoadFromContent(std::string_view name) {
  auto sprite = std::make_unique<Sprite>();
  sprite->isBust = name.starts_with("bust/");
  if (sprite->isBust || name.starts_with("portrait/")) {
    // "bust/knight" and "portrait/knight" both load the mesh "knight"; only the framing differs.
    sprite->model = Content::LoadAsset<Mesh>(name.substr(name.find('/') + 1));
    sprite->size = Vec2(PORTRAIT_SIZE);
    return sprite->model ? std::move(sprite) : nullptr;
  }

  const std::string file = fmt::format("{}/{}.svg", CONTENT_FOLDER, name);
  const auto found = Content::FindFile(file);
  // A missing drawing gives null, but one without a usable width or height throws in ReadLength.
  if (!found) return nullptr;
  const std::string drawing = Content::ReadText(file);
  sprite->file = *found;
  sprite->size = {ReadLength(drawing, "width", file), ReadLength(drawing, "height", file)};
  if (const DataNode& border = Content::Data("theme.yaml")["nine_slice"][name]) {
    sprite->border = Content::Read<Vec4>(border);
  }
  if (const DataNode& finest = Content::Data("theme.yaml")["soft"][name]) {
    // At least 1, since 0 would mean no limit.
    sprite->finest = std::max(Content::Read<int>(finest), 1);
  }
  return sprite;
}

std::unique_ptr<Sprite> Sprite::FromTexture(Vec2 size, TextureSource source) {
  auto sprite = std::make_unique<Sprite>();
  sprite->size = size;
  sprite->source = std::move(source);
  return sprite;
}

Picture Sprite::Rasterise(int pixels) const {
  return model ? DrawPortrait(*model, pixels, isBust ? Framing::Bust : Framing::Whole)
               : Picture::ReadFile(file, pixels);
}

std::function<Picture(int)> Sprite::RasteriserAnywhere() const {
  if (model || source) return {};
  // The path is copied into the function, so it may outlive the sprite and run while the sprite is
  // in use elsewhere.
  return [file = file](int pixels) { return Picture::ReadFile(file, pixels); };
}

}  // namespace engine
