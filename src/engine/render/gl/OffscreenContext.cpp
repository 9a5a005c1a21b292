/*
 * Makes a hidden 16 by 16 window on SDL's offscreen video driver and an OpenGL ES 3.0 context in
 * it, and takes them down in reverse.
 */
#include "engine/render/gl/OffscreenContext.h"

#include <SDL.h>
#include <fmt/core.h>

#include "engine/host/Platform.h"

namespace engine::gl {

struct OffscreenContext::Native {
  Native() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    Platform::PrepareGraphicsDriver();
    if (SDL_VideoInit("offscreen") == 0) {
      SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
      SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
      SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
      window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    }
    if (window) context = SDL_GL_CreateContext(window);
    if (context) return;

    // Copied before `Close`, whose SDL calls may change the error. `Close` is called by hand
    // because a constructor that throws runs no destructor.
    const std::string message = fmt::format("No OpenGL ES 3.0 context could be made: {}.", SDL_GetError());
    Close();
    throw GraphicsError(message);
  }
  ~Native() { Close(); }

  void Close() const {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_VideoQuit();
  }

  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
};

// `device` is declared after `native`, so it finds the context current and is destroyed before it.
OffscreenContext::OffscreenContext() : native(std::make_unique<Native>()) {}
OffscreenContext::~OffscreenContext() = default;

}  // namespace engine::gl
