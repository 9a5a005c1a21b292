#include "engine/ui/Atlas.h"

#include "engine/text/Fonts.h"
#include "engine/ui/Sprite.h"

namespace engine {
namespace {

constexpr int PAGE_SIZE = 2048;
static_assert(2 * (Atlas::LARGEST_PICTURE + 2) + 4 <= PAGE_SIZE);
/// Of pages in four channels; a page of letters counts as a quarter.
constexpr std::size_t MOST_PAGES = 4;
constexpr int SOLID_SIZE = 4;
constexpr int CHANNELS = 4;
constexpr float LARGEST_SPRITE = 1000, LARGEST_GLYPH = 256;
constexpr float STEPS_PER_DOUBLING = 3;

/// Small pictures are made finer than the screen, so that they stay sharp between two pixels.
int SizeStep(float pixels, float largest, bool isFiner = true) {
  const float wanted = Clamp(pixels * (isFiner && pixels < 200 ? 1.45f : 1), 8, largest);
  return CeilToInt(std::log2(wanted) * STEPS_PER_DOUBLING);
}

float SizeAt(int step) { return std::exp2(static_cast<float>(step) / STEPS_PER_DOUBLING); }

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
const Atlas::Entry& Atlas::FindOrAdd(Sizes& sizes, int step, const Rasterise& rasterise) {
  const auto nearest =
      std::ranges::min_element(sizes, {}, [&](const Sized& had) { return std::abs(had.step - step); });
  if (nearest != sizes.end() && (nearest->step == step || allowance <= Duration::zero()))
    return nearest->entry;

  const auto start = std::chrono::steady_clock::now();
  // Listed first, so that a picture which cannot be made is not tried again.
  Entry& entry = sizes.emplace_back(Sized{step}).entry;
  entry = rasterise(SizeAt(step));
  allowance -= std::chrono::steady_clock::now() - start;
  return entry;
}

const Atlas::Entry& Atlas::Find(const Sprite& sprite, float pixels, bool isGrey) {
  return FindStep(sprite, SizeStep(pixels, LARGEST_SPRITE), isGrey);
}

void Atlas::AddStandIn(const Sprite& sprite, float pixels) {
  FindStep(sprite, SizeStep(pixels, LARGEST_SPRITE, false), false);
}

const Atlas::Entry& Atlas::FindStep(const Sprite& sprite, int step, bool isGrey) {
  Sizes& sizes = sprites[std::uint64_t{sprite.Identity().serial} << 1 | isGrey];
  return FindOrAdd(sizes, step, [&](float size) {
    Picture picture = sprite.Rasterise(std::min(RoundToInt(size), LARGEST_PICTURE));
    if (isGrey) MakeGrey(picture);
    return Add(picture, false);
  });
}

const Atlas::Entry& Atlas::Find(const GlyphKey& glyph, float pixels) {
  const auto outline = static_cast<std::uint8_t>(RoundToInt(Clamp01(glyph.outline) * 255));
  Sizes& sizes =
      glyphs[static_cast<std::uint64_t>(glyph.face) << 40 | std::uint64_t{glyph.index} << 8 | outline];
  return FindOrAdd(sizes, SizeStep(pixels, LARGEST_GLYPH), [&](float size) {
    const GlyphPicture drawn = Fonts::Rasterise(glyph, size);
    Entry entry = Add(drawn.picture, true);
    entry.bounds = drawn.bounds;
    return entry;
  });
}

Atlas::Entry Atlas::Solid(const gl::Texture* pageInUse) {
  if (pages.empty()) AddPage(false);
  const bool isPage =
      std::ranges::any_of(pages, [&](const Page& page) { return &page.texture == pageInUse; });
  const Vec2 middle(SOLID_SIZE / 2.f / PAGE_SIZE);
  return {isPage ? pageInUse : &pages.front().texture, {middle, middle}};
}

void Atlas::Tidy() {
  const auto letterPages = static_cast<std::size_t>(std::ranges::count(pages, true, &Page::isLetters));
  const bool isLarge = (pages.size() - letterPages) * CHANNELS + letterPages > MOST_PAGES * CHANNELS;
  if (isLarge || (!pages.empty() && !pages.front().texture)) *this = {};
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
  const gl::TextureOptions options{.format = isLetters ? gl::Format::R8 : gl::Format::Rgba8,
                                   .isCoverage = isLetters};
  Page& page = pages.emplace_back(
      Page{gl::Texture(PAGE_SIZE, PAGE_SIZE, nullptr, options), Space(PAGE_SIZE), isLetters});
  const std::vector<std::uint8_t> white(std::size_t{SOLID_SIZE} * SOLID_SIZE * (isLetters ? 1 : CHANNELS),
                                        255);
  page.texture.Update(*page.space.Reserve(SOLID_SIZE, SOLID_SIZE), white.data());
  return page;
}

Atlas::Entry Atlas::Add(const Picture& picture, bool isLetters) {
  if (picture.pixels.empty()) return {};
  for (std::size_t i = 0;; i++) {
    if (i < pages.size() && pages[i].isLetters != isLetters) continue;
    Page& page = i < pages.size() ? pages[i] : AddPage(isLetters);
    const auto area = page.space.Reserve(picture.width + 2, picture.height + 2);
    if (!area) continue;
    page.texture.Update(*area, WithRim(picture, isLetters).data());
    const Vec2 topLeft(area->x + 1, area->y + 1);
    constexpr float SIDE = PAGE_SIZE;
    return {&page.texture,
            {(topLeft + Vec2(0, picture.height)) / SIDE, (topLeft + Vec2(picture.width, 0)) / SIDE}};
  }
}

}  // namespace engine
