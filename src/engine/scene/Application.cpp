/*
 * Drives the game frame by frame, calling functions that modules have registered under a phase.
 * FrameTask fills one table for each phase, and RunFrame goes through the phases in a fixed order,
 * with the world's hooks, physics steps, routines and drawing between them. Destruction and scene
 * loads wait until near the end of the frame. The constructor resets the process-wide time, random
 * and screen state, and the destructor ends the globals again, so that runs in one process stay
 * apart.
 */
#include "engine/scene/Application.h"

#include <map>

#include "engine/core/Global.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

Application* current = nullptr;

/// Filled before `main`, and constant from then on.
std::multimap<int, void (*)()>& TasksOf(Phase phase) {
  // Sized by the last phase, so a phase added after Suspending must take its place here. The
  // multimap keeps tasks of equal order in the sequence in which they registered.
  static std::array<std::multimap<int, void (*)()>, static_cast<int>(Phase::Suspending) + 1> tasks;
  return tasks[static_cast<int>(phase)];
}

void RunTasks(Phase phase) {
  for (const auto& [order, run] : TasksOf(phase)) Guarded({}, run);
}

void RunPhase(Phase phase) {
  // Objects made by an earlier phase or hook get their start hook before this phase's tasks meet
  // them.
  World::Current().RunPendingStarts();
  RunTasks(phase);
}

void ResumeRoutines(bool isEndOfFrame) {
  World::Current().RunPendingStarts();
  RoutineRunner::Current().ResumeDue(isEndOfFrame);
}

void RunStartupHook(const std::function<void()>& hook) {
  if (hook) hook();
}

}  // namespace

FrameTask::FrameTask(Phase phase, void (*run)(), int order) { TasksOf(phase).emplace(order, run); }

Application::Application(ApplicationOptions given) : options(std::move(given)) {
  if (current) throw std::logic_error("there is already an application");
  // Whatever was touched with no application must not leak into this one.
  EndGlobals();
  current = this;
  Time::state = {};
  Random() = RandomSource(options.seed);
  // The complement gives the cosmetic source a seed of its own that still follows from the one
  // option.
  CosmeticRandom() = RandomSource(~options.seed);
  Screen::Resize(options.screenWidth, options.screenHeight);
  if (options.virtualClock) WallClock::Replace(*options.virtualClock);
}

Application::~Application() {
  // Set first, so that a RunFrame, SetPaused or Quit called during the teardown returns at once.
  isQuitting = true;
  World::Current().Abandon();
  EndGlobals();
  current = nullptr;
}

Application& Application::Current() {
  if (!current) throw std::logic_error("there is no application");
  return *current;
}

void Application::Start() {
  // Called directly instead of through RunTasks, so that an exception leaves Start before any hook
  // or scene load.
  for (const auto& [order, open] : TasksOf(Phase::Opening)) open();
  RunStartupHook(options.startup.firstOfAll);
  RunStartupHook(options.startup.beforeFirstScene);
  const std::string scene = options.firstScene ? *options.firstScene : Scenes::NameAt(0);
  if (!scene.empty()) Scenes::Load(scene);
  Scenes::RunPendingLoads();
  RunStartupHook(options.startup.afterFirstScene);
}

void Application::RunFrame(float realSeconds, const DrawingHooks& hooks) {
  if (isPaused || isQuitting) return;
  World& world = World::Current();
  Time::BeginFrame(realSeconds);

  RunPhase(Phase::Input);
  RunPhysicsSteps();
  world.Tick(Hook::Frame);
  ResumeRoutines(false);
  for (const Phase phase : {Phase::Tweens, Phase::Animators, Phase::Particles, Phase::Cameras})
    RunPhase(phase);
  world.Tick(Hook::AfterFrame);
  RunPhase(Phase::Layout);
  RunPhase(Phase::Sound);

  // Kept outside the drawing branch, so that start hooks run at the same point whether or not the
  // frame draws.
  world.RunPendingStarts();
  if (isDrawing) {
    if (hooks.before) hooks.before();
    Draw();
    if (hooks.after) hooks.after();
  }

  ResumeRoutines(true);
  world.RunPendingStarts();
  world.FlushDestruction();
  Scenes::RunPendingLoads();
  RunPhase(Phase::Commit);
}

void Application::RunPhysicsSteps() {
  World::Current().RunPendingStarts();
  // A frame may hold no step or several, as BeginStep decides. Step hooks and step tweens move
  // things before the solver sees them.
  while (Time::BeginStep()) {
    World::Current().Tick(Hook::PhysicsStep);
    Tweens::Step();
    RunPhase(Phase::Solver);
    Time::EndStep();
  }
}

// Uses RunTasks, not RunPhase, because a pending start hook would advance the game.
void Application::Draw() {
  RunTasks(Phase::DrawWorld);
  RunTasks(Phase::DrawInterface);
}

void Application::SetPaused(bool paused) {
  // The flag changes before any hook runs, so IsPaused already gives the new value inside them.
  // Setting the same value again sends nothing.
  if (isQuitting || std::exchange(isPaused, paused) == paused) return;
  World::Current().SendPaused(paused);
  Guarded({}, [paused] { OnPaused.Raise(paused); });
  // Comes after the hooks, so the suspending tasks see whatever those changed.
  if (paused) RunTasks(Phase::Suspending);
}

void Application::Quit() {
  if (std::exchange(isQuitting, true)) return;
  World::Current().SendQuitting();
  World::Current().DestroyScenes(true);
  RunTasks(Phase::Suspending);
}

}  // namespace engine
