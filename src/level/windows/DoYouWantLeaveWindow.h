#pragma once

#include "shell/windows/BaseWindow.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

class CustomButton;

struct DoYouWantLeaveWindowInfo : BaseWindowInfo {
  Callback<> onStayPress;
  Callback<> onLeavePress;
  Callback<> onClosePress;
};

/// Warns that giving a level up takes back the Money and Gold gained since its last wave began. It never
/// closes itself: the callbacks of its info decide.
class DoYouWantLeaveWindow : public BaseWindow {
 public:
  void Show(WindowInfoPtr screenInfo = nullptr) override;
  void Hide(Callback<> onComplete = {}, bool isNeedDestroy = true) override;

 protected:
  void Validate(Validator& validator) const override;

 private:
  Ref<Label> moneyText;
  Ref<Label> goldText;
  Ref<CustomButton> leaveButton;
  Ref<CustomButton> stayButton;
  std::vector<Ref<CustomButton>> closeButtons;

  STEELHOLD_FIELDS(DoYouWantLeaveWindow, BaseWindow, moneyText, goldText, leaveButton, stayButton,
                   closeButtons)
};

}  // namespace game
