/*
 * Opens an OpenGL ES 3.0 window through SDL and turns SDL's events into calls on `Input` and
 * `Application`. The video subsystem comes first, then window, context and device, and the
 * members' order takes them down in reverse. `DeliverEvents` drains the queue, then measures the
 * window again and matches the on-screen keyboard to what the game wants. The viewport from that
 * measurement serves both `Present` and the conversion of pointer positions.
 */
#include "engine/host/Window.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/assets/Content.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/host/Platform.h"
#include "engine/host/Viewport.h"
#include "engine/input/Input.h"
#include "engine/scene/Application.h"

// Last, since it defines macros with everyday names.
#include <X11/Xlib.h>

namespace engine {
namespace {

// Width over height: a window 960 high is 540 wide.
constexpr float SHAPE = 9.0f / 16;
/// Of the display's usable height, leaving room for the title bar.
constexpr float HEIGHT_SHARE = 0.9f;
constexpr int FALLBACK_HEIGHT = 960;
constexpr int MIN_HEIGHT = 320;
constexpr int ICON_SIZE = 128;
constexpr int IDLE_MILLISECONDS = 100;
/// Fingers are numbered from 0.
constexpr int MOUSE_POINTER = -1;

// Call it straight after the SDL call that failed, since the message takes SDL's latest error
// text.
[[noreturn]] void Fail(std::string_view problem) {
  throw std::runtime_error(fmt::format("{} ({}).", problem, SDL_GetError()));
}

/// While it lives, an X server's complaint is noted instead of ending the process. A driver that cannot make
/// a context says so only in an error that arrives during some later request, and X's default answer to that
/// is to print the request's numbers and exit.
class XErrorCatcher {
 public:
  // Needs the video subsystem to be open, because the driver's name decides whether Xlib is
  // touched. The flag outlives each catcher, so it is cleared here.
  XErrorCatcher()
      : isX(SDL_GetCurrentVideoDriver() && std::string_view(SDL_GetCurrentVideoDriver()) == "x11"),
        previous(isX ? XSetErrorHandler(&Note) : nullptr) {
    *caught = false;
  }
  ~XErrorCatcher() {
    // Xlib has one handler for the whole process, so the earlier one must come back; a null one
    // restores Xlib's default.
    if (isX) XSetErrorHandler(previous);
  }
  XErrorCatcher(const XErrorCatcher&) = delete;
  XErrorCatcher& operator=(const XErrorCatcher&) = delete;

  static bool HasCaught() { return *caught; }

 private:
  static int Note(Display*, XErrorEvent*) {
    *caught = true;
    return 0;
  }

  // Xlib calls back with nothing of ours.
  static inline Global<bool> caught;
  const bool isX;
  int (*const previous)(Display*, XErrorEvent*);
};

SDL_Window* OpenWindow(const std::string& title) {
  // SDL chooses the window's pixel format from these attributes, so they must be set before the
  // window is created.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }

  SDL_Rect display;
  // A usable height of 1000 gives a window of 506 by 900.
  const int height =
      SDL_GetDisplayUsableBounds(0, &display) == 0 ? RoundToInt(display.h * HEIGHT_SHARE) : FALLBACK_HEIGHT;
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        RoundToInt(height * SHAPE), height,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) Fail("A window with OpenGL ES 3.0 cannot be opened");
  SDL_SetWindowMinimumSize(window, RoundToInt(MIN_HEIGHT * SHAPE), MIN_HEIGHT);
  return window;
}

std::optional<Key> KeyOf(SDL_Keycode code) {
  // SDL's own names for the keys listed here, such as "Return", "1" and "Left Shift", are not
  // names in `Key`, so they are matched by code.
  switch (code) {
    case SDLK_AC_BACK:
      return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_1:
      return Key::Digit1;
    case SDLK_2:
      return Key::Digit2;
    case SDLK_LSHIFT:
      return Key::LeftShift;
    default:
      // The rest have the same names on both sides.
      return ParseEnum<Key>(SDL_GetKeyName(code));
  }
}

void DeliverWindowEvent(const SDL_WindowEvent& event, Application& application) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      application.SetPaused(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      application.SetPaused(false);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // Releases that happen while another window has the focus do not arrive here, and keys and
      // pointers would stay down.
      Input::CancelAll();
      break;
    default:
      break;
  }
}

void OfferKeyboard(bool isWanted) {
  // This runs after every delivery, so text input is started or stopped only on a change.
  if (isWanted == (SDL_IsTextInputActive() == SDL_TRUE)) return;
  if (isWanted) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

}  // namespace

Window::Video::Video() {
  // Hints and the driver's environment are read while SDL starts, so all of this precedes
  // `SDL_InitSubSystem`. This hint keeps SDL from catching SIGINT and SIGTERM itself.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // With this and the next hint, a touch is not reported a second time as a mouse, nor a mouse as
  // a touch.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The click that gives the window the focus also counts as a click in the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  Platform::PrepareGraphicsDriver();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");

  // With no display SDL falls back on a driver that shows nothing, and the game would seem to hang.
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    // A constructor that throws gets no destructor call, so the subsystem is closed here.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("There is no display to open a window on.");
  }
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const std::string& title)
    : window(nullptr, &SDL_DestroyWindow), context(nullptr, &SDL_GL_DeleteContext) {
  {
    const XErrorCatcher catcher;
    window.reset(OpenWindow(title));
    context.reset(SDL_GL_CreateContext(window.get()));
    // A context may be returned although the X server complained, so both signs of failure are
    // checked.
    if (!context || XErrorCatcher::HasCaught()) Fail("The graphics driver does not offer OpenGL ES 3.0");
  }
  // Where it can, a late frame tears rather than halving the frame rate.
  if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  // Made only now, when the new context is current on this thread.
  device.emplace();
  FitScreen();
}

Window::~Window() = default;

void Window::SetIcon(const std::filesystem::path& file) {
  SDL_RWops* drawing = SDL_RWFromFile(file.c_str(), "rb");
  if (!drawing) return;
  SDL_Surface* icon = IMG_LoadSizedSVG_RW(drawing, ICON_SIZE, ICON_SIZE);
  // The SVG loader leaves the stream open, so it is closed here whether or not the loading worked.
  SDL_RWclose(drawing);
  if (icon) SDL_SetWindowIcon(window.get(), icon);
  // SDL keeps its own copy of the icon, and freeing a null surface does nothing.
  SDL_FreeSurface(icon);
}

void Window::DeliverEvents(Application& application) {
  for (SDL_Event event; SDL_PollEvent(&event);) Deliver(event, application);
  // Once for the whole queue, so a burst of resize events costs at most one `Screen::Resize`.
  FitScreen();
  OfferKeyboard(Input::IsTextWanted());
}

// Given no event to fill, SDL leaves the one that arrived in the queue for `DeliverEvents`.
void Window::WaitForEvents() { SDL_WaitEventTimeout(nullptr, IDLE_MILLISECONDS); }

void Window::Present() {
  device->Present(viewport, Content::FindColor("ink").value_or(BLACK));
  SDL_GL_SwapWindow(window.get());
}

void Window::FitScreen() {
  int width = 0, height = 0;
  // Pixels, which on a high-density display outnumber the units of `SDL_GetWindowSize`. A drawable
  // of 1600 by 1000 gets a viewport of 750 by 1000 at x 425.
  SDL_GL_GetDrawableSize(window.get(), &width, &height);
  pixelSize = Vec2(width, height);
  viewport = ViewportIn(width, height);
  if (Screen::Width() != viewport.width || Screen::Height() != viewport.height) {
    Screen::Resize(viewport.width, viewport.height);
  }
}

void Window::Deliver(const SDL_Event& event, Application& application) {
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      application.RequestQuit();
      break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
      application.SetPaused(event.type == SDL_APP_WILLENTERBACKGROUND);
      break;
    case SDL_WINDOWEVENT:
      DeliverWindowEvent(event.window, application);
      break;
    case SDL_KEYDOWN:
      // SDL sends further key-down events while a key is held, so repeats reach `PressKey` too.
      if (const auto key = KeyOf(event.key.keysym.sym)) Input::PressKey(*key);
      break;
    case SDL_KEYUP:
      if (const auto key = KeyOf(event.key.keysym.sym)) Input::ReleaseKey(*key);
      break;
    case SDL_TEXTINPUT:
      Input::TypeText(event.text.text);
      break;
    default:
      DeliverPointer(event);
  }
}

void Window::DeliverPointer(const SDL_Event& event) {
  // Both are views of one union, and each is read only in the cases for its own kind of event.
  const SDL_MouseButtonEvent& button = event.button;
  const SDL_TouchFingerEvent& finger = event.tfinger;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (button.button == SDL_BUTTON_LEFT)
        Input::PressPointer(MOUSE_POINTER, MouseToScreen(button.x, button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (button.button == SDL_BUTTON_LEFT)
        Input::ReleasePointer(MOUSE_POINTER, MouseToScreen(button.x, button.y));
      break;
    case SDL_MOUSEMOTION:
      Input::MovePointer(MOUSE_POINTER, MouseToScreen(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEWHEEL:
      Input::TurnWheel(MouseToScreen(event.wheel.mouseX, event.wheel.mouseY),
                       {event.wheel.preciseX, event.wheel.preciseY});
      break;
    case SDL_FINGERDOWN:
      Input::PressPointer(static_cast<int>(finger.fingerId), ToScreen({finger.x, finger.y}));
      break;
    case SDL_FINGERMOTION:
      Input::MovePointer(static_cast<int>(finger.fingerId), ToScreen({finger.x, finger.y}));
      break;
    case SDL_FINGERUP:
      Input::ReleasePointer(static_cast<int>(finger.fingerId), ToScreen({finger.x, finger.y}));
      break;
    default:
      break;
  }
}

Vec2 Window::ToScreen(Vec2 share) const {
  // Flips y and moves the origin to the viewport's corner. With a drawable of 1600 by 1000 and the
  // viewport at x 425, the share (0.5, 0.25) becomes (800, 750) and then (375, 750). Over the side
  // bars x falls below 0 or beyond the viewport's width.
  return Vec2(share.x, 1 - share.y) * pixelSize - Vec2(viewport.x, viewport.y);
}

Vec2 Window::MouseToScreen(int x, int y) const {
  int width = 1, height = 1;
  SDL_GetWindowSize(window.get(), &width, &height);
  // Mouse positions are whole window units, so half a unit is added to aim at the middle of one.
  // Dividing by the window's size makes them shares, which hold at any pixel density.
  return ToScreen((Vec2(x, y) + 0.5f) / Vec2(width, height));
}

}  // namespace engine
