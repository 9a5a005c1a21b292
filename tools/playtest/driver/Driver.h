#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"
#include "engine/render/Picture.h"
#include "engine/scene/Application.h"
#include "playtest/driver/Failure.h"
#include "playtest/driver/TemporaryFolder.h"

namespace engine {
class FrameRunner;
}
namespace engine::gl {
class OffscreenContext;
}

namespace playtest {

struct DriverOptions {
  /// Stands for the user's data folder. Empty takes a temporary one.
  std::filesystem::path dataFolder;
  std::filesystem::path pictureFolder = ".";
  std::uint64_t seed = 1;
  int width = 540, height = 960;
};

/// The whole game, with its real content, physics and store, on a virtual clock and with no window. It owns
/// the `Application`, so a test that uses it must make no other. What does not hold throws a `Failure`, as
/// does any frame in which the game logs an error that is not tolerated. Touches are in "Touches.h".
///
///     Driver game;
///     game.Run("start \n until 10 unlocked \n tap text:play");
class Driver {
 public:
  using Habit = std::function<void(Driver&)>;

  explicit Driver(DriverOptions options = {});
  ~Driver();

  /// Runs lines of a scenario. A failure names the line, counted over all calls.
  void Run(std::string_view lines);
  /// Stores the progress of a player in tests/content/saves/, before a start.
  void Load(std::string_view save);
  /// Quits the game if it runs, so that what goes wrong only then is seen too.
  void Finish();

  /// As a player would, or straight into a scene. Its first frame has run on return.
  void Start(std::optional<std::string> scene = {});
  void Quit();
  /// Drops the game with no hook run and nothing more saved.
  void Kill();
  bool IsRunning() const { return application != nullptr; }
  /// Throws when the game is not running.
  engine::Application& Game() const;

  /// One frame, and nothing else.
  void Step();
  /// Lets real time pass, also for a game that is paused or not running.
  void Wait(float seconds);
  /// Asks before each frame. False when the time ran out first.
  bool WaitUntil(float seconds, const std::function<bool()>& isDone);
  void MoveClock(engine::TimeSpan span);

  /// What the player does unasked, such as answering a dialog. Reflexes run before a frame of waiting and
  /// before a touch; the frames that they take do not count as waited. An empty one drops that name's.
  void SetReflex(const std::string& name, Habit reflex);
  void RunReflexes();
  /// Looks at the game after every frame, changes nothing, and throws what it finds wrong. An empty one drops
  /// that name's.
  void SetWatch(const std::string& name, Habit watch);
  /// Runs at once if the game is running, and at every launch before its start-up hooks.
  void SetPreparation(const std::string& name, Habit preparation);

  /// Draws things as they stand. The first call opens the graphics device.
  engine::Picture TakePicture();
  /// Whether every frame is drawn, which must not change how the game plays.
  void SetDrawing(bool isOn);
  /// Whether frames are run as the window runs them, each drawn frame waited for to its last pixel after the
  /// next frame's update. Off at first: the driver is then left to draw at its own pace.
  void SetShownAsInTheWindow(bool isOn);

  /// What each frame since the last call cost the game's own thread, in milliseconds of processor time.
  std::vector<float> TakeFrameCosts() { return std::exchange(frameCosts, {}); }

  /// From now on, errors that hold these words fail nothing.
  void Tolerate(std::string words);
  /// Whether a warning or an error so far holds these words.
  bool HasLogged(std::string_view words) const;

  const DriverOptions& Options() const { return options; }
  /// Stands for the user's configuration folder.
  const std::filesystem::path& ConfigFolder() const { return configFolder.Path(); }

 private:
  void RunLine(std::string_view line);
  void Hear(engine::LogLevel level, std::string_view message);
  void FailOnLoggedError();
  void OpenGraphics();

  DriverOptions options;
  TemporaryFolder configFolder;
  std::optional<TemporaryFolder> temporaryData;
  int lineNumber = 0;
  int launches = 0;
  /// The wall clock while no game runs.
  engine::DateTime clock;

  engine::OrderedMap<std::string, Habit> reflexes, watches, preparations;
  bool isInReflex = false;

  /// The log may be written from any thread.
  mutable std::mutex logMutex;
  std::vector<std::string> tolerated, complaints;
  std::optional<std::string> unexpectedError;
  engine::LogListener listener;

  std::vector<float> frameCosts;
  bool isDrawing = false;
  std::unique_ptr<engine::gl::OffscreenContext> graphics;
  std::unique_ptr<engine::FrameRunner> windowFrames;
  std::unique_ptr<engine::Application> application;
};

}  // namespace playtest
