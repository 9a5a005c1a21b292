#pragma once

#include "foundation/Prelude.h"

namespace game {

class BaseAnimation;

// clang-format off
STEELHOLD_ENUM(WindowType,
    MainMenu, Game, Win, Rank, RateUs, Debug, Revive, PlacingCard = 8, RushMode, UWantContinue, OpenPackage,
    Nuke, ShopMenu, DebugUnit, Settings, ChooseAbility, GameMenu, SquadMenu, CardsWinWindow, CardsLoseWindow,
    TowersMenu, MergeWindow, SuccessMerge, WaitingWindow, StarterPack, UWantLeaveAndLoseWindow, TasksWindow,
    LevelsPreviewWindow);
// clang-format on

/// What a window is shown with, and how its opener hears of it. A window that needs more derives its own.
///
///     auto info = std::make_shared<RankWindowInfo>();
///     info->onHided.Subscribe(this, &LevelManager::GoToMenu);
///     WindowManager::Instance().ShowWindow(WindowType::Rank, info);
struct BaseWindowInfo {
  virtual ~BaseWindowInfo() = default;

  /// With whether the window was destroyed.
  Event<bool> onHided;
  Event<> onShowed;
};

using WindowInfoPtr = std::shared_ptr<BaseWindowInfo>;

/// A screen or pop-up that the window manager makes from its template. It locks input while its animations
/// play, and waits for them on real time. When they take no time, showing and hiding complete inside the
/// call. A subclass that overrides `Show` or `WhenDestroyed` calls this one first.
class BaseWindow : public Component {
 public:
  using Animations = std::vector<Ref<BaseAnimation>>;

  /// Whenever any window has finished hiding.
  static inline GlobalEvent<BaseWindow&> OnHided;

  /// A window that was hidden but not destroyed keeps the info it had.
  virtual void Show(WindowInfoPtr screenInfo = nullptr);
  /// A show that is still pending never completes. `onComplete` runs first, then `OnHided`, then the info's.
  virtual void Hide(Callback<> onComplete = {}, bool isNeedDestroy = true);
  /// `Hide` with its defaults, as a handler: `onClick: [/.Close]`.
  void Close() { Hide(); }
  /// At once: with no animation, no input lock and no `OnHided`.
  void Destroy();

  game::WindowType WindowType() const { return windowType; }
  /// Hidden, or hiding, and kept to be shown again.
  bool IsHidden() const { return isHidden; }
  /// Hiding for good.
  bool IsClosing() const { return isClosing; }

  // Both are `animations` until they are set.
  const Animations& ShowAnimations() const { return showAnimations ? *showAnimations : animations; }
  const Animations& HideAnimations() const { return hideAnimations ? *hideAnimations : animations; }
  void SetHideAnimations(Animations list) { hideAnimations = std::move(list); }
  /// Takes every animation in the window as its own.
  void FillAnimationDebug();

 protected:
  void WhenDestroyed() override;

  /// The info of this showing; null when it is not a `T`.
  template <class T>
  T* Info() const {
    return dynamic_cast<T*>(currentWindowInfo.get());
  }

  game::WindowType windowType = game::WindowType::MainMenu;
  Animations animations;
  bool isNeedDisableTouchOnShow = true;
  bool isNeedDisableTouchOnHide = true;

  WindowInfoPtr currentWindowInfo;

 private:
  void CompleteAfter(float seconds, Callback<> completion);
  void CompleteHide(const Callback<>& onComplete, bool isNeedDestroy);

  std::optional<Animations> showAnimations;
  std::optional<Animations> hideAnimations;
  bool isHidden = false;
  bool isClosing = false;
  bool isClosed = false;

  STEELHOLD_FIELDS(BaseWindow, Component, windowType, animations, isNeedDisableTouchOnShow,
                   isNeedDisableTouchOnHide)
};

}  // namespace game
