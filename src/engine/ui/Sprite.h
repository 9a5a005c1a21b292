#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Reflected.h"

namespace engine {

class Mesh;
class Texture;
struct Picture;

/// A picture for the interface. Most are content/sprites/<name>.svg, with nine-slice borders from the
/// theme, and are rasterised on demand for the size they are shown at.
/// "portrait/<model>" and "bust/<model>" are pictures of a model. Loading needs no GL context.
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
  /// The longest side in pixels of the finest picture worth making of it, or 0 for no limit. A soft gradient
  /// shown larger is stretched from that picture, which looks the same.
  int Finest() const { return finest; }

  /// With its longer side that many pixels. A portrait needs a device. Not for a sprite that has a `Source`.
  Picture Rasterise(int pixels) const;
  /// What does the same on any thread, and needs nothing of the sprite: null for a portrait, which is drawn
  /// by the device.
  std::function<Picture(int pixels)> RasteriserAnywhere() const;
  const TextureSource& Source() const { return source; }

 private:
  Vec2 size;
  Vec4 border;
  int finest = 0;
  std::filesystem::path file;
  Ref<Mesh> model;
  bool isBust = false;
  TextureSource source;

  STEELHOLD_FIELDS(Sprite, Asset)
};

}  // namespace engine
