#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/render/gl/Texture.h"

namespace engine {

class Sprite;
struct GlyphKey;

/// What one that paints a picture keeps of where the atlas found it, so that finding it again costs no
/// look-up. The atlas checks it before use: it holds only for the same picture at the same size, until the
/// atlas makes or lets go of any picture.
class KeptPicture {
  friend class Atlas;
  /// `version` is of the atlas as it was, and no other atlas has it.
  std::uint64_t version = 0, key = 0;
  int step = 0;
  bool isGlyph = false;
  void *sizes = nullptr, *sized = nullptr;
  /// Of the sprite it last asked for, whatever it was given: which, at what size and in which frame, so that
  /// the atlas can tell a picture that is moving from one that holds still.
  std::uint64_t shownKey = 0;
  float shownPixels = 0;
  std::uint32_t shownIn = 0;
  /// Frames in a row since the size last changed.
  std::uint8_t stillFor = 0;
};

/// Sprites and glyphs, rasterised on first use for the size they are shown at and packed into shared
/// textures. Sizes come in steps, so that a growing thing is not rasterised every frame. While a sprite
/// shrinks, a larger picture of it stands in until it holds still (see `IsMoving`). Once a frame has
/// spent its allowance, a picture of another size stands in until a later frame. A picture that has not been
/// drawn for a few seconds may go, or for a second if it is large, all but the first of each sprite or glyph,
/// which stays to stand in for the others: a page whose other pictures fit on the other pages moves them
/// there and is let go. The first page of each kind is large and those made when it is full are smaller.
/// Drawings may be rasterised aside, on a thread of their own (see `SetRasterisingAside`). It needs a device.
class Atlas {
 public:
  using Duration = std::chrono::steady_clock::duration;

  /// The longest side of a sprite's picture, in pixels. Four of them, with their rims and the page's plain
  /// white, share a large page, and one fits on a small page.
  static constexpr int LARGEST_PICTURE = 1016;

  struct Entry {
    const gl::Texture* texture = nullptr;
    /// `min` is the picture's lower left corner.
    Rect uv;
    /// For a glyph, where its picture lies about the pen, in ems.
    Rect bounds;
  };

  // What these two give holds until the next call.

  /// `pixels` is the length of its longer side on the screen. What `kept` holds is used if it is still good,
  /// and is then kept there.
  const Entry& Find(const Sprite& sprite, float pixels, bool isGrey, KeptPicture* kept = nullptr);
  /// `pixels` is its em on the screen. A blank glyph has no texture.
  const Entry& Find(const GlyphKey& glyph, float pixels, KeptPicture* kept = nullptr);
  /// Makes a picture of it that will stand in for the others until they are made, if it has none. This one
  /// is no finer than `pixels`.
  void AddStandIn(const Sprite& sprite, float pixels);
  /// Plain white, on the page in use so that it does not break a batch.
  Entry Solid(const gl::Texture* pageInUse);

  /// How long it may spend on further sizes of pictures that it has, from now on. At first there is no limit.
  void SetAllowance(Duration time) { allowance = time; }
  /// While on, a further size of a drawing is rasterised on a thread of the atlas's own, and another size of
  /// it stands in until a tidy after that is done: making one costs the calling thread nothing, where it cost
  /// 5 to 25 ms. A drawing's first picture, and a portrait, which the device draws, are still made at once.
  /// Off at first, so that what is drawn does not depend on the time taken.
  void SetRasterisingAside(bool isOn) { isRasterisingAside = isOn; }
  /// Once a frame, between frames: now and then it lets go of pages of pictures that are no longer drawn.
  /// When it has grown large it keeps only what the last frame drew, and starts afresh if that is still too
  /// much or its device has gone.
  void Tidy();
  /// Lets go of the pictures not drawn in the last `frames` frames, and of the large ones not drawn in the
  /// last second, but for each sprite's and glyph's first: a page whose other pictures fit on the other pages
  /// moves them there and goes, and a page with much to let go of is packed afresh. It changes at most that
  /// many pages.
  void LetGoOfPicturesNotDrawnFor(std::uint32_t frames, int mostPages = std::numeric_limits<int>::max());
  /// Pages in four channels, and in one.
  std::pair<std::size_t, std::size_t> PageCount() const;

  /// Where pictures go on a square page. Each goes as low as it fits, so that pictures of any height fill
  /// the page without shelves of wasted space.
  class Space {
   public:
    explicit Space(int side) : side(side), skyline{{0, 0, side}} {}
    /// Nothing when it does not fit.
    std::optional<gl::PixelRect> Reserve(int width, int height);
    /// Pixels not yet reserved, some of which may lie where nothing fits.
    std::int64_t Free() const { return std::int64_t{side} * side - used; }

   private:
    /// A stretch of the page's width that is filled up to `y`.
    struct Stretch {
      int x, y, width;
    };
    int side;
    std::int64_t used = 0;
    std::vector<Stretch> skyline;
  };

 private:
  /// How many stretches between tidies a page's counts keep apart: the ones within the time a picture
  /// stays undrawn, and those still to come before they are reused.
  static constexpr std::uint32_t SPANS = 8;

  struct Page {
    gl::Texture texture;
    Space space;
    /// Letters are white, so their pages keep one channel, a quarter of the memory.
    bool isLetters;
    /// Texels of its pictures: the first ones, which always stay; those last drawn in each recent stretch
    /// between tidies, the large ones apart as they go sooner; and those drawn before that, which may go.
    std::int64_t firsts = 0, stale = 0;
    std::array<std::int64_t, SPANS> drawnIn{}, largeDrawnIn{};
    /// What stayed and what the other pages had free when it could last not be emptied or packed afresh,
    /// so that it is not tried again until that has changed.
    std::int64_t notEmptied = -1, freeThen = 0, notRepacked = -1;

    std::int64_t Staying() const;
  };

  struct Sized {
    int step;
    Entry entry;
    /// Where it lies on its page, with its rim.
    gl::PixelRect area;
    /// The frame that last drew it.
    std::uint32_t drawn = 0;
  };
  /// The pictures of one sprite or glyph.
  using Sizes = std::vector<Sized>;

  static std::uint64_t NextVersion();
  /// The picture that `kept` holds, if it is still the one to draw.
  Sized* Kept(const KeptPicture* kept, bool isGlyph, std::uint64_t key, int step) const;
  void Keep(KeptPicture* kept, bool isGlyph, std::uint64_t key, int step, Sizes& sizes, Sized& sized) const;
  Sized& FindStep(Sizes& sizes, const Sprite& sprite, int step, bool isGrey);
  /// Whether what `kept` paints shows the sprite at another size than in the frame before; it notes this one.
  bool IsMoving(KeptPicture* kept, std::uint64_t key, float pixels) const;
  /// The picture of `step`, or else the nearest a little larger, or failing that a little smaller, that
  /// stands in for it while it moves, if made.
  static Sized* StandInNear(Sizes& sizes, int step);
  /// Of a picture that stands in while it moves, drawn at another size.
  const Entry& Inset(const Entry& entry);
  /// Stamps it as drawn in this frame, and keeps its page's counts.
  void Draw(const Sizes& sizes, Sized& sized);
  Page* PageOf(const gl::Texture* texture);
  /// Of its page, by when it was drawn.
  std::int64_t* CountOf(const Sizes& sizes, const Sized& sized);
  /// Counts every picture afresh on its page.
  void Recount();
  /// Once a second: empties a page, or packs one afresh, if its counts show that it could be worth it.
  void TidyAPage();
  template <class Rasterise>
  Sized& FindOrAdd(Sizes& sizes, int step, const Rasterise& rasterise);
  /// When the picture of `step` is to be rasterised aside, the nearest that stands in for it meanwhile.
  Sized* StandInWhileAside(Sizes& sizes, std::uint64_t key, const Sprite& sprite, int step, bool isGrey);
  /// Adds what was rasterised aside since the last call.
  void AddMadeAside();
  Sized Add(const Picture& picture, bool isLetters);
  Page& AddPage(bool isLetters);
  struct Moved {
    Sized* sized;
    gl::Texture* to;
    gl::PixelRect area;
  };

  bool IsStaying(const Sizes& sizes, const Sized& sized, std::uint32_t frames) const;
  /// What stays of the pictures on the page, tallest first.
  std::vector<Sized*> Staying(const Page& page, std::uint32_t frames);
  void Move(const gl::Texture& from, std::vector<Moved>& moves);
  /// Lets go of the pictures on the page that do not stay.
  void Forget(const gl::Texture& page, std::uint32_t frames);
  /// Moves what stays on the page to the others of its kind and lets it go, if all of that fits.
  bool Empty(const Page& page, std::uint32_t frames);
  /// Lets go of what does not stay on the page and packs the rest afresh, if that fits aside.
  bool Repack(Page& page, std::uint32_t frames);

  std::vector<std::unique_ptr<Page>> pages;
  std::unordered_map<std::uint64_t, Sizes> sprites, glyphs;
  Duration allowance = Duration::max();
  bool isRasterisingAside = false;
  /// The thread that rasterises aside, with what it has been asked for and what it has made; made when
  /// first needed. Shared only so that the atlas can be moved where this type is not known.
  struct Aside;
  std::shared_ptr<Aside> aside;
  std::uint32_t frame = 0;
  /// What `Inset` gives.
  Entry inset;
  /// Stretches before these are counted as stale, of the large pictures and of the others.
  std::uint32_t staleBefore = 0, largeStaleBefore = 0;
  /// Changes whenever a list of pictures does, so that what painters keep of them no longer holds. Never the
  /// same in two atlases, or in one that starts afresh.
  std::uint64_t version = NextVersion();
};

}  // namespace engine
