// steelhold-icons SVG FOLDER NAME SIZE...: draws the icon at each size as FOLDER/<size>x<size>/apps/NAME.png,
// as the desktop's icon themes lay it out. Used by the build.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "Usage: steelhold-icons SVG FOLDER NAME SIZE...\n");
    return 2;
  }
  const std::filesystem::path drawing = argv[1];
  const std::filesystem::path folder = argv[2];
  const std::string name = argv[3];
  for (int index = 4; index < argc; index++) {
    const int size = std::stoi(argv[index]);
    SDL_RWops* source = SDL_RWFromFile(drawing.c_str(), "rb");
    SDL_Surface* icon = source ? IMG_LoadSizedSVG_RW(source, size, size) : nullptr;
    if (source) SDL_RWclose(source);
    const std::string side = std::to_string(size);
    const std::filesystem::path written = folder / (side + "x" + side) / "apps" / (name + ".png");
    std::filesystem::create_directories(written.parent_path());
    if (!icon || icon->w != size || IMG_SavePNG(icon, written.c_str()) != 0) {
      std::fprintf(stderr, "%s cannot be drawn at %d pixels: %s\n", drawing.c_str(), size, SDL_GetError());
      return 1;
    }
    SDL_FreeSurface(icon);
  }
  return 0;
}
