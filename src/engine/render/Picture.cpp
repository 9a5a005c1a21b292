/*
 * Reads image files into premultiplied RGBA bytes and writes them back as PNG, going through SDL
 * surfaces both ways. Reading decodes, converts to four bytes a pixel and then multiplies the
 * colours by alpha; writing undoes that on a copy. FlipRows and At find pixels by arithmetic
 * alone, so the bytes must be exactly 4 * width * height, without gaps between rows.
 */
#include "engine/render/Picture.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

using SurfacePointer = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePointer Decode(const std::filesystem::path& file, int svgSize) {
  if (file.extension() != ".svg") return {IMG_Load(file.c_str()), &SDL_FreeSurface};
  SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
  if (!source) return {nullptr, &SDL_FreeSurface};
  SurfacePointer surface(IMG_LoadSizedSVG_RW(source, svgSize, svgSize), &SDL_FreeSurface);
  // The sized SVG loader leaves its source open, so it is closed here, whether or not the decoding
  // worked.
  SDL_RWclose(source);
  return surface;
}

}  // namespace

Picture Picture::ReadFile(const std::filesystem::path& file, int svgSize) {
  SurfacePointer surface = Decode(file, svgSize);
  // The converted surface is made before reset frees the one it is made from. A failed conversion
  // leaves null, which the next line reports.
  if (surface) surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!surface) throw std::runtime_error(fmt::format("Cannot read {}: {}", file.string(), SDL_GetError()));

  Picture picture{surface->w, surface->h, {}};
  const auto* bytes = static_cast<const std::uint8_t*>(surface->pixels);
  picture.pixels.assign(bytes, bytes + std::ptrdiff_t{4} * surface->w * surface->h);
  for (std::size_t i = 0; i < picture.pixels.size(); i += 4) {
    std::uint8_t* pixel = &picture.pixels[i];
    // Division rounds down: 200 at alpha 128 becomes 100.
    for (int channel = 0; channel < 3; channel++) pixel[channel] = pixel[channel] * pixel[3] / 255;
  }
  return picture;
}

void Picture::ForgetThisThread() { SDL_TLSCleanup(); }

void Picture::WritePng(const std::filesystem::path& file) const {
  std::vector<std::uint8_t> straight = pixels;
  for (std::size_t i = 0; i < straight.size(); i += 4) {
    std::uint8_t* pixel = &straight[i];
    // Alpha 0 would divide by zero below.
    if (pixel[3] == 0) continue;
    // The 100 from alpha 128 comes back as 199, so a round trip can lose a little. The cap holds a
    // colour above its alpha to a byte.
    for (int channel = 0; channel < 3; channel++)
      pixel[channel] = std::min(pixel[channel] * 255 / pixel[3], 255);
  }
  // The surface borrows the bytes of `straight`, which must outlive it.
  const SurfacePointer surface(SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), width, height, 32,
                                                                  width * 4, SDL_PIXELFORMAT_RGBA32),
                               &SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
  }
}

void Picture::FlipRows() {
  const std::ptrdiff_t rowSize = std::ptrdiff_t{4} * width;
  // With 5 rows, 0 swaps with 4 and 1 with 3, and the middle one stays.
  for (int row = 0; row < height / 2; row++) {
    const auto upper = pixels.begin() + row * rowSize;
    std::swap_ranges(upper, upper + rowSize, pixels.end() - (row + 1) * rowSize);
  }
}

Color Picture::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) {
    throw std::out_of_range(fmt::format("({}, {}) is outside the picture", x, y));
  }
  const std::uint8_t* pixel = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
  return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

}  // namespace engine
