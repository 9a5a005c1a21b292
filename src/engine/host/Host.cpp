#include "engine/host/Host.h"

#include <SDL.h>
#include <malloc.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "engine/assets/Content.h"
#include "engine/core/CrashReport.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/host/FramePacer.h"
#include "engine/host/FrameRunner.h"
#include "engine/host/Platform.h"
#include "engine/host/Window.h"
#include "engine/render/Drawing.h"

namespace engine {
namespace {

constexpr std::string_view LOG_FILE = "game.log";

// A signal handler can reach nothing but a plain static.
volatile std::sig_atomic_t isAskedToEnd = 0;

void HandleSignals() {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { isAskedToEnd = 1; });
  // A closed connection or a full quota is then an error of the call that met it, not the game's end.
  for (const int signal : {SIGPIPE, SIGXFSZ}) std::signal(signal, SIG_IGN);
}

ApplicationOptions OptionsForPlayer(const StartupHooks& startup) {
  return {.contentFolders = {Platform::ContentFolder()},
          .dataFolder = Platform::UserDataFolder(),
          .configFolder = Platform::UserConfigFolder(),
          .startup = startup,
          .seed = std::random_device()(),
          .screenWidth = Screen::Width(),
          .screenHeight = Screen::Height(),
          .isInteractive = true};
}

void RunFrames(Application& application, Window& window) {
  FramePacer pacer;
  FrameRunner frames([&window] { window.Present(); });
  while (!isAskedToEnd && !application.IsQuitRequested()) {
    const float seconds = pacer.WaitForFrame();
    window.DeliverEvents(application);
    if (application.IsPaused()) {
      window.WaitForEvents();
      pacer.Restart();
    } else {
      frames.RunFrame(application, seconds);
    }
  }
}

void Play(const HostOptions& options) {
  KeepHeapLean();
  Window window(options.title);
  Application application(OptionsForPlayer(options.startup));
  LogToFile(application.Options().dataFolder / LOG_FILE);
  CrashReport::WriteTo(application.Options().dataFolder / LOG_FILE);
  if (const auto icon = Content::FindFile(options.icon)) window.SetIcon(*icon);
  application.SetDrawing(true);
  Drawing::SetPaced(true);
  // It doubles what a frame costs a software rasteriser, and switching it off in play means compiling afresh.
  Drawing::SetMultisampling(!gl::Device::Current().IsSoftware());
  application.Start();
  RunFrames(application, window);
  application.Quit();
}

void TellFatalProblem(const std::string& title, const char* problem) {
  std::fprintf(stderr, "%s: %s\n", title.c_str(), problem);
  // A player who started the game from a desktop's menu has no terminal to read.
  if (!isatty(STDERR_FILENO) && std::getenv("XDG_CURRENT_DESKTOP")) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), problem, nullptr);
  }
}

}  // namespace

/// Large blocks, which are mostly the graphics driver's textures and buffers, are then mapped for each
/// and handed back to the system when they go. By default the allocator raises this limit whenever such a
/// block is freed and keeps later ones in its heap, where what loading frees stays resident: 25 to 50 MB.
constexpr int LARGE_BLOCK = 1 << 20;
/// Every thread allocates from the one heap. The graphics driver's own thread sorts each frame's triangles
/// into memory that it lets go of once the frame is drawn: in a heap of its own, the game could not use that
/// memory in turn, and three levels held 15 MB more.
constexpr int HEAPS = 1;

/// Frames between two hand-backs of the heap's free pages. The allocator gives back only the free end of the
/// heap by itself, but what a scene or a window lets go of lies in its middle: in a run of three levels at
/// 1080x1920 the peaks after each were 2, 3 and 10 MB lower with this, single runs varying by a few MB. A
/// hand-back took 0.3 ms of the game's thread (0.7 in one in ten) there, and the driver may take some of the
/// pages back for the next frame.
constexpr int FRAMES_BETWEEN_HAND_BACKS = 60;
bool isHeapKeptLean = false;

void KeepHeapLean() {
  mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
  mallopt(M_ARENA_MAX, HEAPS);
  isHeapKeptLean = true;
}

void HandBackFreeHeap() {
  static int frames = 0;
  if (isHeapKeptLean && ++frames % FRAMES_BETWEEN_HAND_BACKS == 0) malloc_trim(0);
}

int PlayInWindow(const HostOptions& options) {
  HandleSignals();
  int exitCode = EXIT_SUCCESS;
  try {
    Play(options);
  } catch (const std::exception& problem) {
    TellFatalProblem(options.title, problem.what());
    exitCode = EXIT_FAILURE;
  }
  SDL_Quit();
  return exitCode;
}

}  // namespace engine
