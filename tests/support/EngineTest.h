#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <mutex>
#include <optional>

#include "engine/Engine.h"

namespace engine {

/// A running application with the real content, the test content over it, a virtual clock, a store in a
/// temporary folder, and no scene. An error that is logged and not taken fails the test.
class EngineTest : public ::testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  /// Launches the application. Change `options` in a constructor or before a `Restart`.
  void SetUp() override;
  void TearDown() override;
  /// Quits and starts again on the same store.
  void Restart();

  void RunFrames(int count = 1);
  /// Real seconds, at 60 frames each.
  void RunSeconds(float seconds);
  /// Runs frames until the condition holds, and tells whether it did in time.
  bool RunUntil(const std::function<bool()>& condition, float seconds = 10);

  /// Builds a template from YAML.
  static SceneObject& Template(const std::string& yaml);
  /// The same, and puts a copy into the scene.
  static SceneObject& Spawn(const std::string& yaml) { return Instantiate(Template(yaml)); }
  template <class T>
  static T& Spawn(const std::string& yaml) {
    return *Ref<T>(Spawn(yaml).GetComponentInChildren<T>(Search::All));
  }
  /// Writes a file that lies over all other content, such as "templates/Broken.yaml".
  void WriteContent(const std::string& file, const std::string& text);

  /// The errors logged since the last call. Taking them makes them expected.
  std::vector<std::string> TakeErrors();

  /// Removed after the test.
  std::filesystem::path folder;
  ApplicationOptions options;
  std::optional<Application> application;

 private:
  void Launch();

  std::mutex errorsMutex;
  std::vector<std::string> errors;
  LogListener listener;
};

/// `EXPECT_THAT(position, IsNear(Vec3(1, 0, 0)))`
::testing::Matcher<Vec3> IsNear(Vec3 expected, float tolerance = 1e-3f);

}  // namespace engine

namespace glm {
void PrintTo(const vec2& value, std::ostream* stream);
void PrintTo(const vec3& value, std::ostream* stream);
}  // namespace glm
