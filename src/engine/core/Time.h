#pragma once

namespace engine {

/// The two clocks of a frame, in seconds: game time, which is scaled, and real time.
class Time {
 public:
  static constexpr float NOMINAL_FRAME = 1.0f / 60;
  static constexpr float NOMINAL_STEP = 0.02f;
  /// A longer frame counts as this long, which bounds the steps needed to catch up.
  static constexpr float MAX_FRAME = 0.1f;

  /// This frame's game time; inside a physics step, the step's length.
  static float Delta() { return state.isInStep ? state.stepLength : state.delta; }
  static float RealDelta() { return state.realDelta; }
  /// Game time since the application started.
  static float Now() { return static_cast<float>(state.now); }
  /// The same without rounding, for what is worked out from game time over a long run.
  static double PreciseNow() { return state.now; }
  static float RealNow() { return static_cast<float>(state.realNow); }
  /// The same without rounding, for sums over a long run.
  static double PreciseRealNow() { return state.realNow; }
  static int FrameCount() { return state.frameCount; }

  static float Scale() { return state.scale; }
  /// Takes effect from the next frame. At 0 there are no physics steps.
  static void SetScale(float scale);
  static float StepLength() { return state.stepLength; }
  /// Kept above zero.
  static void SetStepLength(float seconds);

  static bool IsInStep() { return state.isInStep; }
  /// Physics steps begun so far.
  static int StepCount() { return state.stepCount; }
  /// How far drawing is between the last two steps, 0..1.
  static float StepBlend() { return state.stepBlend; }

 private:
  friend class Application;

  struct State {
    double now = 0, realNow = 0;
    float delta = 0, realDelta = 0, scale = 1;
    float stepLength = NOMINAL_STEP, owedToSteps = 0, stepBlend = 1;
    int frameCount = 0, stepCount = 0;
    bool isInStep = false;
  };

  static void BeginFrame(float realSeconds);
  /// False when no further step is owed in this frame.
  static bool BeginStep();
  static void EndStep();

  static State state;
};

}  // namespace engine
