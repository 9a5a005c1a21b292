#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Routine.h"

namespace engine {

/// Owns the started routines and resumes them, oldest first. Private to the engine's core.
class RoutineRunner {
 public:
  /// A started routine, which a `RoutineHandle` names. Stopping only retires it: it is freed later, when
  /// it is certain not to be running.
  struct Run final : Tracked {
    Run(Id owner, Routine routine) : owner(owner), routine(std::move(routine)) {}
    void Stop() { Retire(); }

    Id owner;
    Routine routine;
    Wait* wait = nullptr;
    int waitFrame = 0;
  };

  static RoutineRunner& Current();

  RoutineHandle Start(const Tracked& owner, Routine routine);
  void StopAllOf(const Tracked& owner);
  void ResumeDue(bool isEndOfFrame);
  void Abandon() { runs.clear(); }

 private:
  static void Resume(Run& run);

  std::vector<std::unique_ptr<Run>> runs;
};

}  // namespace engine
