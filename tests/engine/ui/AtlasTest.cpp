#include "engine/ui/Atlas.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <thread>

#include "engine/assets/Content.h"
#include "engine/render/gl/OffscreenContext.h"
#include "engine/ui/Sprite.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

constexpr int SIDE = 2048;

bool Overlap(const gl::PixelRect& a, const gl::PixelRect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

/// Reserves each size in turn and gives the places of those that fitted, having checked that each lies
/// on the page and over no other.
std::vector<gl::PixelRect> Pack(Atlas::Space& space, const std::vector<std::pair<int, int>>& sizes) {
  std::vector<gl::PixelRect> placed;
  for (const auto& [width, height] : sizes) {
    const auto area = space.Reserve(width, height);
    if (!area) continue;
    EXPECT_EQ(area->width, width);
    EXPECT_EQ(area->height, height);
    EXPECT_TRUE(area->x >= 0 && area->y >= 0 && area->x + width <= SIDE && area->y + height <= SIDE);
    for (const gl::PixelRect& other : placed) EXPECT_FALSE(Overlap(*area, other));
    placed.push_back(*area);
  }
  return placed;
}

TEST(AtlasTest, PicturesOfMixedSizesFillMostOfAPageAndNeverOverlap) {
  // Like an interface's: many letters and icons, some tall or wide bars, and a few pictures the size of the
  // screen.
  std::mt19937 random(7);
  std::vector<std::pair<int, int>> sizes{{1024, 1024}, {815, 646}, {258, 1024}};
  for (int i = 0; i < 3000; i++) {
    const int kind = std::uniform_int_distribution(0, 9)(random);
    const int size = std::uniform_int_distribution(kind < 6 ? 20 : 60, kind < 6 ? 90 : 260)(random);
    sizes.emplace_back(kind == 9 ? size / 3 : size, kind == 8 ? size / 3 : size);
  }
  Atlas::Space space(SIDE);
  const std::vector<gl::PixelRect> placed = Pack(space, sizes);

  EXPECT_LT(placed.size(), sizes.size()) << "the page should have filled up";
  std::int64_t used = 0;
  for (const gl::PixelRect& area : placed) used += std::int64_t{area.width} * area.height;
  EXPECT_GT(static_cast<double>(used) / (SIDE * SIDE), 0.9);
  EXPECT_FALSE(space.Reserve(SIDE + 1, 1));
}

TEST(AtlasTest, FourOfTheLargestPicturesShareAPageWithItsPlainWhite) {
  Atlas::Space space(SIDE);
  const int largest = Atlas::LARGEST_PICTURE + 2;
  EXPECT_EQ(
      Pack(space, {{4, 4}, {largest, largest}, {largest, largest}, {largest, largest}, {largest, largest}})
          .size(),
      5u);
}

class AtlasPagesTest : public EngineTest {
 protected:
  /// The pixels of a picture on its page, with its rim.
  static Picture Read(const Atlas::Entry& entry) {
    const auto side = static_cast<float>(entry.texture->Width());
    const Vec2 corner = glm::min(entry.uv.min, entry.uv.max) * side - 1.f;
    const Vec2 size = glm::abs(entry.uv.max - entry.uv.min) * side + 2.f;
    return entry.texture->Read(
        {RoundToInt(corner.x), RoundToInt(corner.y), RoundToInt(size.x), RoundToInt(size.y)});
  }

  /// Draws the kept ones each frame, as a painter does, with each of the others once, for that many frames.
  void Run(int frames, const std::vector<std::pair<const Sprite*, float>>& others = {}) {
    for (int i = 0; i < frames; i++) {
      atlas.Tidy();
      FindKept();
      if (static_cast<std::size_t>(i) < others.size()) atlas.Find(*others[i].first, others[i].second, false);
    }
  }

  /// Each found with what its painter kept of it.
  std::vector<Atlas::Entry> FindKept() {
    keeps.resize(kept.size());
    std::vector<Atlas::Entry> entries;
    for (std::size_t i = 0; i < kept.size(); i++) {
      entries.push_back(atlas.Find(*kept[i].first, kept[i].second, false, &keeps[i]));
    }
    return entries;
  }

  /// What was kept of each must give what a look-up gives, though pictures went and moved meanwhile.
  void ExpectKeptAsLookedUp() {
    const std::vector<Atlas::Entry> found = FindKept();
    for (std::size_t i = 0; i < kept.size(); i++) {
      const Atlas::Entry& looked = atlas.Find(*kept[i].first, kept[i].second, false);
      EXPECT_EQ(found[i].texture, looked.texture) << i;
      EXPECT_EQ(found[i].uv.min, looked.uv.min) << i;
    }
  }

  std::vector<Picture> ReadKept() {
    std::vector<Picture> pictures;
    for (const Atlas::Entry& entry : FindKept()) pictures.push_back(Read(entry));
    return pictures;
  }

  gl::OffscreenContext context;
  Atlas atlas;
  std::vector<std::pair<const Sprite*, float>> kept;
  std::vector<KeptPicture> keeps;
};

TEST_F(AtlasPagesTest, PagesOfPicturesNoLongerDrawnGoAndWhatIsStillDrawnLooksTheSame) {
  // Each sprite's first picture stays to stand in for the others; a growing one leaves a picture at each
  // step.
  std::vector<const Sprite*> sprites;
  for (const char* name : {"glow", "rays", "pattern", "panel", "icon_gold", "logo"}) {
    sprites.push_back(Content::LoadAsset<Sprite>(name));
    ASSERT_TRUE(sprites.back()) << name;
    atlas.AddStandIn(*sprites.back(), 64);
  }
  std::vector<std::pair<const Sprite*, float>> growing;
  for (const Sprite* sprite : sprites) {
    for (float pixels = 200; pixels < 1000; pixels *= 1.26f) growing.emplace_back(sprite, pixels);
  }
  kept = {{sprites[0], 44}, {sprites[2], 300}, {sprites[4], 150}};
  Run(static_cast<int>(growing.size()), growing);
  kept.emplace_back(sprites[5], 700);
  Run(1);
  const auto [colored, letters] = atlas.PageCount();
  ASSERT_GE(colored, 3u) << "the growing sprites should have filled pages";
  const std::vector<Picture> before = ReadKept();
  std::vector<Atlas::Entry> placesBefore;
  for (const auto& [sprite, pixels] : kept) placesBefore.push_back(atlas.Find(*sprite, pixels, false));

  // Ten seconds later.
  Run(600);
  EXPECT_EQ(atlas.PageCount().first, 1u);
  ExpectKeptAsLookedUp();
  const std::vector<Picture> after = ReadKept();
  for (std::size_t i = 0; i < kept.size(); i++) {
    SCOPED_TRACE(i);
    EXPECT_EQ(after[i].width, before[i].width);
    EXPECT_EQ(after[i].height, before[i].height);
    EXPECT_TRUE(after[i].pixels == before[i].pixels);
  }
  bool hasMoved = false;
  for (std::size_t i = 0; i < kept.size(); i++) {
    const Atlas::Entry& entry = atlas.Find(*kept[i].first, kept[i].second, false);
    hasMoved |= entry.texture != placesBefore[i].texture || entry.uv.min != placesBefore[i].uv.min;
  }
  EXPECT_TRUE(hasMoved) << "nothing was moved, so this shows nothing";
  // Nothing drawn was made again: with no allowance it would stand in with another size.
  atlas.SetAllowance(Atlas::Duration::zero());
  EXPECT_TRUE(ReadKept()[3].pixels == before[3].pixels);
}

TEST_F(AtlasPagesTest, WhatAPainterKeptFindsItsPictureAfterOthersOfTheSpriteGoAndThePageIsPackedAfresh) {
  // Not a soft gradient, which is drawn from a small picture at any size.
  const Sprite& pattern = *Content::LoadAsset<Sprite>("pattern");
  atlas.AddStandIn(pattern, 64);
  atlas.Tidy();
  atlas.Find(pattern, 1000, false);
  atlas.Find(pattern, 800, false);
  KeptPicture keep;
  const Atlas::Entry first = atlas.Find(pattern, 500, false, &keep);
  const Picture before = Read(first);
  atlas.Tidy();
  atlas.Tidy();
  atlas.Find(pattern, 500, false, &keep);
  // The two large ones go, which moves the kept one within its sprite's list and on its page.
  atlas.LetGoOfPicturesNotDrawnFor(1);

  const Atlas::Entry found = atlas.Find(pattern, 500, false, &keep);
  const Atlas::Entry looked = atlas.Find(pattern, 500, false);
  ASSERT_NE(looked.uv.min, first.uv.min) << "nothing was moved, so this shows nothing";
  EXPECT_EQ(found.texture, looked.texture);
  EXPECT_EQ(found.uv.min, looked.uv.min);
  EXPECT_EQ(found.uv.max, looked.uv.max);
  EXPECT_TRUE(Read(found).pixels == before.pixels);
}

TEST_F(AtlasPagesTest, GrownLargeItKeepsWhatTheLastFrameDrewAndTheFirstPictures) {
  const Sprite& glow = *Content::LoadAsset<Sprite>("glow");
  const Sprite& rays = *Content::LoadAsset<Sprite>("rays");
  atlas.AddStandIn(rays, 64);
  kept = {{&glow, 900}};
  std::vector<std::pair<const Sprite*, float>> growing;
  for (const char* name : {"rays", "glow", "pattern", "panel", "logo", "panel_tint", "cloud", "crest_win",
                           "sky", "vignette", "sparkle", "plate"}) {
    for (float pixels = 250; pixels < 1000; pixels *= 1.26f)
      growing.emplace_back(Content::LoadAsset<Sprite>(name), pixels);
  }
  Run(1);
  const std::vector<Picture> before = ReadKept();
  Run(static_cast<int>(growing.size()) + 1, growing);

  EXPECT_LE(atlas.PageCount().first, 4u);
  ExpectKeptAsLookedUp();
  atlas.SetAllowance(Atlas::Duration::zero());
  EXPECT_TRUE(ReadKept().front().pixels == before.front().pixels);
  // Its first picture, and no other near it, is still there to stand in for a size that it has not got.
  EXPECT_EQ(Read(atlas.Find(rays, 50, false)).width, 66);
}

TEST_F(AtlasPagesTest, ALargePictureNoLongerDrawnGoesSoonerThanASmallOne) {
  // Four of the largest pictures fill the large page and stay. Then a sprite pops in: a passing size is drawn
  // once, and then only its final one, each on a small page.
  for (const char* name : {"panel", "pattern", "plate", "panel_tint"})
    kept.emplace_back(Content::LoadAsset<Sprite>(name), 1000);
  Run(1);
  const Sprite& rays = *Content::LoadAsset<Sprite>("rays");
  const Sprite& icon = *Content::LoadAsset<Sprite>("icon_gold");
  atlas.AddStandIn(rays, 64);
  Run(2, {{&rays, 650}, {&icon, 150}});
  kept.emplace_back(&rays, 1000);
  Run(1);
  const Picture small = Read(atlas.Find(icon, 150, false));
  const int final = Read(atlas.Find(rays, 1000, false)).width;
  ASSERT_NE(Read(atlas.Find(rays, 650, false)).width, final);

  // Three seconds later the final size stands in for the passing one, while the small picture, drawn as long
  // ago, is still there.
  Run(180);
  atlas.SetAllowance(Atlas::Duration::zero());
  EXPECT_EQ(Read(atlas.Find(rays, 650, false)).width, final);
  EXPECT_TRUE(Read(atlas.Find(icon, 150, false)).pixels == small.pixels);
  ExpectKeptAsLookedUp();
}

TEST_F(AtlasPagesTest, AResizingSpriteIsDrawnFromAPictureALittleLargerOrSmallerUntilItHoldsStill) {
  // A ring closing, a little smaller each frame from the largest picture down to a third of it, and one
  // opening from there back up.
  const struct {
    const char* name;
    float from, to, by;
  } cases[] = {{"closing", 1000, 330, 0.97f}, {"opening", 330, 1000, 1.03f}};
  for (const auto& motion : cases) {
    SCOPED_TRACE(motion.name);
    atlas = {};
    const Sprite& rays = *Content::LoadAsset<Sprite>("rays");
    atlas.AddStandIn(rays, 64);
    KeptPicture keep;
    // Each picture drawn, by its page and its middle, with its place there.
    std::map<std::pair<const gl::Texture*, std::pair<float, float>>, Rect> drawn;
    const auto texels = [](const Atlas::Entry& entry, float uv) { return uv * entry.texture->Width(); };
    float shown = 0;
    int standIns = 0;
    Atlas::Entry last;
    for (float pixels = motion.from; motion.by < 1 ? pixels > motion.to : pixels < motion.to;
         pixels *= motion.by) {
      SCOPED_TRACE(pixels);
      atlas.Tidy();
      const Atlas::Entry entry = atlas.Find(rays, pixels, false, &keep);
      const Vec2 middle = (entry.uv.min + entry.uv.max) / 2.f;
      const Rect place = drawn.try_emplace({entry.texture, {middle.x, middle.y}}, entry.uv).first->second;
      // Each was first drawn at its own size, where it lies whole, and stands in for at most two steps.
      const float side = texels(entry, std::abs(place.max.x - place.min.x));
      EXPECT_GE(side, std::min(pixels, 1016.f) / std::exp2(2.f / 3) - 1);
      EXPECT_LT(side, 2 * pixels);
      // Standing in, it keeps half a texel off each side, or the neighbour beyond its rim would show at its
      // edge when drawn smaller.
      const float trimmed = side - texels(entry, std::abs(entry.uv.max.x - entry.uv.min.x));
      EXPECT_TRUE(std::abs(trimmed) < 0.01f || std::abs(trimmed - 1) < 0.01f) << trimmed;
      standIns += std::abs(trimmed - 1) < 0.01f;
      shown = pixels;
      last = entry;
    }
    // Of the five sizes it passed, two were made, and stood in for the others.
    EXPECT_LE(drawn.size(), 3u);
    EXPECT_GT(standIns, 0);

    // Drawn once more at the same size, as for a picture of the screen, it still moves; held still, it is
    // drawn from its own size, as it is when found afresh.
    atlas.Tidy();
    EXPECT_EQ(atlas.Find(rays, shown, false, &keep).uv.min, last.uv.min);
    atlas.Tidy();
    const Atlas::Entry still = atlas.Find(rays, shown, false, &keep);
    const Atlas::Entry looked = atlas.Find(rays, shown, false);
    EXPECT_EQ(still.texture, looked.texture);
    EXPECT_EQ(still.uv.min, looked.uv.min);
    EXPECT_GE(Read(still).width - 2, std::min(shown, 1016.f) - 1);
    EXPECT_LT(Read(still).width - 2, shown * std::exp2(1.f / 3) + 1);
  }
}

TEST_F(AtlasPagesTest, ASoftGradientIsStretchedFromASmallPictureWhileASharpSpriteIsMadeAtItsSize) {
  const Sprite& glow = *Content::LoadAsset<Sprite>("glow");
  const Sprite& logo = *Content::LoadAsset<Sprite>("logo");
  ASSERT_GT(glow.Finest(), 0);
  ASSERT_EQ(logo.Finest(), 0);
  for (const float pixels : {40.f, 200.f, 900.f}) {
    SCOPED_TRACE(pixels);
    const Picture soft = Read(atlas.Find(glow, pixels, false));
    EXPECT_LE(std::max(soft.width, soft.height), glow.Finest() + 2);
    EXPECT_GE(std::max(soft.width, soft.height), std::min(pixels, static_cast<float>(glow.Finest())));
    const Picture sharp = Read(atlas.Find(logo, pixels, false));
    EXPECT_GE(std::max(sharp.width, sharp.height), pixels);
  }
}

TEST_F(AtlasPagesTest, WhenTheLargePageIsFullSmallPagesTakeWhatComesNextAndItLooksTheSame) {
  const char* names[] = {"rays", "pattern", "panel", "cloud",     "crest_win",
                         "sky",  "plate",   "logo",  "panel_tint"};
  std::vector<std::pair<const Sprite*, float>> shown;
  for (const char* name : names) {
    for (const float pixels : {700.f, 1000.f}) {
      shown.emplace_back(Content::LoadAsset<Sprite>(name), pixels);
      atlas.Find(*shown.back().first, pixels, false);
    }
  }
  std::map<int, std::set<const gl::Texture*>> pagesBySide;
  for (const auto& [sprite, pixels] : shown) {
    const Atlas::Entry& entry = atlas.Find(*sprite, pixels, false);
    pagesBySide[entry.texture->Width()].insert(entry.texture);
  }
  // One large page, then as many small ones as it takes.
  EXPECT_EQ(pagesBySide[2048].size(), 1u);
  EXPECT_GE(pagesBySide[1024].size(), 3u);
  EXPECT_EQ(pagesBySide.size(), 2u);

  Atlas fresh;
  for (const auto& [sprite, pixels] : shown) {
    const Atlas::Entry& entry = atlas.Find(*sprite, pixels, false);
    if (entry.texture->Width() != 1024) continue;
    const Picture onSmall = Read(entry);
    EXPECT_TRUE(onSmall.pixels == Read(fresh.Find(*sprite, pixels, false)).pixels) << pixels;
  }
}

TEST_F(AtlasPagesTest, AFurtherSizeOfADrawingIsMadeAsideWhileAnotherSizeStandsInAndLooksAsIfMadeAtOnce) {
  const Sprite& rays = *Content::LoadAsset<Sprite>("rays");
  atlas.AddStandIn(rays, 64);
  const Picture small = Read(atlas.Find(rays, 64, false));
  atlas.SetRasterisingAside(true);
  KeptPicture keep;
  atlas.Tidy();
  // The first frame that shows it large draws the small picture, stretched.
  EXPECT_EQ(Read(atlas.Find(rays, 900, false, &keep)).pixels, small.pixels);

  Picture made;
  for (int frame = 0; frame < 600 && made.width < 900; frame++) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    atlas.Tidy();
    made = Read(atlas.Find(rays, 900, false, &keep));
  }
  Atlas atOnce;
  const Picture expected = Read(atOnce.Find(rays, 900, false));
  EXPECT_EQ(made.width, expected.width);
  EXPECT_EQ(made.pixels, expected.pixels);
}

TEST_F(AtlasPagesTest, ADrawingThatCannotBeMadeAsideIsReportedWhereItIsDrawnAndNotTriedAgain) {
  WriteContent(
      "sprites/fleeting.svg",
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"><circle cx="32" cy="32" r="30"/></svg>)");
  const Sprite& fleeting = *Content::LoadAsset<Sprite>("fleeting");
  atlas.AddStandIn(fleeting, 64);
  std::filesystem::remove(folder / "content/sprites/fleeting.svg");
  atlas.SetRasterisingAside(true);

  int reported = 0, frame = 0;
  for (; frame < 600 && reported == 0; frame++) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    atlas.Tidy();
    try {
      EXPECT_NE(atlas.Find(fleeting, 900, false).texture, nullptr) << "its first picture stands in";
    } catch (const std::runtime_error& error) {
      EXPECT_THAT(error.what(), ::testing::HasSubstr("fleeting.svg"));
      reported++;
    }
  }
  EXPECT_EQ(reported, 1);
  EXPECT_GT(frame, 1) << "the first frame that showed it large should not have tried it";
  atlas.Tidy();
  EXPECT_NO_THROW(atlas.Find(fleeting, 900, false));
}

}  // namespace
}  // namespace engine
