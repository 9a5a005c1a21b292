#pragma once

#include <functional>

#include "engine/render/gl/Texture.h"
#include "engine/scene/Reflected.h"

namespace engine {

/// A picture for materials, made when it is first drawn. Content names the repeating picture
/// content/textures/<name>.svg or .png. One that cannot be made is logged and shows white.
class Texture : public Asset {
 public:
  static constexpr std::string_view CONTENT_FOLDER = "textures";
  static std::unique_ptr<Texture> LoadFromContent(std::string_view name);

  Texture() = default;
  Texture(std::function<Picture()> makePicture, bool repeats)
      : makePicture(std::move(makePicture)), repeats(repeats) {}

  /// Needs a device. The bottom of the picture is at v = 0.
  virtual const gl::Texture& OnDevice() const;

 private:
  std::function<Picture()> makePicture;
  bool repeats = false;
  mutable gl::Texture texture;

  STEELHOLD_FIELDS(Texture, Asset)
};

/// What a camera draws into instead of the screen, with alpha. Whoever makes it owns it. It takes no memory
/// until it is drawn.
class RenderTexture : public Texture {
 public:
  /// One drawn once, for a picture that may never be looked at closely, can do without smoothed edges:
  /// at the screen's size those cost a buffer four times its own while it is drawn, kept afterwards. One that
  /// films a close-up a few metres deep can keep a shallow depth, which costs half as much.
  RenderTexture(int width, int height, bool isSmoothed = true, bool isCloseUp = false)
      : width(width), height(height), isSmoothed(isSmoothed), isCloseUp(isCloseUp) {}

  int Width() const { return width; }
  int Height() const { return height; }
  /// Its pixels go if the size changes.
  void Resize(int newWidth, int newHeight);
  bool IsSmoothed() const { return isSmoothed; }

  const gl::Texture& OnDevice() const override { return Buffer().Contents(); }
  /// Needs a device. It may be smaller than asked for, as a texture finer than the screen shows no more.
  const gl::Framebuffer& Buffer() const;
  /// Lets its pixels go. The next draw into it makes them again.
  void Release() { buffer = {}; }
  bool HoldsPixels() const { return static_cast<bool>(buffer); }

 private:
  int width, height;
  bool isSmoothed, isCloseUp;
  mutable gl::Framebuffer buffer;
};

}  // namespace engine
