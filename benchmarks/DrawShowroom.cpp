/*
 * Measures frames of the showroom scene in two ways: drawn in an offscreen context, and only
 * listed, with no context at all. Both start the scene through the same helper, which adds runners
 * up to the number asked for and runs one frame ahead of the timing. Both end by reporting draw
 * calls and triangles as counters.
 */
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/host/Platform.h"
#include "engine/render/Drawing.h"
#include "engine/render/gl/OffscreenContext.h"

namespace engine {
namespace {

constexpr int SOLDIERS_IN_SHOWROOM = 22;

ApplicationOptions ShowroomOptions() {
  const std::filesystem::path content = Platform::ContentFolder();
  return {.contentFolders = {content.parent_path() / "test-content", content}, .firstScene = "Showroom"};
}

void StartWithSoldiers(Application& application, std::int64_t soldiers) {
  application.Start();
  const SceneObject& runner = *Ref(Content::LoadTemplate("showroom/Runner"));
  // The scene's own soldiers count too: 60 adds 38, and 22 or fewer adds none.
  for (int i = 0; i < soldiers - SOLDIERS_IN_SHOWROOM; i++) {
    // Rows of eight, 1.4 apart: runner 13 stands at (1.4, 0, 1.4).
    Instantiate(runner, {.position = Vec3(i % 8 - 4, 0, i / 8) * 1.4f});
  }
  application.RunFrame(Time::NOMINAL_FRAME);
}

void Report(benchmark::State& state, gl::DrawStats stats) {
  state.counters["calls"] = stats.drawCalls;
  state.counters["triangles"] = stats.triangles;
}

/// A whole frame at 540x960, waiting for its last pixel.
void DrawShowroom(benchmark::State& state) {
  // Declared before the application, so that it outlives it.
  const gl::OffscreenContext context;
  Application application(ShowroomOptions());
  application.SetDrawing(true);
  Drawing::SetMultisampling(state.range(1) != 0);
  StartWithSoldiers(application, state.range());
  gl::Device& device = gl::Device::Current();
  // Waits out the work of the setup, which would otherwise count towards the first measured frame.
  device.Finish();
  for ([[maybe_unused]] auto iteration : state) {
    application.RunFrame(Time::NOMINAL_FRAME);
    device.Finish();
  }
  Report(state, device.stats);
}

/// The part of that frame which needs no context: posing, culling and sorting.
void ListShowroom(benchmark::State& state) {
  Application application(ShowroomOptions());
  StartWithSoldiers(application, state.range());
  gl::DrawStats stats = Drawing::Estimate();
  for ([[maybe_unused]] auto iteration : state) {
    application.RunFrame(Time::NOMINAL_FRAME);
    stats = Drawing::Estimate();
  }
  Report(state, stats);
}

// Real time is what counts here, as waiting for the device takes little processor time.
BENCHMARK(DrawShowroom)->ArgNames({"soldiers", "multisampled"})->ArgsProduct({{SOLDIERS_IN_SHOWROOM, 60}, {0, 1}})->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(ListShowroom)->Arg(60)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
