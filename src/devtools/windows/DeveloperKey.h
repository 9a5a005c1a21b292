#pragma once

#include "foundation/Prelude.h"

namespace game {

class DebugWindowSettings {
 public:
  static constexpr std::string_view IS_NEED_SHOW_FPS_TEXT = "is_need_show_fps_text";

  /// Whether the user's settings file asks for the developer tools. Players never meet them otherwise.
  static bool AreToolsOn();
  static bool IsNeedShowFPS();
  static void SetIsNeedShowFPS(bool isShown);
};

/// Opens the scene's developer window on F12, when the tools are on.
class DeveloperKey : public Component {
 protected:
  void WhenCreated() override { SetEnabled(DebugWindowSettings::AreToolsOn()); }
  void EachFrame() override;

  STEELHOLD_FIELDS(DeveloperKey, Component)
};

/// Keeps a smoothed length of the frame, in real seconds.
class FPSDisplay : public Component {
 public:
  float DeltaTime() const { return deltaTime; }

 protected:
  void EachFrame() override { deltaTime = Lerp(deltaTime, Time::RealDelta(), 0.1f); }

 private:
  float deltaTime = 0;

  STEELHOLD_FIELDS(FPSDisplay, Component)
};

}  // namespace game
