#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"

namespace engine {

/// The moments at which the engine's modules do their work, in the order they come.
enum class Phase {
  /// Once, before any start-up hook. What is thrown here stops the application from starting.
  Opening,

  Input,
  /// In each physics step, after the step hooks and step tweens: the solver, then its events.
  Solver,
  // Then frame hooks and routines.
  Tweens,
  Animators,
  Particles,
  Cameras,
  // Then after-frame hooks.
  Layout,
  Sound,
  /// These two are skipped while drawing is off, and must not change how the game plays.
  DrawWorld,
  DrawInterface,
  // Then end-of-frame routines, destruction and scene loads.
  Commit,

  /// After the pause hooks, and after everything has been destroyed at quit.
  Suspending,
};

/// Has a module's function called at every such phase. Declare it at namespace scope in the module's .cpp:
///
///     const FrameTask POSE_ANIMATORS(Phase::Animators, &PoseAll);
///
/// Tasks that share a phase run by `order`, lowest first.
class FrameTask {
 public:
  FrameTask(Phase phase, void (*run)(), int order = 0);
};

/// What the game does as it starts, in three phases.
struct StartupHooks {
  std::function<void()> firstOfAll;
  std::function<void()> beforeFirstScene;
  /// After that scene's created hooks and before its start hooks.
  std::function<void()> afterFirstScene;
};

struct ApplicationOptions {
  /// Searched in order, so that test content can lie over the game's.
  std::vector<std::filesystem::path> contentFolders;
  /// Where progress is kept. Empty keeps it in memory only.
  std::filesystem::path dataFolder;
  /// Where the user's settings lie. Empty means none.
  std::filesystem::path configFolder;
  /// The scene to start in: the first of the build unless set, and none if set to "".
  std::optional<std::string> firstScene;
  StartupHooks startup;
  std::uint64_t seed = 1;
  /// Replaces the wall clock by one that starts here and follows the frames.
  std::optional<DateTime> virtualClock;
  int screenWidth = 540, screenHeight = 960;
  /// A player is at a window: only then are sound, haptics and the browser used.
  bool isInteractive = false;
};

/// For a host that shows each frame only after the next one's update: called just before a frame draws and
/// just after, when it draws.
struct DrawingHooks {
  std::function<void()> before, after;
};

/// One run of the game, with no window and no clock of its own: a host or a test calls `RunFrame`. There
/// is one at a time, and every `Global` ends with it. Destroying it without `Quit` runs no hook and
/// commits nothing, as if the process had been killed.
class Application {
 public:
  /// Raised after the components' pause hooks, with whether the game is now paused.
  static inline GlobalEvent<bool> OnPaused;

  explicit Application(ApplicationOptions options);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  static Application& Current();
  const ApplicationOptions& Options() const { return options; }

  /// Runs the start-up hooks and loads the first scene. Throws one clear sentence if it cannot.
  void Start();
  void RunFrame(float realSeconds, const DrawingHooks& hooks = {});

  /// Whether frames draw. Off at first; turning it on needs a current GL context.
  void SetDrawing(bool drawing) { isDrawing = drawing; }
  bool IsDrawing() const { return isDrawing; }
  /// Draws things as they stand, without advancing anything.
  void Draw();

  /// While paused, frames do nothing.
  void SetPaused(bool paused);
  bool IsPaused() const { return isPaused; }

  /// Asks the host to quit after this frame.
  void RequestQuit() { isQuitRequested = true; }
  bool IsQuitRequested() const { return isQuitRequested; }
  /// Runs the quitting hooks, destroys everything and commits the store.
  void Quit();

 private:
  void RunPhysicsSteps();

  ApplicationOptions options;
  bool isDrawing = false;
  bool isPaused = false;
  bool isQuitRequested = false;
  bool isQuitting = false;
};

}  // namespace engine
