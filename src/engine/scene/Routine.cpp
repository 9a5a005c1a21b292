/*
 * Runs coroutines across frames. Starting one runs it at once to its first wait; later passes ask
 * that wait and resume the routine when it is over. Stopped and ended runs are erased at the end
 * of a pass.
 */
#include "engine/scene/Routine.h"

#include "engine/core/Global.h"
#include "engine/core/Time.h"
#include "engine/scene/RoutineRunner.h"

namespace engine {
namespace {

Global<RoutineRunner> runner;

}  // namespace

// Asking also counts down: with 0.05 left and frames of 0.02, the third ask ends the wait.
bool WaitSeconds::IsOver() { return (left -= Time::Delta()) <= 0; }
bool WaitRealSeconds::IsOver() { return (left -= Time::RealDelta()) <= 0; }

Wait* Routine::Advance() {
  promise_type& promise = frame.promise();
  while (true) {
    // The innermost routine advances first; when it ends, the outer one resumes and rethrows its
    // failure.
    if (promise.inner) {
      if (Wait* wait = promise.inner->Advance()) return wait;
      promise.inner = nullptr;
    }
    promise.wait = nullptr;
    frame.resume();
    if (!promise.inner) return promise.wait;
  }
}

void RoutineHandle::Stop() {
  if (Tracked* run = id.Get()) static_cast<RoutineRunner::Run*>(run)->Stop();
}

RoutineRunner& RoutineRunner::Current() { return *runner; }

RoutineHandle RoutineRunner::Start(const Tracked& owner, Routine routine) {
  Run& run = *runs.emplace_back(std::make_unique<Run>(owner.Identity(), std::move(routine)));
  Resume(run);
  return RoutineHandle(run.Identity());
}

void RoutineRunner::StopAllOf(const Tracked& owner) {
  for (const auto& run : runs) {
    if (run->owner == owner.Identity()) run->Stop();
  }
}

void RoutineRunner::ResumeDue(bool isEndOfFrame) {
  for (std::size_t i = 0, count = runs.size(); i < count; i++) {
    Run& run = *runs[i];
    if (!run.owner.IsAlive()) run.Stop();
    // An ended run has a null `wait`, so whether it is alive is tested first.
    if (!run.Identity().IsAlive() || run.wait->IsForEndOfFrame() != isEndOfFrame) continue;
    if ((isEndOfFrame || run.waitFrame < Time::FrameCount()) && run.wait->IsOver()) Resume(run);
  }
  std::erase_if(runs, [](const auto& run) { return !run->Identity().IsAlive(); });
}

void RoutineRunner::Resume(Run& run) {
  run.wait = run.routine.Advance();
  run.waitFrame = Time::FrameCount();
  if (run.wait) return;
  // Retired first, so its handle already tests false when a failure is rethrown.
  run.Stop();
  Guarded(run.owner, [&] { run.routine.await_resume(); });
}

}  // namespace engine
