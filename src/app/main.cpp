/*
 * Plays the game in a window and returns the engine's result.
 */
#include "app/Startup.h"
#include "engine/host/Host.h"

int main() {
  return engine::PlayInWindow(
      {.title = "Steelhold", .icon = "sprites/app_icon.svg", .startup = game::Startup()});
}
