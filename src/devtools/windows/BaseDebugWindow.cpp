/*
 * Wires the controls that the developer windows share, with each switch first showing the stored
 * setting and then writing changes back. Showing and hiding are announced through global events,
 * which other windows can follow without knowing this one. Reloading is left to derived classes,
 * since ReloadGameScene does nothing here, yet closing, wiping and the data switch all go through
 * it.
 */
#include "devtools/windows/BaseDebugWindow.h"

#include "devtools/windows/DeveloperKey.h"
#include "foundation/debug/ConsoleWindow.h"
#include "shell/currency/CurrencyManager.h"
#include "shell/save/SaveManager.h"
#include "shell/services/ZorbelController.h"
#include "shell/windows/WindowManager.h"

namespace game {
namespace {

// One press of the currency button pays out the whole table, so a new grant needs only a new row.
constexpr std::pair<CurrencyType, int> GRANTS[] = {
    {CurrencyType::Money, 10000}, {CurrencyType::Steel, 10000}, {CurrencyType::Gold, 100}};

}  // namespace

STEELHOLD_REGISTER(BaseDebugWindow)

void BaseDebugWindow::WhenCreated() {
  closeButton->OnClick.Subscribe(this, &BaseDebugWindow::Dismiss);
  setRewardTicketButton->OnClick.Subscribe(this, &BaseDebugWindow::SetRewardTickets);
  addCurrencyButton->OnClick.Subscribe(this, &BaseDebugWindow::AddCurrency);
  showConsoleButton->OnClick.Subscribe(this, &BaseDebugWindow::ShowConsole);
  reloadSceneButton->OnClick.Subscribe(this, &BaseDebugWindow::ReloadGameScene);
  resetPrefsButton->OnClick.Subscribe(this, &BaseDebugWindow::ResetPrefs);

  Bind(*isNeedShowAdsToggle, ZorbelController::IsAdsEnabledInDebug(),
       &ZorbelController::SetAdsEnabledInDebug);
  Bind(*isNeedShowFpsText, DebugWindowSettings::IsNeedShowFPS(), &DebugWindowSettings::SetIsNeedShowFPS);
  Bind(*isNeedDisableUi, WindowManager::Instance().IsNeedDisableUi(),
       [](bool isOn) { WindowManager::Instance().SetNeedDisableUi(isOn); });
  Bind(*isDataFromZorbel, ZorbelController::IsFromZorbel(), [this](bool isOn) {
    // Stored before the reload, so that the new scene already reads the changed source.
    ZorbelController::SetFromZorbel(isOn);
    ReloadGameScene();
  });
}

void BaseDebugWindow::Bind(Toggle& toggle, bool isOn, std::function<void(bool)> change) {
  // Set silently, because a notification would look like a developer's change. For the data switch
  // that would mean a reload as soon as the window opens.
  toggle.SetOn(isOn, Notify::No);
  toggle.OnValueChanged.Subscribe(this, std::move(change));
}

void BaseDebugWindow::Show(WindowInfoPtr screenInfo) {
  BaseWindow::Show(std::move(screenInfo));
  OnShown.Raise();
}

void BaseDebugWindow::Hide(Callback<> onComplete, bool isNeedDestroy) {
  BaseWindow::Hide(std::move(onComplete), isNeedDestroy);
  OnHidden.Raise();
}

// With isNeedReloadOnClose set, the reload takes the place of Hide, so OnHidden is not raised from
// here.
void BaseDebugWindow::Dismiss() { isNeedReloadOnClose ? ReloadGameScene() : Hide(); }

void BaseDebugWindow::ResetPrefs() {
  SaveManager::Clear();
  ReloadGameScene();
}

void BaseDebugWindow::AddCurrency() {
  for (const auto& [type, amount] : GRANTS)
    CurrencyManager::AddCurrency(type, amount, AddingType::PrefsAndUi);
}

void BaseDebugWindow::SetRewardTickets() {
  // Text that is no whole number leaves the tickets alone. The count is set and not added:
  // entering 5 twice leaves 5.
  if (const auto count = ParseInt(setRewardTicketInputField->Text())) {
    CurrencyManager::SetCurrency(CurrencyType::RewardTicket, *count, AddingType::PrefsAndUi);
  }
}

void BaseDebugWindow::ShowConsole() { Instantiate(*consoleWindowPrefab, Object()); }

}  // namespace game
