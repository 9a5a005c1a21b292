#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Reflected.h"

namespace engine {

class Texture;

/// A picture for the interface. Most are content/sprites/<name>.svg, with nine-slice borders from the
/// theme, and are rasterised on demand for the size they are shown at. Nothing here needs a GL context.
class Sprite : public Asset {
 public:
  static constexpr std::string_view CONTENT_FOLDER = "sprites";
  static std::unique_ptr<Sprite> LoadFromContent(std::string_view name);

  /// Asked while drawing, for a texture with premultiplied alpha. Null draws nothing.
  using TextureSource = std::function<const Texture*()>;
  /// A sprite that shows a texture. Give it to `Content::Adopt`, or keep it for as long as it is shown.
  static std::unique_ptr<Sprite> FromTexture(Vec2 size, TextureSource source);

  /// Its native size in canvas units.
  Vec2 Size() const { return size; }
  /// Left, top, right, bottom; zero unless it is nine-sliced.
  Vec4 Border() const { return border; }
  bool IsSliced() const { return border != Vec4(0); }

  const std::string& Drawing() const { return drawing; }
  const TextureSource& Source() const { return source; }

 private:
  Vec2 size;
  Vec4 border;
  std::string drawing;
  TextureSource source;

  STEELHOLD_FIELDS(Sprite, Asset)
};

}  // namespace engine
