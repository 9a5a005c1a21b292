/*
 * Shows how much Money and Gold have changed since the last saved wave start, and passes the
 * presses on its buttons to the callbacks in its info.
 */
#include "level/windows/DoYouWantLeaveWindow.h"

#include "engine/ui/Label.h"
#include "foundation/buttons/CustomButton.h"
#include "level/data/LevelSavedInfo.h"
#include "shell/save/SaveManager.h"

namespace game {

STEELHOLD_REGISTER(DoYouWantLeaveWindow)

void DoYouWantLeaveWindow::Validate(Validator& validator) const {
  validator.Require(moneyText && goldText && leaveButton && stayButton,
                    "it needs both texts and both buttons");
}

void DoYouWantLeaveWindow::Show(WindowInfoPtr screenInfo) {
  BaseWindow::Show(std::move(screenInfo));
  const WaveSavedInfo then = SaveManager::LastWaveSavedInfo();
  const WaveSavedInfo now = WaveSavedInfo::Now();
  // Widened to 64 bits before subtracting, so the difference cannot overflow: 250 now and 100 then
  // show 150, and a net loss shows as negative.
  moneyText->SetText(std::to_string(std::int64_t{now.lastWaveStartMoney} - then.lastWaveStartMoney));
  goldText->SetText(std::to_string(std::int64_t{now.lastWaveStartGold} - then.lastWaveStartGold));

  const DoYouWantLeaveWindowInfo* info = Info<DoYouWantLeaveWindowInfo>();
  // Without the right info the amounts are still shown, but no button is connected.
  if (!info) return;
  for (const auto& button : closeButtons) button->OnClick.Subscribe(this, info->onClosePress);
  stayButton->OnClick.Subscribe(this, info->onStayPress);
  leaveButton->OnClick.Subscribe(this, info->onLeavePress);
}

void DoYouWantLeaveWindow::Hide(Callback<> onComplete, bool isNeedDestroy) {
  BaseWindow::Hide(std::move(onComplete), isNeedDestroy);
  // Locked so that another press while the window is hiding does not run the leave or close
  // callback again.
  leaveButton->Lock();
  for (const auto& button : closeButtons) button->Lock();
}

}  // namespace game
