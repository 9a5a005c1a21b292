/*
 * Reads the developer settings and turns an F12 press into a global debug event, leaving the
 * response to its subscribers.
 */
#include "devtools/windows/DeveloperKey.h"

#include "engine/input/Input.h"
#include "foundation/input/TouchManager.h"
#include "foundation/storage/CustomPlayerPrefs.h"
#include "services/ServiceSettings.h"

namespace game {

STEELHOLD_REGISTER(DeveloperKey)
STEELHOLD_REGISTER(FPSDisplay)

bool DebugWindowSettings::AreToolsOn() {
  // The text must match exactly: "True" or "1" leaves the tools off.
  return services::ServiceSettings::Current().developerTools == "true";
}
// Counts as on until a choice has been stored.
bool DebugWindowSettings::IsNeedShowFPS() { return CustomPlayerPrefs::GetBool(IS_NEED_SHOW_FPS_TEXT, true); }
void DebugWindowSettings::SetIsNeedShowFPS(bool isShown) {
  CustomPlayerPrefs::SetBool(IS_NEED_SHOW_FPS_TEXT, isShown);
}

void DeveloperKey::EachFrame() {
  if (Input::WasKeyPressed(Key::F12)) TouchManager::OnDebug.Raise();
}

}  // namespace game
