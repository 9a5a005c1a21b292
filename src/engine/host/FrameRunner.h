#pragma once

#include <functional>

#include "engine/scene/Application.h"

namespace engine {

/// Runs the application's frames as the window shows them: one frame behind, so that the graphics driver
/// draws a frame while the game updates the next one.
///
///     frame N+1:  update N+1  |  show N  |  draw N+1, hand it to the driver  |  end of frame N+1
///                 (the driver draws N meanwhile)
///
/// Showing a frame waits for it to its last pixel, as a window's swap does, so at most one frame is in the
/// driver's hands. Each frame is seen one frame later than if it were shown as soon as it was drawn: about
/// 17 ms more between a touch and its picture.
class FrameRunner {
 public:
  /// `show` waits for the frame that was drawn last, and shows it.
  explicit FrameRunner(std::function<void()> show);
  FrameRunner(const FrameRunner&) = delete;
  FrameRunner& operator=(const FrameRunner&) = delete;

  void RunFrame(Application& application, float realSeconds);

 private:
  /// Just before a frame draws, while the driver has only the last one.
  void ShowLastFrame();
  /// Just after: the driver starts on it at once.
  void HandOverFrame();

  std::function<void()> show;
  DrawingHooks hooks;
  bool isShowDue = false;
};

}  // namespace engine
