/*
 * Plays the game frame by frame under the orders of scenario text. A line's first word picks a
 * command, which calls back into the driver to start, wait, touch or quit. Waiting runs the
 * reflexes and then `Step`, which runs one frame or only moves the clock, fails on a logged error,
 * and lets the watches look. The log listener may be called from any thread, so it only stores
 * what it hears under a mutex, and the driver throws it later from its own calls.
 */
#include "playtest/driver/Driver.h"

#include <algorithm>
#include <ctime>
#include <fstream>

#include "app/Startup.h"
#include "engine/core/Math.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/host/FrameRunner.h"
#include "engine/host/Platform.h"
#include "engine/render/Drawing.h"
#include "engine/render/gl/OffscreenContext.h"
#include "playtest/driver/Vocabulary.h"

namespace playtest {
namespace {

using engine::Time;
using engine::TimeSpan;

// The virtual clock starts here and not at the machine's time, so that a scenario meets the same
// dates in every run.
constexpr engine::CivilTime FIRST_LAUNCH{.year = 2025, .month = 6, .day = 2, .hour = 12};

std::filesystem::path TestContentFolder() { return engine::Platform::ProgramFolder() / "test-content"; }

bool Holds(std::string_view text, std::string_view words) {
  return text.find(words) != std::string_view::npos;
}

// Processor time of the calling thread alone: sleeping and the work of other threads do not count.
// 2 s and 500000 ns give 2000.5.
double ThreadMilliseconds() {
  timespec used{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
  return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

}  // namespace

Driver::Driver(DriverOptions wanted)
    : options(std::move(wanted)),
      clock(engine::DateTime::FromCivil(FIRST_LAUNCH, engine::DateTime::Kind::Utc)),
      listener(std::bind_front(&Driver::Hear, this)) {
  // The temporary folder belongs to the driver and not to a launch, so progress outlives a quit
  // and a new start.
  if (options.dataFolder.empty()) options.dataFolder = temporaryData.emplace().Path();
}

// Defined here because the header only declares the types that some of the owned pointers hold,
// and deleting them needs the whole types.
Driver::~Driver() = default;

void Driver::Run(std::string_view lines) {
  // Empty text still goes through as one line, so that blank lines handed over one at a time are
  // counted.
  for (const std::string_view line : lines.empty() ? std::vector{lines} : engine::Split(lines, '\n')) {
    lineNumber++;
    try {
      RunLine(line);
    } catch (const std::exception& problem) {
      throw Failure("line {}: {}: {}", lineNumber, engine::Trim(line), problem.what());
    }
  }
}

void Driver::RunLine(std::string_view line) {
  Words words(line);
  if (words.IsAtEnd()) return;
  const std::string name = words.Next();
  const Command* command = Command::Find(name);
  if (!command) throw Failure("unknown command \"{}\"", name);
  command->function(*this, words);
  // Checked after the command has run, since only the command knows how many words it takes.
  words.RequireEnd();
  FailOnLoggedError();
}

void Driver::Load(std::string_view save) {
  std::ifstream file(TestContentFolder() / fmt::format("saves/{}.playtest", save));
  if (!file) throw Failure("there is no save \"{}\"", save);
  // Goes round `Run`, so the lines of a save are not counted and a failure names the scenario's
  // line that loaded it.
  for (std::string line; std::getline(file, line);) RunLine(line);
}

void Driver::Finish() {
  try {
    if (IsRunning()) Quit();
  } catch (const std::exception& problem) {
    throw Failure("line {}: at the end of the scenario: {}", lineNumber, problem.what());
  }
}

void Driver::Start(std::optional<std::string> scene) {
  if (IsRunning()) throw Failure("the game is already running");
  // The launch count fills the seed's upper half: seed 1 gives 1 at the first launch and
  // 4294967297 at the second.
  application = std::make_unique<engine::Application>(
      engine::ApplicationOptions{.contentFolders = {TestContentFolder(), engine::Platform::ContentFolder()},
                                 .dataFolder = options.dataFolder,
                                 .configFolder = ConfigFolder(),
                                 .firstScene = std::move(scene),
                                 .startup = game::Startup(),
                                 // A relaunch must not deal the same cards again.
                                 .seed = options.seed + (static_cast<std::uint64_t>(launches++) << 32),
                                 .virtualClock = clock,
                                 .screenWidth = options.width,
                                 .screenHeight = options.height});
  // The application must exist already, as a preparation may ask for `Game()`, but must not have
  // started.
  for (const auto& [name, prepare] : preparations) prepare(*this);
  SetDrawing(isDrawing);
  application->Start();
  Step();
}

void Driver::Quit() {
  Game().Quit();
  Kill();
  // Catches errors logged while the game was quitting or being torn down.
  FailOnLoggedError();
}

void Driver::Kill() {
  // Called only to throw when no game runs.
  Game();
  // Read before the application goes, so that the next launch carries on from the time this one
  // reached.
  clock = engine::WallClock::UtcNow();
  application.reset();
}

engine::Application& Driver::Game() const {
  if (!application) throw Failure("the game is not running");
  return *application;
}

void Driver::Step() {
  if (IsRunning() && !application->IsPaused()) {
    const double before = ThreadMilliseconds();
    if (windowFrames) {
      windowFrames->RunFrame(*application, Time::NOMINAL_FRAME);
    } else {
      application->RunFrame(Time::NOMINAL_FRAME);
    }
    frameCosts.push_back(static_cast<float>(ThreadMilliseconds() - before));
    // The game may end inside its own frame, which is why everything below asks again whether it
    // runs.
    if (application->IsQuitRequested()) Quit();
  } else {
    MoveClock(TimeSpan::FromSeconds(Time::NOMINAL_FRAME));
  }
  FailOnLoggedError();
  if (!IsRunning() || application->IsPaused()) return;
  for (const auto& [name, watch] : watches) watch(*this);
}

void Driver::Wait(float seconds) {
  WaitUntil(seconds, [] { return false; });
}

bool Driver::WaitUntil(float seconds, const std::function<bool()>& isDone) {
  // Asks once more than it steps: with 2 frames it asks, steps, asks, steps and asks, so a
  // condition met by the last frame still counts. With 0 seconds it asks once and runs nothing.
  for (int frames = engine::RoundToInt(seconds / Time::NOMINAL_FRAME); !isDone(); frames--) {
    if (frames <= 0) return false;
    RunReflexes();
    Step();
  }
  return true;
}

void Driver::MoveClock(TimeSpan span) {
  if (IsRunning()) {
    engine::WallClock::Advance(span);
  } else {
    clock = clock + span;
  }
}

void Driver::SetReflex(const std::string& name, Habit reflex) {
  reflexes.Remove(name);
  // An empty function is not stored, because calling it would throw.
  if (reflex) reflexes[name] = std::move(reflex);
}

void Driver::RunReflexes() {
  // A reflex that taps or waits comes back here, and the flag keeps it from setting off the
  // reflexes again without end.
  if (isInReflex || !IsRunning() || application->IsPaused()) return;
  isInReflex = true;
  try {
    for (const auto& [name, reflex] : reflexes) reflex(*this);
  } catch (...) {
    // Without this, a failure that a caller catches would leave the reflexes off for good.
    isInReflex = false;
    throw;
  }
  isInReflex = false;
}

void Driver::SetWatch(const std::string& name, Habit watch) {
  watches.Remove(name);
  if (watch) watches[name] = std::move(watch);
}

void Driver::SetPreparation(const std::string& name, Habit preparation) {
  if (IsRunning()) preparation(*this);
  preparations[name] = std::move(preparation);
}

void Driver::OpenGraphics() {
  if (!graphics) graphics = std::make_unique<engine::gl::OffscreenContext>();
}

engine::Picture Driver::TakePicture() {
  // Asked first, so that no graphics device is opened when there is no game to draw.
  engine::Application& game = Game();
  OpenGraphics();
  game.Draw();
  return engine::gl::Device::Current().ReadScreen();
}

void Driver::SetDrawing(bool isOn) {
  if (isOn) OpenGraphics();
  // Kept also while no game runs; `Start` hands it to each new application.
  isDrawing = isOn;
  if (!IsRunning()) return;
  application->SetDrawing(isOn);
  engine::Drawing::SetPaced(isOn);
}

void Driver::SetShownAsInTheWindow(bool isOn) {
  if (!isOn) return windowFrames.reset();
  if (!windowFrames) {
    windowFrames = std::make_unique<engine::FrameRunner>([] { engine::gl::Device::Current().Finish(); });
  }
}

void Driver::Tolerate(std::string words) {
  const std::scoped_lock lock(logMutex);
  tolerated.push_back(std::move(words));
}

bool Driver::HasLogged(std::string_view words) const {
  const std::scoped_lock lock(logMutex);
  return std::ranges::any_of(complaints, [&](const std::string& message) { return Holds(message, words); });
}

void Driver::Hear(engine::LogLevel level, std::string_view message) {
  if (level == engine::LogLevel::Info) return;
  const std::scoped_lock lock(logMutex);
  complaints.emplace_back(message);
  if (level != engine::LogLevel::Error || unexpectedError) return;
  // Judged as the message arrives, so words tolerated later do not excuse an error already stored.
  // Only the first such error is kept until it is thrown.
  if (std::ranges::none_of(tolerated, std::bind_front(&Holds, message))) unexpectedError = message;
}

void Driver::FailOnLoggedError() {
  const std::scoped_lock lock(logMutex);
  // Taking the error out makes it fail one call and not every later one.
  if (const auto error = std::exchange(unexpectedError, {})) {
    throw Failure("the game logged an error: {}", engine::ReplaceAll(*error, "\n", " "));
  }
}

}  // namespace playtest
