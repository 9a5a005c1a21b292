/*
 * Finds installed fonts, shapes text with them and renders single glyphs to pictures. Fontconfig
 * ranks the system's fonts once against the theme, and later searches walk that ranking until a
 * font both fits and opens. An opened font becomes a `Face` in one shared `Library`, and its index
 * there is the number callers pass back to `Shape` and `Rasterise`. HarfBuzz does the shaping and
 * FreeType the outlines, each from its own reading of the same file. Lengths leave in ems, so
 * shaping does not depend on the pixel size.
 */
#include "engine/text/Fonts.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include <map>

#include "engine/assets/Content.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Turns a C library's release function into a deleter type without state. `unique_ptr` skips it
// for null, so the release functions are not called on handles that were never opened.
template <auto RELEASE>
struct Releaser {
  void operator()(auto* thing) const { RELEASE(thing); }
};
template <class T, auto RELEASE>
using Owned = std::unique_ptr<T, Releaser<RELEASE>>;
using OwnedGlyph = Owned<FT_GlyphRec, FT_Done_Glyph>;

struct Face {
  std::string file;
  Owned<FT_FaceRec, FT_Done_Face> outlines;
  Owned<hb_font_t, hb_font_destroy> shaper;
};

const FcChar8* ToFontText(const std::string& text) { return reinterpret_cast<const FcChar8*>(text.c_str()); }

std::string FileOf(const FcPattern* font) {
  FcChar8* file = nullptr;
  return FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch ? reinterpret_cast<const char*>(file)
                                                                      : "";
}

bool HasCharacter(const FcPattern* font, char32_t character) {
  FcCharSet* characters = nullptr;
  return FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) == FcResultMatch &&
         FcCharSetHasChar(characters, character);
}

class Library {
 public:
  Library() : configuration(FcInitLoadConfigAndFonts()) {
    FT_Library opened = nullptr;
    if (!configuration || FT_Init_FreeType(&opened) != 0) throw std::runtime_error("Fonts cannot be loaded.");
    outlines.reset(opened);
    RankInstalledFonts();
  }

  // Tries the exact file the theme names, then the best ranked font that opens. The answer is kept
  // by weight, so the warning for a missing font appears once for each.
  int FaceOfWeight(const std::string& weight) {
    if (const auto known = byWeight.find(weight); known != byWeight.end()) return known->second;
    const std::string& name = Content::Data("theme.yaml")["font"].Required(weight).Text();
    auto face = FaceOfFile(name);
    if (!face) {
      LogWarning("The font {} is not installed; another is used.", name);
      face = OpenFirst([](const FcPattern*) { return true; });
    }
    if (!face) throw std::runtime_error("No font is installed.");
    return byWeight[weight] = *face;
  }

  std::optional<int> FaceOfFile(const std::string& name) {
    // A failed search is kept too, as an empty optional, so a missing font does not cost a walk
    // through the ranking each time. The slash in the test below makes the whole file name match:
    // `Sans.ttf` does not find `OpenSans.ttf`.
    const auto [known, isNew] = byFile.try_emplace(name);
    if (isNew)
      known->second = OpenFirst([&](const FcPattern* font) { return FileOf(font).ends_with("/" + name); });
    return known->second;
  }

  // `firstFallbacks` is checked on each call and stays out of `byCharacter`, so a new list takes
  // effect at once. Only the search through the ranking is remembered.
  std::optional<int> FallbackFor(char32_t character) {
    for (const std::string& name : firstFallbacks) {
      const std::optional<int> face = FaceOfFile(name);
      if (face && FT_Get_Char_Index(faces[*face].outlines.get(), character) != 0) return face;
    }
    const auto [known, isNew] = byCharacter.try_emplace(character);
    if (isNew)
      known->second = OpenFirst([&](const FcPattern* font) { return HasCharacter(font, character); });
    return known->second;
  }

  // Declared before `faces` so that it is destroyed after them: closing the FreeType library also
  // frees its faces, and releasing those afterwards would free them twice.
  Owned<FT_LibraryRec_, FT_Done_FreeType> outlines;
  // Only ever appended to, since the index of a face is its public number.
  std::vector<Face> faces;
  std::vector<std::string> firstFallbacks;

 private:
  void RankInstalledFonts() {
    const DataNode& font = Content::Data("theme.yaml")["font"];
    const Owned<FcPattern, FcPatternDestroy> wanted(FcPatternCreate());
    FcPatternAddString(wanted.get(), FC_FAMILY, ToFontText(font.Required("family").Text()));
    // Order matters: families added earlier rank higher, so the theme's own family comes before
    // its fallbacks.
    for (const DataNode& family : font["fallbacks"].Items()) {
      FcPatternAddString(wanted.get(), FC_FAMILY, ToFontText(family.Text()));
    }
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, FC_WEIGHT_BLACK);
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    // `FcFalse` turns trimming off. With it on, fonts that add no new characters would be left
    // out, and a search by file name could miss an installed font.
    ranked.reset(FcFontSort(configuration.get(), wanted.get(), FcFalse, nullptr, &result));
  }

  std::optional<int> OpenFirst(const std::function<bool(const FcPattern*)>& fits) {
    for (int i = 0; ranked && i < ranked->nfont; i++) {
      if (!fits(ranked->fonts[i])) continue;
      // A font that fits but cannot be used is passed over, and the search goes on down the
      // ranking.
      if (const auto face = Open(FileOf(ranked->fonts[i]))) return face;
    }
    return std::nullopt;
  }

  // Returns the existing number when the file is already open, so two weights that name one file
  // share a face. Empty when the file cannot be read or has no plain outlines.
  std::optional<int> Open(const std::string& file) {
    if (const auto open = std::ranges::find(faces, file, &Face::file); open != faces.end()) {
      return static_cast<int>(open - faces.begin());
    }
    FT_Face opened = nullptr;
    if (FT_New_Face(outlines.get(), file.c_str(), 0, &opened) != 0) return std::nullopt;
    // Owned before the check below, so a rejected font is closed on return.
    Face face{file, Owned<FT_FaceRec, FT_Done_Face>(opened)};
    if (!FT_IS_SCALABLE(opened) || FT_HAS_COLOR(opened)) return std::nullopt;

    const Owned<hb_blob_t, hb_blob_destroy> bytes(hb_blob_create_from_file(file.c_str()));
    const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(bytes.get(), 0));
    // The font holds references to its face and data, so the local handles may go. No scale is
    // set, which leaves positions in font units; `Shape` relies on that when it divides by the em.
    face.shaper.reset(hb_font_create(tables.get()));
    faces.push_back(std::move(face));
    return static_cast<int>(faces.size()) - 1;
  }

  Owned<FcConfig, FcConfigDestroy> configuration;
  Owned<FcFontSet, FcFontSetDestroy> ranked;
  std::map<std::string, int> byWeight;
  std::map<std::string, std::optional<int>> byFile;
  std::map<char32_t, std::optional<int>> byCharacter;
};

Global<Library> library;

// FreeType's 26.6 fixed point, in 64ths of a pixel: 1.5 becomes 96.
FT_F26Dot6 ToFixed(float pixels) { return RoundToInt(pixels * 64); }

/// The glyph that is loaded in the face as coverage, or with a `radius` the band along its edges.
OwnedGlyph RenderLoaded(FT_Face face, float radius) {
  FT_Glyph glyph = nullptr;
  if (FT_Get_Glyph(face->glyph, &glyph) != 0) return nullptr;
  if (FT_Stroker stroker = nullptr; radius > 0 && FT_Stroker_New(library->outlines.get(), &stroker) == 0) {
    FT_Stroker_Set(stroker, ToFixed(radius), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // `true` frees the plain glyph and puts the stroked one in its place. The stroke reaches
    // `radius` to both sides of the edge, so the band overlaps the body as well as growing it.
    FT_Glyph_Stroke(&glyph, stroker, true);
    FT_Stroker_Done(stroker);
  }
  // On success `glyph` is replaced by its bitmap, on failure it is left as it was. Taking
  // ownership afterwards therefore releases the right one either way.
  const bool isRendered = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
  OwnedGlyph owned(glyph);
  return isRendered ? std::move(owned) : nullptr;
}

// Needs a glyph that `RenderLoaded` returned and that is not null; the cast holds only for
// rendered glyphs.
const FT_BitmapGlyphRec& BitmapOf(const OwnedGlyph& glyph) {
  return *reinterpret_cast<FT_BitmapGlyph>(glyph.get());
}

void Overlay(Picture& picture, int left, int top, const FT_BitmapGlyphRec& layer) {
  for (int y = 0; y < static_cast<int>(layer.bitmap.rows); y++) {
    for (int x = 0; x < static_cast<int>(layer.bitmap.width); x++) {
      // `left` and `top` place the picture's corner about the pen, with y upwards, while rows run
      // downwards. With a corner at (1, 11) and a layer at (2, 10), the layer's first pixel lands
      // in column 1, row 1.
      const int column = x + layer.left - left, row = y + top - layer.top;
      if (column < 0 || column >= picture.width || row < 0 || row >= picture.height) continue;
      std::uint8_t* pixel = &picture.pixels[static_cast<std::size_t>(row * picture.width + column) * 4];
      // The stronger coverage wins instead of the sum, so the overlap of body and band cannot
      // overflow. All four channels are equal, which lets the first stand for them.
      std::fill_n(pixel, 4, std::max(*pixel, layer.bitmap.buffer[y * layer.bitmap.pitch + x]));
    }
  }
}

}  // namespace

int Fonts::FaceOfWeight(const std::string& weight) { return library->FaceOfWeight(weight); }

int Fonts::FaceFor(char32_t character, int preferred) {
  if (FT_Get_Char_Index(library->faces[preferred].outlines.get(), character) != 0) return preferred;
  // If no font has the character, `preferred` is returned and shapes it as its missing glyph.
  return library->FallbackFor(character).value_or(preferred);
}

const std::vector<std::string>& Fonts::FirstFallbacks() { return library->firstFallbacks; }

void Fonts::SetFirstFallbacks(std::vector<std::string> fileNames) {
  library->firstFallbacks = std::move(fileNames);
}

bool Fonts::IsInstalled(const std::string& fileName) { return library->FaceOfFile(fileName).has_value(); }

std::vector<ShapedGlyph> Fonts::Shape(int face, std::span<const std::uint32_t> characters) {
  const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
  // Numbers each character by its index in the span, which comes back as `cluster` after shaping.
  hb_buffer_add_utf32(buffer.get(), characters.data(), static_cast<int>(characters.size()), 0, -1);
  hb_buffer_guess_segment_properties(buffer.get());
  hb_shape(library->faces[face].shaper.get(), buffer.get(), nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  const float em = library->faces[face].outlines->units_per_EM;
  std::vector<ShapedGlyph> glyphs;
  for (unsigned i = 0; i < count; i++) {
    // After shaping, `codepoint` holds a glyph index and no longer a character. An advance of 600
    // units in a face of 1000 units per em becomes 0.6.
    glyphs.push_back({infos[i].codepoint, infos[i].cluster, static_cast<float>(positions[i].x_advance) / em,
                      Vec2(positions[i].x_offset, positions[i].y_offset) / em});
  }
  return glyphs;
}

GlyphPicture Fonts::Rasterise(const GlyphKey& glyph, float pixelsPerEm) {
  FT_Face face = library->faces[glyph.face].outlines.get();
  // At 72 dpi a point is a pixel, so the size is given in pixels per em. It is set on the shared
  // face and must precede the load.
  FT_Set_Char_Size(face, 0, ToFixed(pixelsPerEm), 72, 72);
  if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
  // `RenderLoaded` works on a copy of the loaded glyph, so the same load serves for the band
  // below.
  const OwnedGlyph body = RenderLoaded(face, 0);
  if (!body || BitmapOf(body).bitmap.width == 0) return {};
  const OwnedGlyph band = glyph.outline > 0 ? RenderLoaded(face, glyph.outline * pixelsPerEm) : nullptr;

  // A clear pixel all round lets the edges fade.
  const FT_BitmapGlyphRec& outer = BitmapOf(band ? band : body);
  // Both move out by the clear pixel: a bitmap 10 wide at left 3 gives a picture 12 wide at left
  // 2.
  const int left = outer.left - 1, top = outer.top + 1;
  Picture picture{static_cast<int>(outer.bitmap.width) + 2, static_cast<int>(outer.bitmap.rows) + 2};
  picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height * 4);
  Overlay(picture, left, top, BitmapOf(body));
  if (band) Overlay(picture, left, top, outer);

  // With top 21, height 24 and 40 pixels per em, the vertical range is -3 / 40 to 21 / 40, or
  // -0.075 to 0.525.
  const Rect bounds{Vec2(left, top - picture.height) / pixelsPerEm,
                    Vec2(left + picture.width, top) / pixelsPerEm};
  return {std::move(picture), bounds};
}

}  // namespace engine
