/*
 * Shows the settings with the buttons that suit the place they were opened from, and holds the
 * game while they are up. Open packs that place into an info object, which Show reads to choose
 * the buttons, size the background and stop the game. Closing resumes the game, while the home
 * button either leaves at once or first puts up a warning. The sound button is separate: it reads
 * and flips the state kept by SoundManager and holds none of its own.
 */
#include "level/windows/SettingsWindow.h"

#include "engine/ui/Ui.h"
#include "foundation/audio/SoundManager.h"
#include "foundation/buttons/ChangeImageButtonComponent.h"
#include "foundation/buttons/CustomButton.h"
#include "level/data/LevelSavedInfo.h"
#include "level/run/LevelManager.h"
#include "level/windows/DoYouWantLeaveWindow.h"
#include "services/ServiceSettings.h"
#include "shell/config/AbTestController.h"
#include "shell/currency/CurrencyManager.h"
#include "shell/flow/ProgressManager.h"
#include "shell/flow/TimeManager.h"
#include "shell/save/SaveManager.h"
#include "shell/services/ZorbelController.h"
#include "shell/windows/WindowManager.h"

namespace game {

STEELHOLD_REGISTER(SettingsWindow)
STEELHOLD_REGISTER(SoundSettingsButton)

void SettingsWindow::Validate(Validator& validator) const {
  validator.Require(backgroundRectTransform && versionText, "it needs its background and versionText");
  validator.Require(homeButton && withDrawConsentButton && supportButton && !closeButtons.empty(),
                    "it needs all its buttons");
}

void SettingsWindow::Open(bool isMenuSettings) {
  const auto info = std::make_shared<SettingsWindowInfo>();
  info->isMenuSettings = isMenuSettings;
  WindowManager::Instance().ShowWindow(WindowType::Settings, info);
}

void SettingsWindow::Show(WindowInfoPtr screenInfo) {
  BaseWindow::Show(std::move(screenInfo));
  const SettingsWindowInfo* info = Info<SettingsWindowInfo>();
  // Nothing below runs without the info, so the buttons get no handlers here and the game is not
  // stopped.
  if (!info) return;

  const bool hasHome = !info->isMenuSettings && ProgressManager::LastCompletedLevel() >= 1;
  const bool hasConsent = info->isMenuSettings && ZorbelController::IsNeedShowGdpr();
  const bool hasSupport = info->isMenuSettings && !services::ServiceSettings::Current().supportUrl.empty();
  homeButton->Object().SetActive(hasHome);
  withDrawConsentButton->SetActive(hasConsent);
  supportButton->SetActive(hasSupport);
  // Home needs a level and the other two need the menu, so they never add up together. With
  // offsets of 100 and 80, a level with home adds 100, and a menu with both consent and support
  // adds 160. The sum goes on top of the present height, not a fixed one.
  backgroundRectTransform->SetHeight(backgroundRectTransform->Height() + (hasHome ? homeButtonOffset : 0) +
                                     (hasConsent ? otherButtonsOffset : 0) +
                                     (hasSupport ? otherButtonsOffset : 0));
  versionText->SetText(ZorbelController::ZorbelVersion());

  homeButton->OnClick.Subscribe(this, &SettingsWindow::HomeButton_OnClick);
  for (const auto& button : closeButtons)
    button->OnClick.Subscribe(this, &SettingsWindow::CloseButton_OnClick);
  // The matching ResumeGame is in CloseButton_OnClick, not in Hide.
  TimeManager::Instance().StopGame();
}

void SettingsWindow::Hide(Callback<> onComplete, bool isNeedDestroy) {
  BaseWindow::Hide(std::move(onComplete), isNeedDestroy);
  // Another click during the hiding would run ResumeGame and Hide a second time.
  for (const auto& button : closeButtons) button->Lock();
}

void SettingsWindow::CloseButton_OnClick() {
  TimeManager::Instance().ResumeGame();
  Hide();
}

void SettingsWindow::HomeButton_OnClick() {
  const WaveSavedInfo lastWave = SaveManager::LastWaveSavedInfo();
  // The warning is for a usable saved wave below the configured limit. With a limit of 3, wave 2
  // brings it up, while wave 3 goes straight home.
  if (!lastWave.IsCanBeUsed() || lastWave.wave >= AbTestController::ShowLeaveLevelWarningUntilWave()) {
    LevelManager::Instance().GoHome();
    return;
  }
  const auto warning = std::make_shared<DoYouWantLeaveWindowInfo>();
  // The currency of the last wave is removed before going home, as this is the loss that the
  // player has just accepted.
  warning->onLeavePress = {this, [] {
                             CurrencyManager::RemoveLastWaveCurrency();
                             LevelManager::Instance().GoHome();
                           }};
  warning->onStayPress = {this, [] { WindowManager::Instance().Hide(WindowType::UWantLeaveAndLoseWindow); }};
  // Closing the warning counts as staying: it hides the warning alone, and the settings stay open
  // beneath with the game still stopped.
  warning->onClosePress = warning->onStayPress;
  WindowManager::Instance().ShowWindow(WindowType::UWantLeaveAndLoseWindow, warning);
}

void SoundSettingsButton::Validate(Validator& validator) const {
  validator.Require(GetComponent<Button>() && GetComponent<ChangeImageButtonComponent>(),
                    "it needs a Button and a ChangeImageButtonComponent");
}

void SoundSettingsButton::WhenCreated() {
  // Sets the picture from the state at creation. Toggle changes the setting and does not touch the
  // picture itself.
  GetComponent<ChangeImageButtonComponent>()->ChangeImage(IsOn());
  GetComponent<Button>()->OnClick.Subscribe(this, &SoundSettingsButton::Toggle);
}

bool SoundSettingsButton::IsOn() const {
  return isMusic ? SoundManager::Instance().IsMusicEnabled() : SoundManager::Instance().IsSoundEnabled();
}

void SoundSettingsButton::Toggle() {
  if (isMusic) {
    SoundManager::Instance().SetMusicEnabled(!IsOn());
  } else {
    SoundManager::Instance().SetSoundEnabled(!IsOn());
  }
}

}  // namespace game
