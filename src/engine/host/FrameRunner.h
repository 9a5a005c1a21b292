#pragma once

#include <functional>

#include "engine/scene/Application.h"

namespace engine {

/// Runs the application's frames as the window shows them: one frame behind, so that the graphics driver
/// draws a frame while the game updates the next one.
///
///     frame N+1:  update N+1  |  N+1's shadows  |  show N  |  draw the rest of N+1, hand it to the driver
///                 (the driver draws N meanwhile)
///
/// Showing a frame waits for it to its last pixel, as a window's swap does, so at most one frame is in the
/// driver's hands besides what the next one draws before it first draws into the screen. Each frame is seen
/// one frame later than if it were shown as soon as it was drawn: about 17 ms more between a touch and its
/// picture.
class FrameRunner {
 public:
  /// `show` waits for the frame that was drawn last, and shows it.
  explicit FrameRunner(std::function<void()> show);
  FrameRunner(const FrameRunner&) = delete;
  FrameRunner& operator=(const FrameRunner&) = delete;

  void RunFrame(Application& application, float realSeconds);

 private:
  /// Just before a frame draws into the screen, while the driver has the last one and what this one drew
  /// elsewhere.
  void ShowLastFrame();
  /// Just after: the driver starts on it at once.
  void HandOverFrame();

  std::function<void()> show;
  DrawingHooks hooks;
  bool isShowDue = false;
};

}  // namespace engine
