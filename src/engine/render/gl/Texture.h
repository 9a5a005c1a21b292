#pragma once

#include <span>

#include "engine/render/gl/Device.h"

namespace engine::gl {

enum class Format { Rgba8, R8, RgbaFloat, ShadowDepth };
enum class Filter { Nearest, Linear, Mipmaps };

struct TextureOptions {
  Format format = Format::Rgba8;
  Filter filter = Filter::Linear;
  bool repeats = false;
  /// For one channel: it is read into all four, as a coverage of white with its alpha already applied.
  bool isCoverage = false;
  /// Updates made while the last frame waits to be shown wait too, until the show or until the texture is
  /// next drawn with, copied or read. A software driver would else have each update wait until it has drawn
  /// the last frame, if that frame drew with the texture.
  bool isUpdatedAfterTheShow = false;
};

/// Pixels on the device. The first row given is at v = 0. A default one is empty and tests false, so keep one
/// as a member and fill it when it is first drawn.
class Texture {
 public:
  Texture() = default;
  /// `pixels` are tightly packed, or null to leave them unset.
  Texture(int width, int height, const void* pixels, TextureOptions options = {});
  explicit Texture(const Picture& picture, TextureOptions options = {})
      : Texture(picture.width, picture.height, picture.pixels.data(), options) {}

  explicit operator bool() const { return static_cast<bool>(handle); }
  int Width() const { return width; }
  int Height() const { return height; }

  void Update(PixelRect area, const void* pixels);
  /// The same, but an update kept for the show takes these pixels over rather than a copy of them: a large
  /// picture for the atlas is then held once, not twice, until the show.
  void Update(PixelRect area, std::vector<std::uint8_t>&& pixels);
  /// A part of another texture, and where its lower left corner goes.
  struct Copied {
    PixelRect from;
    int x = 0, y = 0;
  };
  /// From another texture of the same format.
  void Copy(const Texture& source, std::span<const Copied> parts);
  /// In four channels, its rows in the order that `Update` takes them. One channel reads as red.
  Picture Read(PixelRect area) const;
  void Bind(int unit = 0) const;

 private:
  friend class Framebuffer;

  /// Writes the pixels now.
  void Fill(PixelRect area, const void* pixels);

  Handle handle;
  int width = 0, height = 0;
  TextureOptions options;
};

/// Something to draw into. Making one throws a `GraphicsError` when the device refuses it.
class Framebuffer {
 public:
  /// `Coverage` keeps one channel, written from red and read as white with that alpha. `ColorAndShallowDepth`
  /// keeps its depth in 16 bits, half the memory of `ColorAndDepth`, which is fine enough for a close-up a
  /// few metres deep.
  enum class Kind { Color, Coverage, ColorAndDepth, ShadowMap, ColorAndShallowDepth };

  Framebuffer() = default;
  /// One with several samples has no texture: copy it to one of its size first.
  Framebuffer(int width, int height, Kind kind, int samples = 1);

  explicit operator bool() const { return static_cast<bool>(handle); }
  bool HasSize(int wantedWidth, int wantedHeight) const {
    return width == wantedWidth && height == wantedHeight;
  }
  int Width() const { return width; }
  int Height() const { return height; }
  /// What was drawn, with the bottom row at v = 0.
  const Texture& Contents() const { return texture; }

  /// Later draws go here and cover all of it.
  void Bind() const;
  void CopyTo(const Framebuffer& target) const;
  /// Into one of the same size and kind.
  void CopyDepthTo(const Framebuffer& target) const;
  Picture Read() const;

 private:
  friend class Device;

  Handle handle, colorBuffer, depthBuffer;
  Texture texture;
  int width = 0, height = 0;
};

/// Binds again, when it goes, the framebuffer that was bound when it was made, with its viewport. It asks the
/// driver nothing, unless a framebuffer was let go of meanwhile.
class KeepTarget {
 public:
  KeepTarget();
  ~KeepTarget();
  KeepTarget(const KeepTarget&) = delete;
  KeepTarget& operator=(const KeepTarget&) = delete;

 private:
  unsigned framebuffer = 0;
  PixelRect viewport;
  std::uint64_t framebuffersDeleted = 0;
};

}  // namespace engine::gl
