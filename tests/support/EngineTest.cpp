/*
 * Sets up a fresh application for a test on a temporary folder that holds its content and its
 * store, and steps it by hand in frames of fixed length. A log listener collects errors from the
 * constructor on, and `TearDown` fails the test for those not taken. A restart replaces the
 * application but keeps the folder, so saved data survives it.
 */
#include "support/EngineTest.h"

#include <cstdlib>
#include <fstream>

#include "engine/host/Platform.h"

namespace engine {
namespace {

std::filesystem::path MakeTemporaryFolder() {
  // `mkdtemp` writes the final name over the X's in place, hence a string that can be changed.
  std::string pattern = std::filesystem::temp_directory_path() / "steelhold-test-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder can be made");
  return pattern;
}

MATCHER_P2(IsWithin, expected, tolerance, "") { return Distance(arg, expected) <= tolerance; }

}  // namespace

EngineTest::EngineTest()
    : folder(MakeTemporaryFolder()), listener([this](LogLevel level, std::string_view message) {
        // Messages may come from other threads, so the list is locked here and in `TakeErrors`.
        const std::scoped_lock lock(errorsMutex);
        if (level == LogLevel::Error) errors.emplace_back(message);
      }) {
  LogToTerminal(false);
  // Earlier folders win: a test's own files, then the shared test content, then the game's.
  options.contentFolders = {folder / "content", Platform::ProgramFolder() / "test-content",
                            Platform::ContentFolder()};
  options.dataFolder = folder / "data";
  options.firstScene = "";
  options.virtualClock = DateTime::FromCivil({2025, 6, 1, 12}, DateTime::Kind::Utc);
}

EngineTest::~EngineTest() {
  // The application goes first, since its store lies in the folder that is removed next.
  application.reset();
  std::filesystem::remove_all(folder);
}

void EngineTest::SetUp() { Launch(); }

void EngineTest::TearDown() {
  // Quits before the errors are counted, so that those logged on the way out fail the test too.
  if (application) application->Quit();
  EXPECT_THAT(TakeErrors(), ::testing::IsEmpty()) << "The game logged errors.";
}

void EngineTest::Launch() {
  application.emplace(options);
  application->Start();
}

void EngineTest::Restart() {
  if (application) application->Quit();
  Launch();
}

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; i++) application->RunFrame(Time::NOMINAL_FRAME);
}

// Rounded to whole frames: at 60 a second, 0.75 s are 45 frames.
void EngineTest::RunSeconds(float seconds) { RunFrames(RoundToInt(seconds / Time::NOMINAL_FRAME)); }

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
  // Asks before each frame and once more after the last, so 10 s mean up to 600 frames and 601
  // questions.
  for (int left = RoundToInt(seconds / Time::NOMINAL_FRAME); left > 0; left--) {
    if (condition()) return true;
    RunFrames();
  }
  return condition();
}

SceneObject& EngineTest::Template(const std::string& yaml) {
  return Content::BuildTemplate(DataNode::Parse(yaml, "test.yaml"), "Test");
}

void EngineTest::WriteContent(const std::string& file, const std::string& text) {
  const std::filesystem::path path = folder / "content" / file;
  create_directories(path.parent_path());
  std::ofstream(path) << text;
}

std::vector<std::string> EngineTest::TakeErrors() {
  const std::scoped_lock lock(errorsMutex);
  return std::exchange(errors, {});
}

::testing::Matcher<Vec3> IsNear(Vec3 expected, float tolerance) { return IsWithin(expected, tolerance); }

}  // namespace engine

// Lies in glm's namespace because GoogleTest finds `PrintTo` through the type of its argument.
void glm::PrintTo(const vec2& value, std::ostream* stream) {
  *stream << fmt::format("({}, {})", value.x, value.y);
}

void glm::PrintTo(const vec3& value, std::ostream* stream) {
  *stream << fmt::format("({}, {}, {})", value.x, value.y, value.z);
}
