/*
 * Once a frame, each running brain asks for the winning virtual camera, blends towards its shot,
 * and writes the pose and field of view to its own object and Camera. `shown` keeps the last shot
 * without shake, and a new blend starts from it. SwitchTo() has to come before the winner
 * advances, because it drops the lag that camera had left over.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/camera/Camera.h"
#include "engine/core/Global.h"
#include "engine/core/Time.h"
#include "engine/scene/Application.h"

namespace engine {
namespace {

Global<std::vector<Ref<CameraBrain>>> running;

void AdvanceBrains() {
  // By index, as a listener may switch a brain on or off.
  for (std::size_t i = 0; i < running->size(); i++) {
    CameraBrain& brain = *(*running)[i];
    Guarded(brain.Identity(), [&] { brain.Advance(); });
  }
}

const FrameTask ADVANCE_BRAINS(Phase::Cameras, &AdvanceBrains);

/// -1..1: two waves that do not keep step.
float Wobble(float phase) { return 0.65f * std::sin(phase) + 0.35f * std::sin(phase * 1.73f + 1.3f); }

Vec3 SubjectOf(const Shot& shot) { return shot.position + shot.rotation * FORWARD * shot.subjectDistance; }

/// Swings round the subjects with a level horizon. A straight line would lose sight of them on a wide turn.
Shot Orbit(const Shot& from, const Shot& to, float t) {
  const Vec3 start = ToEuler(from.rotation);
  const Vec3 end = ToEuler(to.rotation);
  // Takes the shorter way round: from 350 to 10 degrees it turns by 20, not by -340.
  const Quat rotation =
      FromEuler(start + Vec3(DeltaAngle(start.x, end.x), DeltaAngle(start.y, end.y), 0) * t);
  const float distance = Lerp(from.subjectDistance, to.subjectDistance, t);
  // The position follows from the subject: back from it along the new view by the blended
  // distance.
  return {Lerp(SubjectOf(from), SubjectOf(to), t) - rotation * FORWARD * distance, rotation,
          Lerp(from.fieldOfView, to.fieldOfView, t), distance};
}

}  // namespace

STEELHOLD_REGISTER(CameraBrain)

void CameraBrain::Advance() {
  const float seconds = ignoresTimeScale ? Time::RealDelta() : Time::Delta();
  VirtualCamera* winner = VirtualCamera::Winner();
  if (!winner) {
    // `shown` is kept, so the next winner blends from the view left standing instead of cutting.
    live = nullptr;
    blendTime = blend.duration;
    return;
  }
  const bool isNew = winner != live.Get();
  if (isNew) SwitchTo(*winner);

  shown = Blended(winner->Advance(seconds), seconds);
  Object().SetPosition(shown->position);
  // Shake goes on the object but not into `shown`, or a later blend would start from a shaken
  // view.
  Object().SetRotation(shown->rotation * Shake(seconds));
  if (camera) camera->SetFieldOfView(shown->fieldOfView);
  if (isNew) OnCameraActivated.Raise(*winner);
}

void CameraBrain::SwitchTo(VirtualCamera& next) {
  // A blend that is interrupted goes on from the view it had reached, which no camera holds.
  outgoing = IsBlending() ? nullptr : live;
  blendStart = shown.value_or(Shot{});
  // A duration of 0 makes IsBlending() false at once, which is the cut. This must follow the
  // choice of `outgoing`, which asks about the old blend.
  blend = shown ? next.blendIn.value_or(defaultBlend) : CameraBlend{0};
  blendTime = 0;
  live = next;
  next.Snap();
}

Shot CameraBrain::Blended(const Shot& target, float seconds) {
  if (!IsBlending()) return target;
  blendTime += seconds;
  // The camera being left goes on following its targets during the blend.
  if (outgoing) blendStart = outgoing->Advance(seconds);
  const float t = blend.ease.Evaluate(Clamp01(blendTime / blend.duration));
  // Without a subject on both sides there is nothing to swing round, so the blend runs straight.
  if (blendStart.subjectDistance > 0 && target.subjectDistance > 0) return Orbit(blendStart, target, t);
  return {Lerp(blendStart.position, target.position, t), Slerp(blendStart.rotation, target.rotation, t),
          Lerp(blendStart.fieldOfView, target.fieldOfView, t)};
}

Quat CameraBrain::Shake(float seconds) {
  const CameraNoise* noise = live->Noise();
  if (!noise || noise->amplitudeGain == 0) {
    noisePhase = 0;
    return NO_ROTATION;
  }
  noisePhase += seconds * noise->frequency * 2 * PI;
  // Each axis runs at its own rate, so they do not swing together. A wobble stays within 0.65 +
  // 0.35 = 1, so no axis turns by more than the degrees times the gain.
  const Vec3 swing(Wobble(noisePhase), Wobble(noisePhase * 0.81f + 2), Wobble(noisePhase * 0.57f + 4));
  return FromEuler(swing * noise->degrees * noise->amplitudeGain);
}

void CameraBrain::WhenEnabled() {
  if (!camera) camera = GetComponent<Camera>();
  running->emplace_back(this);
}

void CameraBrain::WhenDisabled() { std::erase(*running, Ref(this)); }

void CameraBrain::Validate(Validator& validator) const {
  validator.Require(GetComponent<Camera>(), "a brain needs a Camera on its object");
}

}  // namespace engine
