/*
 * Keeps the enabled virtual cameras, picks the one to be live, and works out its shot by moving
 * its object after its targets.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/core/Global.h"

namespace engine {
namespace {

/// In the order they were enabled.
Global<std::vector<Ref<VirtualCamera>>> running;

}  // namespace

STEELHOLD_REGISTER(CameraNoise)
STEELHOLD_REGISTER(VirtualCamera)

VirtualCamera* VirtualCamera::Winner() {
  VirtualCamera* winner = nullptr;
  for (const Ref<VirtualCamera>& camera : *running) {
    // Equal priorities pass too, so the one enabled last wins.
    if (!winner || camera->priority >= winner->priority) winner = camera.Get();
  }
  return winner;
}

Shot VirtualCamera::Advance(float seconds) {
  Vec3 lag;
  if (follow) {
    const Vec3 target = follow->DrawnPosition();
    // Independent of frame rate: with a damping of 0.5, a tenth of the lag is left after 0.5
    // seconds, however many frames that took.
    if (trackedPoint && damping > 0) lag = (*trackedPoint - target) * std::pow(0.1f, seconds / damping);
    trackedPoint = target + lag;
    Object().SetPosition(*trackedPoint + followOffset);
  }
  float subjectDistance = 0;
  if (lookAt) {
    // Shares the lag with the position, so trailing behind does not turn the camera.
    const Vec3 subject = lookAt->DrawnPosition() + lookAtOffset + lag;
    Object().LookAt(subject);
    subjectDistance = Distance(Object().DrawnPosition(), subject);
  }
  return {Object().DrawnPosition(), Object().DrawnRotation(), fieldOfView, subjectDistance};
}

void VirtualCamera::WhenEnabled() { running->emplace_back(this); }
void VirtualCamera::WhenDisabled() { std::erase(*running, Ref(this)); }

}  // namespace engine
