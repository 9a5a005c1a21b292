/*
 * Ties the application's drawing hooks to the graphics device, so that a frame handed over at its
 * end is shown during the next one.
 */
#include "engine/host/FrameRunner.h"

#include <utility>

#include "engine/host/Host.h"
#include "engine/render/gl/Device.h"

namespace engine {

FrameRunner::FrameRunner(std::function<void()> show)
    : show([show = std::move(show)] {
        show();
        HandBackFreeHeap();
      }),
      hooks{[this] { ShowLastFrame(); }, [this] { HandOverFrame(); }} {}

void FrameRunner::RunFrame(Application& application, float realSeconds) {
  application.RunFrame(realSeconds, hooks);
}

void FrameRunner::ShowLastFrame() {
  // Clearing the flag as it is read shows each frame once; before the first hand-over nothing is
  // due.
  if (std::exchange(isShowDue, false)) gl::Device::Current().ShowBeforeScreenIsDrawn(show);
}

void FrameRunner::HandOverFrame() {
  gl::Device& device = gl::Device::Current();
  // For a frame that drew nothing into the screen.
  device.ShowNow();
  device.Flush();
  isShowDue = true;
}

}  // namespace engine
