#pragma once

#include "foundation/animation/AnimationInfo.h"
#include "foundation/core/Singleton.h"
#include "shell/windows/BaseWindow.h"

namespace engine {
class Canvas;
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace game {

class FlyValueUiController;
class Transition;
class ValueBar;
struct ValueCollectedAnimation;

/// The scene's owner of windows: it makes each from its template, and keeps at most one of a type. It also
/// fades the whole interface, asks for a rating, and holds the sliding coin bars.
class WindowManager : public Singleton<WindowManager> {
 public:
  /// Null when the type is already active, or has no template, which is logged; the info's callbacks then
  /// never run.
  BaseWindow* ShowWindow(WindowType windowType, WindowInfoPtr windowInfo = nullptr);
  /// The type is free again at once. With no such window, `onComplete` runs at once.
  void Hide(WindowType windowType, Callback<> onComplete = {});
  void HideAllActiveWindows();
  /// Brings back a window that was hidden but not destroyed.
  void ShowHiddenWindow(WindowType windowType);
  /// From its show until it is destroyed, or hidden through this manager.
  bool IsWindowActive(WindowType windowType) const { return FindWindow(windowType) != nullptr; }
  /// Null unless it is active.
  BaseWindow* FindWindow(WindowType windowType) const;

  /// Asks once per installation. The callback always runs, with whether the player was asked now.
  void ShowRateUs(Callback<bool> callback);

  engine::Canvas& Canvas() const { return *canvas; }
  RectTransform& CanvasRectTransform() const;
  /// The canvas's height over that of the reference screen.
  float CanvasScaleCoefficient() const;

  void HideUiViaFade(bool isNeedIgnoreTimeScale = false);
  void ShowUiViaFade();
  /// A developer switch: every window but `Debug` turns invisible, and still works.
  bool IsNeedDisableUi() const { return isNeedDisableUi; }
  void SetNeedDisableUi(bool isDisabled);

  // These do nothing in a scene that has no `transition`.
  void PlayTransition(Callback<> shownCallback);
  void ShowTransition();
  void HideTransition();

  /// Flies coins to a value bar. The record is in shell/windows/ValueCollectedAnimation.h.
  void StartValueCollectedAnimation(ValueCollectedAnimation animation);
  // An index that names no bar is ignored.
  void ChangeCountForValueBar(int index, int count);
  void ShowValueBar(int index, float yOffset = 0);
  void HideValueBar(int index, bool isImmediately = false);
  void HideAllValueBars(bool isImmediately = false);

  // Developer aids.
  void ShowTestWindow() { ShowWindow(testWindow); }
  void HideTestWindow() { Hide(testWindow); }
  void ShowTestWinWindow();

  /// Empty when the type has none.
  const std::string& TemplatePath(WindowType windowType) const;

 protected:
  void WhenCreated() override;
  void Validate(Validator& validator) const override;

 private:
  static constexpr std::string_view IS_RATE_US_SHOWED = "is_rate_us_showed";

  const BaseWindow* TemplateOf(WindowType windowType) const;
  void Forget(Ref<BaseWindow> window);
  void MakeInvisible(BaseWindow& window);
  Tween FadeUi(float alpha);
  ValueBar* BarAt(int index) const;

  Ref<engine::Canvas> canvas;
  /// Loaded when first shown. The content check holds that each type has one, and that it is that window.
  OrderedMap<WindowType, std::string> windowsPrefabPaths;
  Ref<SceneObject> windowTransform;
  WindowType testWindow = WindowType::RateUs;
  Ref<Transition> transition;
  AnimationInfo showHideUiAnimationInfo;
  float offsetBetweenBars = 0;
  std::vector<Ref<ValueBar>> valueBarPrefabs;
  Ref<SceneObject> coinBarTransform;
  /// One for each value bar.
  std::vector<Ref<FlyValueUiController>> valueControllers;

  std::vector<Ref<BaseWindow>> activeWindows;
  std::vector<Ref<ValueBar>> currentValueBars;
  /// What `isNeedDisableUi` has added to the windows.
  std::vector<Ref<CanvasGroup>> veils;
  Tween uiFade;
  bool isNeedDisableUi = false;

  STEELHOLD_FIELDS(WindowManager, Singleton, canvas, windowsPrefabPaths, windowTransform, testWindow,
                   transition, showHideUiAnimationInfo, offsetBetweenBars, valueBarPrefabs, coinBarTransform,
                   valueControllers)
};

}  // namespace game
