/*
 * Advances both clocks once a frame and pays out game time in fixed physics steps. BeginFrame
 * comes first, then BeginStep until it returns false, with EndStep after each step.
 */
#include "engine/core/Time.h"

#include "engine/core/Math.h"

namespace engine {
namespace {

constexpr float MIN_STEP = 0.0001f;
constexpr float MAX_STEPS_IN_A_FRAME = 25;

}  // namespace

Time::State Time::state;

void Time::SetScale(float scale) { state.scale = scale > 0 ? std::min(scale, 100.0f) : 0; }

void Time::SetStepLength(float seconds) { state.stepLength = seconds > MIN_STEP ? seconds : MIN_STEP; }

void Time::BeginFrame(float realSeconds) {
  state.frameCount++;
  state.realDelta = Clamp(realSeconds, 0, MAX_FRAME);
  state.delta = state.realDelta * state.scale;
  state.realNow += state.realDelta;
  state.now += state.delta;
  // Time beyond 25 steps is dropped, 0.5 s at the nominal length, so a high scale cannot pile up
  // steps without end.
  state.owedToSteps = std::min(state.owedToSteps + state.delta, MAX_STEPS_IN_A_FRAME * state.stepLength);
}

bool Time::BeginStep() {
  if (state.delta == 0) return false;
  if (state.owedToSteps < state.stepLength) {
    state.stepBlend = state.owedToSteps / state.stepLength;
    return false;
  }
  state.owedToSteps -= state.stepLength;
  state.stepCount++;
  state.isInStep = true;
  return true;
}

void Time::EndStep() { state.isInStep = false; }

}  // namespace engine
