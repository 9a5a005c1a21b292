/*
 * Makes windows from templates, keeps the list of those that are open, and runs the value bars
 * that collected coins fly to. ShowWindow creates a window, listens for its end and lists it; the
 * listener or Hide takes it off again, while a window that is only hidden stays listed so that it
 * can be shown again. Value bars and their controllers share one index, so both lists must keep
 * the same length and order. Fading the whole interface and veiling single windows are separate
 * mechanisms, each with its own canvas groups.
 */
#include "shell/windows/WindowManager.h"

#include "engine/camera/Camera.h"
#include "engine/ui/Ui.h"
#include "foundation/core/PrefabLoader.h"
#include "foundation/input/TouchManager.h"
#include "foundation/input/Transition.h"
#include "foundation/storage/CustomPlayerPrefs.h"
#include "level/data/EndLevelWindowInfos.h"
#include "shell/currency/ValueBar.h"
#include "shell/services/ZorbelController.h"
#include "shell/windows/ValueCollectedAnimation.h"

namespace game {
namespace {

const Operation SHOW_TEST_WINDOW("ShowTestWindow", &WindowManager::ShowTestWindow);
const Operation HIDE_TEST_WINDOW("HideTestWindow", &WindowManager::HideTestWindow);
const Operation SHOW_TEST_WIN_WINDOW("ShowTestWinWindow", &WindowManager::ShowTestWinWindow);

// Two passes: the first checks the templates filed under a type's own name, the second the paths
// that each scene's manager really uses.
const ContentCheck WINDOW_TYPES("windows", [](Validator& validator) {
  for (const WindowType type : ValuesOf<WindowType>()) {
    const SceneObject* root = Content::LoadTemplate("windows/" + NameOf(type));
    const BaseWindow* window = root ? root->GetComponent<BaseWindow>() : nullptr;
    // A type without a template here passes; only one that exists with the wrong window or type is
    // reported.
    validator.Require(!root || (window && window->WindowType() == type),
                      fmt::format("windows/{0} needs a window whose windowType is {0}", NameOf(type)));
  }
  // Every scene's manager can show every type, from a template that is a window of that type.
  for (const std::string& scene : Content::List("scenes")) {
    const SceneObject* root = Content::LoadSceneTemplate(scene);
    if (!root) continue;
    for (const Ref<WindowManager>& manager : root->GetComponentsInChildren<WindowManager>(Search::All)) {
      for (const WindowType type : ValuesOf<WindowType>()) {
        const std::string& path = manager->TemplatePath(type);
        const BaseWindow* window = path.empty() ? nullptr : PrefabLoader::LoadObject<BaseWindow>(path);
        validator.Require(
            window && window->WindowType() == type,
            fmt::format("scenes/{}: {} needs a window template in windowsPrefabPaths", scene, NameOf(type)));
      }
    }
  }
});

// An explicit end wins, then the bar's place on the canvas, and last that place projected into the
// world.
Vec3 EndOfFlight(const ValueCollectedAnimation& animation, const ValueBar& bar) {
  if (animation.newEndPosition) return *animation.newEndPosition;
  const Camera* camera = Camera::Main();
  if (animation.isUiAnimation || !camera) {
    // A bar that is sliding in is met where it comes to rest.
    if (!bar.IsShowed()) return bar.CoinPosition();
    // The viewport position is a fraction of the screen: (0.5, 0.9) on 1080 by 1920 gives (540,
    // 1728).
    return {Vec2(bar.CoinViewPortPosition()) * Screen::Size(), bar.CoinPosition().z};
  }
  // A camera at z = -10 gives a depth of 10, which ends the flight at world z = 0 when it looks
  // straight along z.
  const float depth = animation.zOffset.value_or(-camera->Object().Position().z);
  return camera->ViewportToWorldPoint({Vec2(bar.CoinViewPortPosition()), depth});
}

}  // namespace

STEELHOLD_REGISTER(WindowManager)

void WindowManager::Validate(Validator& validator) const {
  validator.Require(canvas && windowTransform, "it needs its canvas, and a parent for the windows");
  validator.Require(valueBarPrefabs.size() == valueControllers.size(), "each value bar needs its controller");
}

void WindowManager::WhenCreated() {
  TouchManager::OnDebug.Subscribe(this, [this] { ShowWindow(WindowType::Debug); });
  // Bars are made in the order of their prefabs, which keeps each at the index of its controller.
  for (const Ref<ValueBar>& bar : valueBarPrefabs)
    currentValueBars.emplace_back(Instantiate(*bar, {.parent = coinBarTransform.Get()}));
}

// Gives null both when the type has no template and when it is already active, so callers must
// check the result.
BaseWindow* WindowManager::ShowWindow(WindowType windowType, WindowInfoPtr windowInfo) {
  const BaseWindow* source = TemplateOf(windowType);
  if (!source) {
    LogError("There is no window template for {} at '{}'", NameOf(windowType), TemplatePath(windowType));
    return nullptr;
  }
  if (IsWindowActive(windowType)) return nullptr;

  BaseWindow& window = Instantiate(*source, *windowTransform);
  // Windows opened while the interface is disabled are veiled too, before they are shown.
  if (isNeedDisableUi) MakeInvisible(window);
  // An info is needed even when the opener gave none, because the manager hears of the window's
  // end through it.
  if (!windowInfo) windowInfo = std::make_shared<BaseWindowInfo>();
  // Subscribed before `Show`, since a window whose animations take no time can be shown and closed
  // within that call.
  windowInfo->onHided.Subscribe(this, [this, shown = Ref(window)](bool isDestroyed) {
    if (isDestroyed) Forget(shown);
  });
  window.Show(std::move(windowInfo));
  // A window that began closing during `Show` may already have been forgotten, and listing it now
  // would leave it behind.
  if (!window.IsClosing()) activeWindows.emplace_back(window);
  return &window;
}

const std::string& WindowManager::TemplatePath(WindowType windowType) const {
  // Static, so that the reference returned for an unknown type stays valid.
  static const std::string NONE;
  const std::string* path = windowsPrefabPaths.Find(windowType);
  return path ? *path : NONE;
}

const BaseWindow* WindowManager::TemplateOf(WindowType windowType) const {
  const std::string& path = TemplatePath(windowType);
  return path.empty() ? nullptr : PrefabLoader::LoadObject<BaseWindow>(path);
}

BaseWindow* WindowManager::FindWindow(WindowType windowType) const {
  for (const Ref<BaseWindow>& window : activeWindows) {
    if (window && window->WindowType() == windowType) return window.Get();
  }
  return nullptr;
}

void WindowManager::Forget(Ref<BaseWindow> window) {
  // Entries whose window no longer exists are cleared out along the way.
  std::erase_if(activeWindows, [&](const Ref<BaseWindow>& listed) { return !listed || listed == window; });
}

void WindowManager::Hide(WindowType windowType, Callback<> onComplete) {
  BaseWindow* window = FindWindow(windowType);
  if (!window) {
    // Nothing to hide counts as done, so the caller's next step still runs.
    onComplete();
    return;
  }
  // First, since a hide that takes no time calls back at once, and the callback may show this type again.
  Forget(window);
  window->Hide(std::move(onComplete));
}

void WindowManager::HideAllActiveWindows() {
  // The list is emptied first because `Hide` can lead to `Forget` within the loop, which would
  // change the list being walked.
  for (const Ref<BaseWindow>& window : std::exchange(activeWindows, {})) {
    if (window) window->Hide();
  }
}

void WindowManager::ShowHiddenWindow(WindowType windowType) {
  BaseWindow* window = FindWindow(windowType);
  // No info is passed, as a hidden window keeps the one it had.
  if (window && window->IsHidden()) window->Show();
}

// Asks once per stored key: the first call answers true when the asking is over, and later calls
// answer false at once.
void WindowManager::ShowRateUs(Callback<bool> callback) {
  if (CustomPlayerPrefs::HasKey(IS_RATE_US_SHOWED)) {
    callback(false);
    return;
  }
  // Stored before anything is shown, so an app closed halfway does not ask again.
  CustomPlayerPrefs::SetInt(IS_RATE_US_SHOWED, 1);
  auto info = std::make_shared<BaseWindowInfo>();
  info->onHided.Subscribe(this, [callback] { callback(true); });
  const bool isStoreAsking = ZorbelController::ShowRateUsPopup();
  // The window is tried only if the store's dialog did not open. If the window opens, its
  // `onHided` gives the answer; otherwise nothing will be hidden and the answer is given here.
  if (isStoreAsking || !ShowWindow(WindowType::RateUs, info)) callback(true);
}

RectTransform& WindowManager::CanvasRectTransform() const { return canvas->Rectangle(); }

float WindowManager::CanvasScaleCoefficient() const {
  // A canvas 2400 high with a reference height of 1200 gives 2.
  return CanvasRectTransform().Height() / canvas->ReferenceResolution().y;
}

void WindowManager::HideUiViaFade(bool isNeedIgnoreTimeScale) { FadeUi(0).OnRealTime(isNeedIgnoreTimeScale); }

void WindowManager::ShowUiViaFade() { FadeUi(1); }

Tween WindowManager::FadeUi(float alpha) {
  auto* group = GetComponent<CanvasGroup>();
  if (!group) group = &Object().AddComponent<CanvasGroup>();
  // The running fade is stopped first, or two tweens would set the same alpha.
  uiFade.Kill();
  uiFade = showHideUiAnimationInfo.Setup(FadeTo(*group, alpha, showHideUiAnimationInfo.duration));
  return uiFade;
}

void WindowManager::SetNeedDisableUi(bool isDisabled) {
  // Setting the same value again changes nothing, so no window gets a second veil.
  if (std::exchange(isNeedDisableUi, isDisabled) == isDisabled) return;
  // Only the groups added as veils are removed; the loop below adds new ones when the interface is
  // being disabled.
  for (const Ref<CanvasGroup>& veil : std::exchange(veils, {})) {
    if (veil) veil->Remove();
  }
  for (const Ref<BaseWindow>& window : activeWindows) {
    if (window && isDisabled) MakeInvisible(*window);
  }
}

void WindowManager::MakeInvisible(BaseWindow& window) {
  // The debug window stays visible, so it can still be used while the rest is hidden.
  if (window.WindowType() != WindowType::Debug)
    veils.emplace_back(window.Object().AddComponent<CanvasGroup>())->SetAlpha(0);
}

void WindowManager::PlayTransition(Callback<> shownCallback) {
  if (transition) transition->Play(std::move(shownCallback));
}

void WindowManager::ShowTransition() {
  if (transition) transition->Show();
}

void WindowManager::HideTransition() {
  if (transition) transition->Hide();
}

void WindowManager::StartValueCollectedAnimation(ValueCollectedAnimation animation) {
  // With two bars, index 5 becomes 1 and index -1 becomes 0.
  const int index = Clamp(animation.coinBarIndex, 0, static_cast<int>(valueControllers.size()) - 1);
  FlyValueUiController& controller = *valueControllers.at(index);
  ValueBar& bar = *currentValueBars.at(index);

  CoinAnimationCallbacks& callbacks = animation.coinAnimationCallbacks;
  // Wraps the caller's callback: for each share that lands, the caller hears first and then the
  // bar is told.
  callbacks.onEndFly = {bar, [&bar, onEndFly = callbacks.onEndFly](int share) {
                          onEndFly(share);
                          bar.ValueCollected();
                        }};
  controller.StartCoinAnimation(
      animation.startAnimationPosition, EndOfFlight(animation, bar), animation.reward, callbacks,
      animation.newCoinAnimationInfo ? &*animation.newCoinAnimationInfo : nullptr, animation.newCoinAnimation,
      animation.isUiAnimation, animation.isNeedDisableInput, animation.canSpeedUpOnTouch);
}

ValueBar* WindowManager::BarAt(int index) const {
  return index >= 0 && index < std::ssize(currentValueBars) ? currentValueBars[index].Get() : nullptr;
}

void WindowManager::ChangeCountForValueBar(int index, int count) {
  if (ValueBar* bar = BarAt(index)) bar->ChangeCount(count);
}

// `yOffset` shifts only this showing, and a bar already on screen is not moved.
void WindowManager::ShowValueBar(int index, float yOffset) {
  ValueBar* bar = BarAt(index);
  if (!bar || bar->IsShowed()) return;
  Vec2 place = bar->BeginPosition();
  // The last shown bar before this one decides the height. If it begins at y = -40 and the gap is
  // 90, this bar goes to -130, and a `yOffset` of 10 makes that -120.
  for (int above = 0; above < index; above++) {
    if (BarAt(above)->IsShowed()) place.y = BarAt(above)->BeginPosition().y - offsetBetweenBars;
  }
  bar->Rectangle().SetAnchoredPosition(place + Vec2(0, yOffset));
  bar->Show();
}

void WindowManager::HideValueBar(int index, bool isImmediately) {
  ValueBar* bar = BarAt(index);
  if (bar && bar->IsShowed()) bar->Hide(isImmediately);
}

void WindowManager::HideAllValueBars(bool isImmediately) {
  for (const Ref<ValueBar>& bar : currentValueBars) bar->Hide(isImmediately);
}

void WindowManager::ShowTestWinWindow() {
  using enum TowerUnitType;
  auto info = std::make_shared<CardsWinWindowInfo>();
  info->earnedCurrencies = {{CurrencyType::Money, 1200}, {CurrencyType::Gold, 20}};
  info->defendUnitInfos = {{DroneGun, 0.5f},
                           {WatcherTower, 0.2f},
                           {SoldierBarrack, 0.1f},
                           {SoldierBarrack, 0.1f},
                           {SoldierBarrack, 0.1f}};
  // Before the new window is opened, or it would be closed with the others.
  HideAllActiveWindows();
  ShowWindow(WindowType::CardsWinWindow, info);
}

}  // namespace game
