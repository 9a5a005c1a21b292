#include "engine/ui/Atlas.h"

#include "engine/text/Fonts.h"
#include "engine/ui/Sprite.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace engine {
namespace {

constexpr int PAGE_SIZE = 2048;
static_assert(2 * (Atlas::LARGEST_PICTURE + 2) + 4 <= PAGE_SIZE);
/// Of the pages of each kind, all but the first are this much smaller. A page is held whole from when it is
/// made, so the few more pictures of a window that opens, of the cover over a change of scene or of a
/// sprite that pops in then cost a quarter of a large page, not all of it. The largest picture still fits
/// on it beside the plain white.
constexpr int SMALL_PAGE_SIZE = 1024;
static_assert(Atlas::LARGEST_PICTURE + 2 + 4 <= SMALL_PAGE_SIZE);
/// Of pages in four channels, in texels of the largest page; a page of letters counts as a quarter.
constexpr std::int64_t MOST_PAGES = 4;
constexpr int SOLID_SIZE = 4;
/// What stays on a page that is packed afresh waits on a texture this large.
constexpr int ASIDE_SIZE = 1024;
constexpr int CHANNELS = 4;
constexpr float LARGEST_SPRITE = 1000, LARGEST_GLYPH = 256;
constexpr float STEPS_PER_DOUBLING = 3;
/// In frames. How often it looks for pages to let go of, and how long a picture stays that is not drawn.
constexpr std::uint32_t TIDY_EVERY = 60, DRAWN_LATELY = 240;
constexpr std::uint32_t STAYING_SPANS = DRAWN_LATELY / TIDY_EVERY;
static_assert(DRAWN_LATELY % TIDY_EVERY == 0);
/// A picture with a side longer than this, in pixels, stays only as long, in frames, once it is not drawn.
/// Such are the passing sizes of a sprite that pops in or grows, which are not drawn again, and each holds
/// as much as a hundred icons or more.
constexpr int LARGE_PICTURE = 256;
constexpr std::uint32_t LARGE_DRAWN_LATELY = TIDY_EVERY;
constexpr std::uint32_t LARGE_STAYING_SPANS = LARGE_DRAWN_LATELY / TIDY_EVERY;

std::uint64_t SpriteKey(const Sprite& sprite, bool isGrey) {
  return std::uint64_t{sprite.Identity().serial} << 1 | isGrey;
}

std::int64_t TexelsOf(const gl::PixelRect& area) { return std::int64_t{area.width} * area.height; }

/// Of a picture that lies inside `area` within its rim.
bool IsLarge(const gl::PixelRect& area) { return std::max(area.width, area.height) - 2 > LARGE_PICTURE; }

/// Small pictures are made finer than the screen, so that they stay sharp between two pixels.
int SizeStep(float pixels, float largest, bool isFiner = true) {
  const float wanted = Clamp(pixels * (isFiner && pixels < 200 ? 1.45f : 1), 8, largest);
  return CeilToInt(std::log2(wanted) * STEPS_PER_DOUBLING);
}

/// How large a picture of it is worth making for `pixels` on the screen.
float Wanted(const Sprite& sprite, float pixels) {
  return sprite.Finest() > 0 ? std::min(pixels, static_cast<float>(sprite.Finest())) : pixels;
}

float SizeAt(int step) { return std::exp2(static_cast<float>(step) / STEPS_PER_DOUBLING); }

/// The longer side, in pixels, of a sprite's picture made for that size.
int SpritePixels(float size) { return std::min(RoundToInt(size), Atlas::LARGEST_PICTURE); }

/// Of the pictures of one sprite or glyph, the one nearest in size to `step`, or the end if there is none.
template <class Sizes>
auto NearestTo(Sizes& sizes, int step) {
  return std::ranges::min_element(sizes, {}, [&](const auto& had) { return std::abs(had.step - step); });
}

template <class Sizes>
bool HasStep(const Sizes& sizes, int step) {
  return std::ranges::any_of(sizes, [&](const auto& had) { return had.step == step; });
}

gl::TextureOptions OptionsOf(bool isLetters) {
  return {.format = isLetters ? gl::Format::R8 : gl::Format::Rgba8,
          .isCoverage = isLetters,
          .isUpdatedAfterTheShow = true};
}

/// Of a picture that lies inside `area` within its rim.
Rect UvOf(const gl::PixelRect& area, const gl::Texture& page) {
  const auto side = static_cast<float>(page.Width());
  const Vec2 topLeft(area.x + 1, area.y + 1);
  return {(topLeft + Vec2(0, area.height - 2)) / side, (topLeft + Vec2(area.width - 2, 0)) / side};
}

/// Of a page's texels to let go of before it is packed afresh.
std::int64_t WorthRepacking(const gl::Texture& page) {
  return std::int64_t{page.Width()} * page.Height() / 4;
}

void MakeGrey(Picture& picture) {
  for (std::size_t i = 0; i < picture.pixels.size(); i += CHANNELS) {
    std::uint8_t* pixel = &picture.pixels[i];
    pixel[0] = pixel[1] = pixel[2] =
        static_cast<std::uint8_t>((pixel[0] * 77 + pixel[1] * 150 + pixel[2] * 29) >> 8);
  }
}

/// With its outermost pixels repeated once, so that filtering never reads a neighbour. A letter keeps only
/// its alpha, as all its channels are alike.
std::vector<std::uint8_t> WithRim(const Picture& picture, bool isLetters) {
  const std::size_t rowBytes = static_cast<std::size_t>(picture.width) * CHANNELS;
  std::vector<std::uint8_t> pixels;
  pixels.reserve((rowBytes + 2 * CHANNELS) * (picture.height + 2));
  for (int y = -1; y <= picture.height; y++) {
    const std::uint8_t* row = &picture.pixels[Clamp(y, 0, picture.height - 1) * rowBytes];
    if (isLetters) {
      pixels.push_back(row[CHANNELS - 1]);
      for (std::size_t x = CHANNELS - 1; x < rowBytes; x += CHANNELS) pixels.push_back(row[x]);
      pixels.push_back(row[rowBytes - 1]);
      continue;
    }
    pixels.insert(pixels.end(), row, row + CHANNELS);
    pixels.insert(pixels.end(), row, row + rowBytes);
    pixels.insert(pixels.end(), row + rowBytes - CHANNELS, row + rowBytes);
  }
  return pixels;
}

}  // namespace

template <class Rasterise>
Atlas::Sized& Atlas::FindOrAdd(Sizes& sizes, int step, const Rasterise& rasterise) {
  const auto nearest = NearestTo(sizes, step);
  if (nearest != sizes.end() && (nearest->step == step || allowance <= Duration::zero())) return *nearest;

  const auto start = std::chrono::steady_clock::now();
  // Listed first, so that a picture which cannot be made is not tried again.
  version = NextVersion();
  Sized& sized = sizes.emplace_back(Sized{.step = step, .drawn = frame});
  const Sized made = rasterise(SizeAt(step));
  sized.entry = made.entry;
  sized.area = made.area;
  if (std::int64_t* count = CountOf(sizes, sized)) *count += TexelsOf(sized.area);
  allowance -= std::chrono::steady_clock::now() - start;
  return sized;
}

std::uint64_t Atlas::NextVersion() {
  static std::uint64_t last = 0;
  return ++last;
}

Atlas::Sized* Atlas::Kept(const KeptPicture* kept, bool isGlyph, std::uint64_t key, int step) const {
  if (!kept || kept->version != version || kept->key != key || kept->step != step || kept->isGlyph != isGlyph)
    return nullptr;
  return static_cast<Sized*>(kept->sized);
}

// Only a picture of the size asked for is kept: a stand-in is looked for again, until that size is made.
void Atlas::Keep(KeptPicture* kept, bool isGlyph, std::uint64_t key, int step, Sizes& sizes,
                 Sized& sized) const {
  if (!kept) return;
  kept->version = 0;
  if (sized.step != step) return;
  kept->version = version, kept->key = key, kept->step = step;
  kept->isGlyph = isGlyph, kept->sizes = &sizes, kept->sized = &sized;
}

const Atlas::Entry& Atlas::Find(const Sprite& sprite, float pixels, bool isGrey, KeptPicture* kept) {
  const std::uint64_t key = SpriteKey(sprite, isGrey);
  const int step = SizeStep(Wanted(sprite, pixels), LARGEST_SPRITE);
  const bool isMoving = IsMoving(kept, key, pixels);
  if (Sized* found = Kept(kept, false, key, step)) {
    Draw(*static_cast<Sizes*>(kept->sizes), *found);
    return found->entry;
  }
  Sizes& sizes = sprites[key];
  Sized* standIn = isMoving ? StandInNear(sizes, step) : nullptr;
  Sized& sized = standIn ? *standIn : FindStep(sizes, sprite, step, isGrey);
  Draw(sizes, sized);
  Keep(kept, false, key, step, sizes, sized);
  return standIn && standIn->step != step ? Inset(standIn->entry) : sized.entry;
}

// A ring that closes or opens, or a window that settles, passes through a size step every few frames, and
// each step of a large sprite costs megabytes on a page for the few frames it is drawn, and 10 to 25 ms of
// the game's thread to make at 1080x1920: a ring growing from 400 to 800 px made a picture in each of three
// frames running. So while a painter shows a sprite at another size than in the frame before, a picture of
// it up to two steps (1.59 times) larger that is already made is drawn scaled down instead, which filtering
// does without shimmer, or else one up to two steps smaller is drawn scaled up: a moving edge that is a
// little soft for a few frames does not show. Once it has shown the same size for two frames in a row, its
// own size is made, so a picture that holds still is drawn as it always was; one frame is not enough, as a
// frame drawn once more, for a picture of the screen, repeats the size of a moving sprite. One first seen,
// or not drawn in the frame before, counts as still.
constexpr int MOVING_STAND_IN_STEPS = 2;
constexpr std::uint8_t FRAMES_HELD_STILL = 2;

bool Atlas::IsMoving(KeptPicture* kept, std::uint64_t key, float pixels) const {
  if (!kept) return false;
  if (kept->shownKey == key && kept->shownIn == frame) return kept->stillFor < FRAMES_HELD_STILL;
  if (kept->shownKey != key || kept->shownIn + 1 != frame) {
    kept->stillFor = FRAMES_HELD_STILL;
  } else if (kept->shownPixels != pixels) {
    kept->stillFor = 0;
  } else if (kept->stillFor < FRAMES_HELD_STILL) {
    kept->stillFor++;
  }
  kept->shownKey = key, kept->shownPixels = pixels, kept->shownIn = frame;
  return kept->stillFor < FRAMES_HELD_STILL;
}

// Drawn smaller than its picture, a pixel that a quad's edge only grazes (as multisampling shades it) reads
// further past the picture than its rim reaches, and would show a faint line of its neighbour on the page.
// Half a texel in from each side keeps it within the rim, and moves the picture by less than a pixel.
const Atlas::Entry& Atlas::Inset(const Entry& entry) {
  inset = entry;
  const Vec2 toward =
      glm::sign(entry.uv.max - entry.uv.min) * (0.5f / static_cast<float>(entry.texture->Width()));
  inset.uv.min += toward;
  inset.uv.max -= toward;
  return inset;
}

Atlas::Sized* Atlas::StandInNear(Sizes& sizes, int step) {
  Sized *larger = nullptr, *smaller = nullptr;
  for (Sized& sized : sizes) {
    if (sized.step >= step && sized.step <= step + MOVING_STAND_IN_STEPS &&
        (!larger || sized.step < larger->step))
      larger = &sized;
    if (sized.step < step && sized.step >= step - MOVING_STAND_IN_STEPS &&
        (!smaller || sized.step > smaller->step))
      smaller = &sized;
  }
  return larger ? larger : smaller;
}

// Rasterising aside. A drawing is parsed afresh for each size, which takes most of the time even for an icon
// (about 7 ms for one of 25 px), and a large ring takes 25 ms: a window that opens made several in a frame.
// The thread works through what it is asked in turn. Of a drawing asked for at a size while another size is
// still waiting its turn, only the newer is made, as the one that waited is no longer shown.
struct Atlas::Aside {
  struct Job {
    std::uint64_t key;
    int step;
    std::function<Picture(int)> rasterise;
    int pixels;
    bool isGrey;
  };
  struct Made {
    std::uint64_t key;
    int step;
    /// None when it could not be made.
    std::optional<Picture> picture;
  };

  Aside() {
    thread = std::jthread([this](const std::stop_token& stop) {
      std::unique_lock lock(mutex);
      while (wake.wait(lock, stop, [&] { return !jobs.empty(); })) {
        Job job = std::move(jobs.front());
        jobs.pop_front();
        lock.unlock();
        Made done{job.key, job.step, std::nullopt};
        try {
          done.picture = job.rasterise(job.pixels);
          if (job.isGrey) MakeGrey(*done.picture);
        } catch (const std::exception&) {
          // Made again where it is drawn, which reports why it cannot be.
        }
        lock.lock();
        made.push_back(std::move(done));
      }
      lock.unlock();
      Picture::ForgetThisThread();
    });
  }

  std::mutex mutex;
  std::condition_variable_any wake;
  std::deque<Job> jobs;
  std::vector<Made> made;
  /// Of the calling thread alone: what has been asked for and not yet added, and what could not be made.
  std::vector<std::pair<std::uint64_t, int>> asked, failed;
  /// Last, so that it stops before the rest goes.
  std::jthread thread;
};

Atlas::Sized* Atlas::StandInWhileAside(Sizes& sizes, std::uint64_t key, const Sprite& sprite, int step,
                                       bool isGrey) {
  if (!isRasterisingAside || sizes.empty()) return nullptr;
  if (HasStep(sizes, step)) return nullptr;
  const std::pair wanted(key, step);
  if (aside && std::ranges::find(aside->failed, wanted) != aside->failed.end()) return nullptr;
  Sized* nearest = &*NearestTo(sizes, step);
  if (aside && std::ranges::find(aside->asked, wanted) != aside->asked.end()) return nearest;

  auto rasterise = sprite.RasteriserAnywhere();
  if (!rasterise) return nullptr;
  if (!aside) aside = std::make_shared<Aside>();
  {
    const std::scoped_lock lock(aside->mutex);
    const auto waiting = std::ranges::find(aside->jobs, key, &Aside::Job::key);
    if (waiting != aside->jobs.end()) {
      std::erase(aside->asked, std::pair(key, waiting->step));
      aside->jobs.erase(waiting);
    }
    aside->jobs.push_back({key, step, std::move(rasterise), SpritePixels(SizeAt(step)), isGrey});
  }
  aside->wake.notify_one();
  aside->asked.push_back(wanted);
  return nearest;
}

void Atlas::AddMadeAside() {
  if (!aside) return;
  std::vector<Aside::Made> made;
  {
    const std::scoped_lock lock(aside->mutex);
    made.swap(aside->made);
  }
  for (Aside::Made& done : made) {
    const std::pair wanted(done.key, done.step);
    std::erase(aside->asked, wanted);
    if (!done.picture) {
      aside->failed.push_back(wanted);
      continue;
    }
    // What was let go of meanwhile has no picture to stand in for it, and is made afresh when next drawn.
    const auto sizes = sprites.find(done.key);
    if (sizes == sprites.end() || HasStep(sizes->second, done.step)) continue;
    version = NextVersion();
    Sized& sized = sizes->second.emplace_back(Add(*done.picture, false));
    sized.step = done.step;
    sized.drawn = frame;
    if (std::int64_t* count = CountOf(sizes->second, sized)) *count += TexelsOf(sized.area);
  }
}

void Atlas::AddStandIn(const Sprite& sprite, float pixels) {
  FindStep(sprites[SpriteKey(sprite, false)], sprite, SizeStep(Wanted(sprite, pixels), LARGEST_SPRITE, false),
           false);
}

Atlas::Sized& Atlas::FindStep(Sizes& sizes, const Sprite& sprite, int step, bool isGrey) {
  if (Sized* standIn = StandInWhileAside(sizes, SpriteKey(sprite, isGrey), sprite, step, isGrey))
    return *standIn;
  return FindOrAdd(sizes, step, [&](float size) {
    Picture picture = sprite.Rasterise(SpritePixels(size));
    if (isGrey) MakeGrey(picture);
    return Add(picture, false);
  });
}

const Atlas::Entry& Atlas::Find(const GlyphKey& glyph, float pixels, KeptPicture* kept) {
  const auto outline = static_cast<std::uint8_t>(RoundToInt(Clamp01(glyph.outline) * 255));
  const std::uint64_t key =
      static_cast<std::uint64_t>(glyph.face) << 40 | std::uint64_t{glyph.index} << 8 | outline;
  const int step = SizeStep(pixels, LARGEST_GLYPH);
  if (Sized* found = Kept(kept, true, key, step)) {
    Draw(*static_cast<Sizes*>(kept->sizes), *found);
    return found->entry;
  }
  Sizes& sizes = glyphs[key];
  Sized& sized = FindOrAdd(sizes, step, [&](float size) {
    const GlyphPicture drawn = Fonts::Rasterise(glyph, size);
    Sized added = Add(drawn.picture, true);
    added.entry.bounds = drawn.bounds;
    return added;
  });
  Draw(sizes, sized);
  Keep(kept, true, key, step, sizes, sized);
  return sized.entry;
}

void Atlas::Draw(const Sizes& sizes, Sized& sized) {
  // A page's counts change only when a picture is first drawn in a stretch between tidies.
  if (sized.drawn / TIDY_EVERY != frame / TIDY_EVERY) {
    std::int64_t* count = CountOf(sizes, sized);
    if (count) *count -= TexelsOf(sized.area);
    sized.drawn = frame;
    count = CountOf(sizes, sized);
    if (count) *count += TexelsOf(sized.area);
  }
  sized.drawn = frame;
}

Atlas::Page* Atlas::PageOf(const gl::Texture* texture) {
  for (const auto& page : pages) {
    if (&page->texture == texture) return page.get();
  }
  return nullptr;
}

std::int64_t* Atlas::CountOf(const Sizes& sizes, const Sized& sized) {
  Page* page = PageOf(sized.entry.texture);
  if (!page) return nullptr;
  if (&sized == &sizes.front()) return &page->firsts;
  const std::uint32_t span = sized.drawn / TIDY_EVERY;
  if (IsLarge(sized.area)) return span < largeStaleBefore ? &page->stale : &page->largeDrawnIn[span % SPANS];
  return span < staleBefore ? &page->stale : &page->drawnIn[span % SPANS];
}

void Atlas::Recount() {
  for (const auto& page : pages) {
    page->firsts = page->stale = 0;
    page->drawnIn = page->largeDrawnIn = {};
  }
  for (const auto* kind : {&sprites, &glyphs}) {
    for (const auto& [key, sizes] : *kind) {
      for (const Sized& sized : sizes) {
        if (std::int64_t* count = CountOf(sizes, sized)) *count += TexelsOf(sized.area);
      }
    }
  }
}

std::int64_t Atlas::Page::Staying() const {
  std::int64_t staying = firsts;
  for (const std::int64_t texels : drawnIn) staying += texels;
  for (const std::int64_t texels : largeDrawnIn) staying += texels;
  return staying;
}

Atlas::Entry Atlas::Solid(const gl::Texture* pageInUse) {
  if (pages.empty()) AddPage(false);
  const bool isPage =
      std::ranges::any_of(pages, [&](const auto& page) { return &page->texture == pageInUse; });
  const gl::Texture* texture = isPage ? pageInUse : &pages.front()->texture;
  const Vec2 middle(SOLID_SIZE / 2.f / static_cast<float>(texture->Width()));
  return {texture, {middle, middle}};
}

void Atlas::Tidy() {
  frame++;
  if (!pages.empty() && !pages.front()->texture) {
    *this = {};
    return;
  }
  AddMadeAside();
  const auto isLarge = [&] {
    std::int64_t texels = 0;
    for (const auto& page : pages) {
      texels +=
          TexelsOf({0, 0, page->texture.Width(), page->texture.Height()}) * (page->isLetters ? 1 : CHANNELS);
    }
    return texels > MOST_PAGES * CHANNELS * PAGE_SIZE * PAGE_SIZE;
  };
  if (frame % TIDY_EVERY == 0) {
    static_assert(STAYING_SPANS + 2 <= SPANS);
    for (; staleBefore + STAYING_SPANS < frame / TIDY_EVERY; staleBefore++) {
      for (const auto& page : pages) {
        page->stale += std::exchange(page->drawnIn[staleBefore % SPANS], 0);
      }
    }
    for (; largeStaleBefore + LARGE_STAYING_SPANS < frame / TIDY_EVERY; largeStaleBefore++) {
      for (const auto& page : pages) {
        page->stale += std::exchange(page->largeDrawnIn[largeStaleBefore % SPANS], 0);
      }
    }
  }
  if (isLarge()) {
    LetGoOfPicturesNotDrawnFor(1);
  } else if (frame % TIDY_EVERY == 0) {
    TidyAPage();
  }
  if (isLarge()) *this = {};
}

std::pair<std::size_t, std::size_t> Atlas::PageCount() const {
  const auto letters = static_cast<std::size_t>(
      std::ranges::count_if(pages, [](const auto& page) { return page->isLetters; }));
  return {pages.size() - letters, letters};
}

void Atlas::TidyAPage() {
  // The counts tell which pages could change, so that a tidy which changes nothing costs little. As in
  // LetGoOfPicturesNotDrawnFor, the page with the least to move is emptied first, and the one with the most
  // to let go of is packed afresh first; only one page changes, so that no one frame moves much. Pages on
  // which nothing stays move nothing, so they all go at once.
  std::vector<Page*> candidates;
  for (const auto& page : pages) {
    if (page->Staying() == 0) candidates.push_back(page.get());
  }
  bool isEmptied = false;
  for (const Page* page : candidates) isEmptied |= Empty(*page, DRAWN_LATELY);
  if (isEmptied) return Recount();
  candidates.clear();
  for (const auto& page : pages) candidates.push_back(page.get());
  std::ranges::stable_sort(candidates, {}, [](const Page* page) { return page->Staying(); });
  for (Page* page : candidates) {
    std::int64_t free = 0;
    for (const auto& other : pages) {
      if (other.get() != page && other->isLetters == page->isLetters) free += other->space.Free();
    }
    const std::int64_t staying = page->Staying();
    if (staying > free || (page->notEmptied >= 0 && staying >= page->notEmptied && free <= page->freeThen))
      continue;
    if (Empty(*page, DRAWN_LATELY)) {
      Recount();
      return;
    }
    page->notEmptied = staying;
    page->freeThen = free;
  }
  std::ranges::stable_sort(candidates, std::greater{}, [](const Page* page) { return page->stale; });
  for (Page* page : candidates) {
    const std::int64_t staying = page->Staying();
    if (page->stale < WorthRepacking(page->texture) ||
        (page->notRepacked >= 0 && staying >= page->notRepacked))
      continue;
    if (Repack(*page, DRAWN_LATELY)) {
      Recount();
      return;
    }
    page->notRepacked = staying;
  }
}

void Atlas::LetGoOfPicturesNotDrawnFor(std::uint32_t frames, int mostPages) {
  for (bool isChanged = true; isChanged && mostPages-- > 0;) {
    // Texels on each page.
    std::unordered_map<const gl::Texture*, std::int64_t> staying, gone;
    for (const auto* kind : {&sprites, &glyphs}) {
      for (const auto& [key, sizes] : *kind) {
        for (const Sized& sized : sizes) {
          (IsStaying(sizes, sized, frames) ? staying : gone)[sized.entry.texture] += TexelsOf(sized.area);
        }
      }
    }
    std::vector<Page*> order;
    for (const auto& page : pages) order.push_back(page.get());
    // The page with the least to move is emptied first, and the one with the most to let go of is packed
    // afresh first.
    std::ranges::stable_sort(order, {}, [&](const Page* page) { return staying[&page->texture]; });
    isChanged = std::ranges::any_of(order, [&](const Page* page) { return Empty(*page, frames); });
    if (isChanged) continue;
    std::ranges::stable_sort(order, std::greater{}, [&](const Page* page) { return gone[&page->texture]; });
    isChanged = std::ranges::any_of(order, [&](Page* page) {
      return gone[&page->texture] >= WorthRepacking(page->texture) && Repack(*page, frames);
    });
  }
  Recount();
}

bool Atlas::IsStaying(const Sizes& sizes, const Sized& sized, std::uint32_t frames) const {
  return &sized == &sizes.front() ||
         frame - sized.drawn <= (IsLarge(sized.area) ? std::min(frames, LARGE_DRAWN_LATELY) : frames);
}

std::vector<Atlas::Sized*> Atlas::Staying(const Page& page, std::uint32_t frames) {
  std::vector<Sized*> staying;
  for (auto* kind : {&sprites, &glyphs}) {
    for (auto& [key, sizes] : *kind) {
      for (Sized& sized : sizes) {
        if (sized.entry.texture == &page.texture && IsStaying(sizes, sized, frames))
          staying.push_back(&sized);
      }
    }
  }
  // Tallest first, as the space fills best that way.
  std::ranges::stable_sort(staying, std::greater{}, [](const Sized* sized) { return sized->area.height; });
  return staying;
}

void Atlas::Move(const gl::Texture& from, std::vector<Moved>& moves) {
  std::ranges::stable_sort(moves, {}, [](const Moved& move) { return move.to; });
  std::vector<gl::Texture::Copied> parts;
  for (auto first = moves.begin(); first != moves.end();) {
    const auto last =
        std::find_if(first, moves.end(), [&](const Moved& move) { return move.to != first->to; });
    parts.clear();
    for (auto move = first; move != last; ++move)
      parts.push_back({move->sized->area, move->area.x, move->area.y});
    first->to->Copy(from, parts);
    for (auto move = first; move != last; ++move) {
      move->sized->entry.texture = move->to;
      move->sized->entry.uv = UvOf(move->area, *move->to);
      move->sized->area = move->area;
    }
    first = last;
  }
}

void Atlas::Forget(const gl::Texture& page, std::uint32_t frames) {
  version = NextVersion();
  for (auto* kind : {&sprites, &glyphs}) {
    for (auto sizes = kind->begin(); sizes != kind->end();) {
      // A list's first picture stays, so its place does not change while the others are taken out.
      std::erase_if(sizes->second, [&](const Sized& sized) {
        return sized.entry.texture == &page && !IsStaying(sizes->second, sized, frames);
      });
      sizes = sizes->second.empty() ? kind->erase(sizes) : std::next(sizes);
    }
  }
}

bool Atlas::Empty(const Page& page, std::uint32_t frames) {
  // Tried on copies of the other pages' space, so that nothing changes unless all of it fits.
  std::vector<Page*> others;
  std::vector<Space> spaces;
  for (const auto& other : pages) {
    if (other.get() == &page || other->isLetters != page.isLetters) continue;
    others.push_back(other.get());
    spaces.push_back(other->space);
  }
  std::vector<Moved> moves;
  for (Sized* sized : Staying(page, frames)) {
    std::optional<gl::PixelRect> area;
    std::size_t i = 0;
    while (i < spaces.size() && !(area = spaces[i].Reserve(sized->area.width, sized->area.height))) i++;
    if (!area) return false;
    moves.push_back({sized, &others[i]->texture, *area});
  }
  Move(page.texture, moves);
  for (std::size_t i = 0; i < others.size(); i++) others[i]->space = std::move(spaces[i]);
  Forget(page.texture, frames);
  std::erase_if(pages, [&](const auto& had) { return had.get() == &page; });
  return true;
}

bool Atlas::Repack(Page& page, std::uint32_t frames) {
  // What stays goes to a small texture aside and comes back packed afresh.
  std::vector<Moved> out, back;
  const int side = page.texture.Width();
  Space afresh(side);
  const auto plan = [&] {
    out.clear();
    back.clear();
    afresh = Space(side);
    afresh.Reserve(SOLID_SIZE, SOLID_SIZE);
    Space aside(ASIDE_SIZE);
    for (Sized* sized : Staying(page, frames)) {
      const auto there = aside.Reserve(sized->area.width, sized->area.height);
      const auto here = afresh.Reserve(sized->area.width, sized->area.height);
      if (!there || !here) return false;
      out.push_back({sized, nullptr, *there});
      back.push_back({sized, &page.texture, *here});
    }
    return true;
  };
  if (!plan()) return false;
  // Those that go are taken out of their lists first, which moves the others within them; the same plan is
  // then made again for them where they now are, and as they are the same, it fits.
  Forget(page.texture, frames);
  plan();
  gl::Texture texture(ASIDE_SIZE, ASIDE_SIZE, nullptr, OptionsOf(page.isLetters));
  for (Moved& move : out) move.to = &texture;
  Move(page.texture, out);
  Move(texture, back);
  page.space = std::move(afresh);
  return true;
}

std::optional<gl::PixelRect> Atlas::Space::Reserve(int width, int height) {
  std::optional<gl::PixelRect> best;
  int bestWaste = 0;
  std::size_t bestStart = 0;
  for (std::size_t start = 0; start < skyline.size(); start++) {
    const int x = skyline[start].x, end = x + width;
    if (end > side) break;
    int y = 0;
    for (std::size_t i = start; i < skyline.size() && skyline[i].x < end; i++) y = std::max(y, skyline[i].y);
    if (y + height > side || (best && y > best->y)) continue;
    // What would be left empty under it.
    int waste = 0;
    for (std::size_t i = start; i < skyline.size() && skyline[i].x < end; i++) {
      waste += (y - skyline[i].y) * (std::min(end, skyline[i].x + skyline[i].width) - skyline[i].x);
    }
    if (best && y == best->y && waste >= bestWaste) continue;
    best = gl::PixelRect{x, y, width, height};
    bestWaste = waste;
    bestStart = start;
  }
  if (!best) return std::nullopt;
  used += TexelsOf(*best);

  // The stretches under the picture give way to one on top of it.
  const int end = best->x + width;
  auto covered = skyline.begin() + static_cast<std::ptrdiff_t>(bestStart);
  while (covered != skyline.end() && covered->x + covered->width <= end) covered = skyline.erase(covered);
  if (covered != skyline.end() && covered->x < end) {
    covered->width -= end - covered->x;
    covered->x = end;
  }
  skyline.insert(covered, {best->x, best->y + height, width});
  for (std::size_t i = 1; i < skyline.size(); i++) {
    if (skyline[i - 1].y != skyline[i].y) continue;
    skyline[i - 1].width += skyline[i].width;
    skyline.erase(skyline.begin() + static_cast<std::ptrdiff_t>(i--));
  }
  return best;
}

Atlas::Page& Atlas::AddPage(bool isLetters) {
  const bool isFirst =
      std::ranges::none_of(pages, [&](const auto& page) { return page->isLetters == isLetters; });
  const int side = isFirst ? PAGE_SIZE : SMALL_PAGE_SIZE;
  Page& page = *pages.emplace_back(std::make_unique<Page>(
      Page{gl::Texture(side, side, nullptr, OptionsOf(isLetters)), Space(side), isLetters}));
  const std::vector<std::uint8_t> white(std::size_t{SOLID_SIZE} * SOLID_SIZE * (isLetters ? 1 : CHANNELS),
                                        255);
  page.texture.Update(*page.space.Reserve(SOLID_SIZE, SOLID_SIZE), white.data());
  return page;
}

Atlas::Sized Atlas::Add(const Picture& picture, bool isLetters) {
  if (picture.pixels.empty()) return {};
  for (std::size_t i = 0;; i++) {
    if (i < pages.size() && pages[i]->isLetters != isLetters) continue;
    Page& page = i < pages.size() ? *pages[i] : AddPage(isLetters);
    const auto area = page.space.Reserve(picture.width + 2, picture.height + 2);
    if (!area) continue;
    page.texture.Update(*area, WithRim(picture, isLetters));
    return {.entry = {&page.texture, UvOf(*area, page.texture)}, .area = *area};
  }
}

}  // namespace engine
