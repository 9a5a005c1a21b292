#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/gl/Device.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class Application;

/// The game's window and its ES 3 context. It turns what happens to it into input, pauses and a request to
/// quit. Making one throws one clear sentence when there is no display or no usable graphics driver.
class Window {
 public:
  explicit Window(const std::string& title);
  ~Window();

  /// From an SVG file. A window does without an icon that cannot be read.
  void SetIcon(const std::filesystem::path& file);
  /// Hands over all that has happened since the last call, and keeps `Screen` at the window's size.
  void DeliverEvents(Application& application);
  /// Returns when there is something to deliver, or after a moment.
  void WaitForEvents();
  /// Shows the frame that was drawn last.
  void Present();

 private:
  /// Keeps the video subsystem open, for longer than all that is made on it.
  struct Video {
    Video();
    ~Video();
  };

  void FitScreen();
  void Deliver(const SDL_Event& event, Application& application);
  void DeliverPointer(const SDL_Event& event);
  /// From shares of the window's size, y down, to pixels of the `Screen`.
  Vec2 ToScreen(Vec2 share) const;
  Vec2 MouseToScreen(int x, int y) const;

  Video video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  std::unique_ptr<void, void (*)(void*)> context;
  std::optional<gl::Device> device;
  Vec2 pixelSize;
  gl::PixelRect viewport;
};

}  // namespace engine
