#pragma once

#include "engine/ui/Controls.h"
#include "shell/windows/BaseWindow.h"

namespace game {

class ConsoleWindow;

/// What the developer windows of both scenes share: switches for adverts and the interface, grants of
/// currency, the log console, a reload, and a wipe of all progress that asks no question.
class BaseDebugWindow : public BaseWindow {
 public:
  static inline GlobalEvent<> OnShown;
  static inline GlobalEvent<> OnHidden;

  /// The level that loads next was chosen by a developer.
  static bool IsLevelFromDebug() { return *isLevelFromDebug; }
  static void SetIsLevelFromDebug(bool isChosen) { *isLevelFromDebug = isChosen; }

  void Show(WindowInfoPtr screenInfo = nullptr) override;
  void Hide(Callback<> onComplete = {}, bool isNeedDestroy = true) override;

 protected:
  void WhenCreated() override;

  virtual void ReloadGameScene() {}
  virtual void ResetPrefs();
  virtual void AddCurrency();
  /// What the close button does.
  void Dismiss();
  /// Shows a switch's state, and reports its changes.
  void Bind(Toggle& toggle, bool isOn, std::function<void(bool)> change);

 private:
  void ShowConsole();
  void SetRewardTickets();

  static inline Global<bool> isLevelFromDebug;

  Ref<Button> closeButton;
  Ref<Toggle> isNeedShowAdsToggle, isNeedShowFpsText, isNeedDisableUi, isDataFromZorbel;
  Ref<Button> addCurrencyButton, showConsoleButton, reloadSceneButton, resetPrefsButton;
  Ref<ConsoleWindow> consoleWindowPrefab;
  Ref<TextInput> setRewardTicketInputField;
  Ref<Button> setRewardTicketButton;
  bool isNeedReloadOnClose = false;

  STEELHOLD_FIELDS(BaseDebugWindow, BaseWindow, closeButton, isNeedShowAdsToggle, isNeedShowFpsText,
                   isNeedDisableUi, addCurrencyButton, showConsoleButton, consoleWindowPrefab,
                   reloadSceneButton, resetPrefsButton, isDataFromZorbel, setRewardTicketInputField,
                   setRewardTicketButton, isNeedReloadOnClose)
};

/// The names of enumeration values, as the options of a drop-down.
template <NamedEnum E>
std::vector<std::string> NamesOf(const std::vector<E>& values) {
  std::vector<std::string> names;
  for (const E value : values) names.push_back(NameOf(value));
  return names;
}

}  // namespace game
