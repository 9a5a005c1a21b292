#pragma once

#include <chrono>
#include <deque>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/render/gl/Texture.h"

namespace engine {

class Sprite;
struct GlyphKey;

/// Sprites and glyphs, rasterised on first use for the size they are shown at and packed into shared
/// textures. Sizes come in steps, so that a growing thing is not rasterised every frame. Once a frame has
/// spent its allowance, a picture of another size stands in until a later frame. It needs a device.
class Atlas {
 public:
  using Duration = std::chrono::steady_clock::duration;

  /// The longest side of a sprite's picture, in pixels. Four of them, with their rims and the page's plain
  /// white, share a page.
  static constexpr int LARGEST_PICTURE = 1016;

  struct Entry {
    const gl::Texture* texture = nullptr;
    /// `min` is the picture's lower left corner.
    Rect uv;
    /// For a glyph, where its picture lies about the pen, in ems.
    Rect bounds;
  };

  // What these two give holds until the next call.

  /// `pixels` is the length of its longer side on the screen.
  const Entry& Find(const Sprite& sprite, float pixels, bool isGrey);
  /// `pixels` is its em on the screen. A blank glyph has no texture.
  const Entry& Find(const GlyphKey& glyph, float pixels);
  /// Makes a picture of it that will stand in for the others until they are made, if it has none. This one
  /// is no finer than `pixels`.
  void AddStandIn(const Sprite& sprite, float pixels);
  /// Plain white, on the page in use so that it does not break a batch.
  Entry Solid(const gl::Texture* pageInUse);

  /// How long it may spend on further sizes of pictures that it has, from now on. At first there is no limit.
  void SetAllowance(Duration time) { allowance = time; }
  /// Starts afresh when it has grown large or its device has gone. Call it between frames.
  void Tidy();

  /// Where pictures go on a square page. Each goes as low as it fits, so that pictures of any height fill
  /// the page without shelves of wasted space.
  class Space {
   public:
    explicit Space(int side) : side(side), skyline{{0, 0, side}} {}
    /// Nothing when it does not fit.
    std::optional<gl::PixelRect> Reserve(int width, int height);

   private:
    /// A stretch of the page's width that is filled up to `y`.
    struct Stretch {
      int x, y, width;
    };
    int side;
    std::vector<Stretch> skyline;
  };

 private:
  struct Page {
    gl::Texture texture;
    Space space;
    /// Letters are white, so their pages keep one channel, a quarter of the memory.
    bool isLetters;
  };

  struct Sized {
    int step;
    Entry entry;
  };
  /// The pictures of one sprite or glyph.
  using Sizes = std::vector<Sized>;

  const Entry& FindStep(const Sprite& sprite, int step, bool isGrey);
  template <class Rasterise>
  const Entry& FindOrAdd(Sizes& sizes, int step, const Rasterise& rasterise);
  Entry Add(const Picture& picture, bool isLetters);
  Page& AddPage(bool isLetters);

  std::deque<Page> pages;
  std::unordered_map<std::uint64_t, Sizes> sprites, glyphs;
  Duration allowance = Duration::max();
};

}  // namespace engine
