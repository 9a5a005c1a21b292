#include "engine/host/Platform.h"

#include <SDL.h>
#include <sched.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/scene/Application.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view FOLDER_NAME = "steelhold";
// Where an install puts the game's data, from the folder of its program. The build sets it from the install
// folders that it is given, such as games/ and share/games/ for a distribution's games.
#ifndef STEELHOLD_INSTALLED_DATA
#define STEELHOLD_INSTALLED_DATA "../share/steelhold"
#endif
constexpr std::string_view URL_SCHEMES[] = {"https://", "http://", "mailto:"};
/// Read by Mesa's drivers when they first open a display, and left alone by any other driver.
constexpr const char* DRIVER_THREAD_OPTION = "mesa_glthread";
/// Read by Mesa's software rasteriser when it starts: how many threads fill in pixels.
constexpr const char* RASTERISER_THREADS_OPTION = "LP_NUM_THREADS";

template <class T>
using SdlMemory = std::unique_ptr<T, void (*)(void*)>;

bool IsInteractive() { return Application::Current().Options().isInteractive; }

fs::path UserFolder(const char* variable, const char* underHome) {
  if (const char* folder = std::getenv(variable); folder && fs::path(folder).is_absolute()) {
    return fs::path(folder) / FOLDER_NAME;
  }
  // A relative home would follow whatever folder the game was started from.
  const char* home = std::getenv("HOME");
  if (!home || !fs::path(home).is_absolute()) {
    throw std::runtime_error("There is no folder to keep progress in: HOME is not set to a full path.");
  }
  return fs::path(home) / underHome / FOLDER_NAME;
}

}  // namespace

std::string Platform::SystemLanguage() {
  if (!IsInteractive()) return "en";
  const SdlMemory<SDL_Locale> locales(SDL_GetPreferredLocales(), &SDL_free);
  return locales && locales->language ? locales->language : "en";
}

bool Platform::OpenUrl(const std::string& url) {
  // The system's opener would as gladly run a local file.
  if (std::ranges::none_of(URL_SCHEMES, [&](std::string_view scheme) { return url.starts_with(scheme); })) {
    if (!url.empty()) LogWarning("Refused to open an address that is neither a web page nor a mailbox.");
    return false;
  }
  OnUrlOpened.Raise(url);
  return !IsInteractive() || SDL_OpenURL(url.c_str()) == 0;
}

fs::path Platform::UserDataFolder() { return UserFolder("XDG_DATA_HOME", ".local/share"); }
fs::path Platform::UserConfigFolder() { return UserFolder("XDG_CONFIG_HOME", ".config"); }

fs::path Platform::ProgramFolder() {
  const SdlMemory<char> folder(SDL_GetBasePath(), &SDL_free);
  if (!folder) throw std::runtime_error("The game cannot tell which folder it is in.");
  return fs::path(folder.get()).parent_path();
}

fs::path Platform::ContentFolder() {
  const fs::path program = ProgramFolder();
  const fs::path installed = (program / STEELHOLD_INSTALLED_DATA / "content").lexically_normal();
  for (const fs::path& folder : {program / "content", installed}) {
    if (fs::is_directory(folder)) return folder;
  }
  throw std::runtime_error(fmt::format("The game's content is missing from {}.", installed.string()));
}

int Platform::RasteriserThreadsFor(int cores) {
  // With a thread on every core, the rasteriser's threads take all of them as soon as a picture is handed
  // over, and the driver's thread, which has the next pass's vertices to work out, waits for a core: at level
  // 7's busiest moment on 15 cores it waited 2.3 to 2.6 ms a frame, and the frame took 12.0 to 13.0 ms
  // against 9.7 to 10.6 with 13 threads. Below 8 cores the pixels are the larger part, and every core helps.
  constexpr int CORES_TO_SPARE = 2, FEWEST_CORES_TO_SPARE_FROM = 8;
  return cores >= FEWEST_CORES_TO_SPARE_FROM ? cores - CORES_TO_SPARE : std::max(cores, 1);
}

void Platform::PrepareGraphicsDriver() {
  if (!std::getenv(RASTERISER_THREADS_OPTION)) {
    // The cores that the game may run on, else (on a machine of more than a thousand) all of them.
    cpu_set_t usable;
    const int cores = sched_getaffinity(0, sizeof(usable), &usable) == 0
                          ? CPU_COUNT(&usable)
                          : static_cast<int>(std::thread::hardware_concurrency());
    setenv(RASTERISER_THREADS_OPTION, std::to_string(RasteriserThreadsFor(cores)).c_str(), 1);
  }
  if (std::getenv(DRIVER_THREAD_OPTION)) return;
  setenv(DRIVER_THREAD_OPTION, "true", 1);
  // Else the driver tells on every start that an option was set, as if the player had set it.
  setenv("MESA_DEBUG", "silent", 0);
}

}  // namespace engine
