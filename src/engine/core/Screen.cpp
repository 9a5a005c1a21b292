/*
 * Keeps the drawable size and its safe area in one shared state, which starts at 540 by 960.
 */
#include "engine/core/Screen.h"

#include "engine/core/Global.h"

namespace engine {
namespace {

struct ScreenState {
  int width = 540, height = 960;
  Rect safeArea{{0, 0}, {540, 960}};
};
Global<ScreenState> screen;

}  // namespace

int Screen::Width() { return screen->width; }
int Screen::Height() { return screen->height; }
Vec2 Screen::Size() { return {screen->width, screen->height}; }
Rect Screen::SafeArea() { return screen->safeArea; }

void Screen::Resize(int width, int height) {
  // At least one pixel each way, so that dividing by a side never meets zero.
  screen->width = std::max(width, 1);
  screen->height = std::max(height, 1);
  screen->safeArea = {{0, 0}, Size()};
}

void Screen::SetSafeArea(Rect area) { screen->safeArea = area; }

}  // namespace engine
