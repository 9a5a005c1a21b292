#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Routine.h"

namespace engine {

enum class LoadMode {
  /// Replaces every scene and all their objects but the kept ones.
  Single,
  /// Runs beside the scenes that are loaded.
  Additive,
};

/// A scene load that was asked for. A routine can `co_await` it.
class SceneLoad final : public Wait {
 public:
  SceneLoad() = default;
  explicit SceneLoad(int ticket) : ticket(ticket) {}
  bool IsDone() const;
  bool IsOver() override { return IsDone(); }

 private:
  int ticket = 0;
};

/// The loaded scenes. A scene is content/scenes/<name>.yaml, and content/scenes.yaml gives the build
/// indices. Loads happen at the end of the frame, in the order they were asked for.
class Scenes {
 public:
  /// Raised with the scene's name, after its created hooks and before its start hooks.
  static inline GlobalEvent<const std::string&, LoadMode> OnLoaded;

  /// Throws when there is no such scene or its file is wrong.
  static SceneLoad Load(std::string_view name, LoadMode mode = LoadMode::Single);
  static SceneLoad Load(int buildIndex, LoadMode mode = LoadMode::Single);
  static bool IsLoaded(std::string_view name);

  static const std::string& Active();
  /// Throws when that scene is not loaded.
  static void SetActive(std::string_view name);

  /// Throws for an index that is not listed.
  static std::string NameAt(int buildIndex);

 private:
  friend class Application;
  static void RunPendingLoads();
};

}  // namespace engine
