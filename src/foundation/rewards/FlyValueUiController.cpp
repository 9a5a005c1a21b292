/*
 * Shares a reward out over icons and sees them through spawning, flight and the closing callback.
 * `StartCoinAnimation` copies what a run needs into a `Run`, which the routine and the delayed
 * calls hold by shared pointer, so overlapping runs keep their state apart. `SpawnIcons` makes the
 * icons and arranges a `Launch` for each, and the landing of the icon with the last index arranges
 * `End`. `lockingRuns` is common to the runs and counts those that still hold the input lock.
 */
#include "foundation/rewards/FlyValueUiController.h"

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "foundation/input/TouchManager.h"

namespace game {

struct FlyValueUiController::Run {
  struct Icon {
    Ref<CoinAnimation> coin;
    bool isLaunched = false;
  };

  /// The last icon also carries the remainder.
  int ShareOf(int index) const { return reward / count + (index == count - 1 ? reward % count : 0); }

  CoinAnimationInfo settings;
  CoinAnimationCallbacks callbacks;
  Ref<CoinAnimation> iconTemplate;
  Vec3 start, end;
  int reward = 0;
  bool locksInput = false;
  bool canSpeedUp = false;
  int count = 0;
  /// Absent in the interface. The two points are in its frame.
  Ref<SceneObject> camera;
  std::vector<Icon> icons;
};

STEELHOLD_REGISTER(FlyValueUiController)

void FlyValueUiController::StartCoinAnimation(Vec3 startCoinPosition, Vec3 endCoinPosition, int reward,
                                              CoinAnimationCallbacks coinAnimationCallbacks,
                                              const CoinAnimationInfo* newCoinAnimationInfo,
                                              Ref<CoinAnimation> newCoinAnimation, bool isUiAnimaion,
                                              bool isNeedDisableInput, bool canSpeedUpOnTouch) {
  const auto run =
      std::make_shared<Run>(Run{.settings = newCoinAnimationInfo ? *newCoinAnimationInfo : coinAnimationInfo,
                                .callbacks = std::move(coinAnimationCallbacks),
                                .iconTemplate = newCoinAnimation ? newCoinAnimation : animationCoinPrefab,
                                .start = startCoinPosition,
                                .end = endCoinPosition,
                                .reward = reward,
                                .locksInput = isNeedDisableInput,
                                .canSpeedUp = canSpeedUpOnTouch});
  // Capping the count by the reward leaves no icon empty. A reward of 7 with at most 3 icons is
  // carried as 2, 2 and 3, while a reward of 2 makes just two icons of 1.
  run->count = std::min(run->settings.animationsCoinsCount, reward);
  if (run->count <= 0) {
    // A reward or limit of zero or less ends here, before the input is locked, so there is nothing
    // to release.
    run->callbacks.animationEnded();
    return;
  }
  if (!isUiAnimaion) {
    // The drawing order is changed only on the controller's own camera; the main camera, used in
    // its absence, keeps its order.
    if (renderCamera) renderCamera->SetOrder(RoundToInt(run->settings.cameraDepth));
    run->camera = (renderCamera ? renderCamera : Ref(Camera::Main()))->Object();
    run->start = CoinAnimation::ToCameraFrame(*run->camera, run->start);
    run->end = CoinAnimation::ToCameraFrame(*run->camera, run->end);
  }
  StartRoutine(SpawnIcons(run));
}

void FlyValueUiController::Validate(Validator& validator) const {
  validator.Require(animationCoinPrefab, "animationCoinPrefab is not set");
}

void FlyValueUiController::WhenDestroyed() {
  // Runs cut short by the destruction don't get to `End`, so the lock they still hold is given up
  // here.
  if (lockingRuns > 0 && TouchManager::IsInstanceExist()) TouchManager::EnableInput(this);
}

Routine FlyValueUiController::SpawnIcons(std::shared_ptr<Run> run) {
  if (run->locksInput) {
    lockingRuns++;
    TouchManager::DisableInput(this);
  }
  const float tapMultiply = run->canSpeedUp ? coinAnimationInfo.coinsFlySpeedMultiply : 1;
  for (int i = 0; i < run->count; i++) {
    CoinAnimation& coin = Instantiate(*run->iconTemplate, Object());
    coin.Initialize(run->start, Object(), run->settings, run->ShareOf(i), !run->camera, run->camera,
                    tapMultiply);
    run->icons.push_back({coin});
    run->callbacks.onInitialized(run->ShareOf(i));

    // After a tap nothing waits, so the rest of the run spawns in the frame of that tap.
    if (run->canSpeedUp && Input::WasPointerPressed()) {
      // This goes over the icons from the first, as earlier ones may still be waiting for their
      // timers. `Launch` skips those that have already left.
      for (int spawned = 0; spawned <= i; spawned++) Launch(run, spawned);
      coin.SpeedUp();
      continue;
    }
    After(run->settings.delayForStartFly, this, [this, run, i] { Launch(run, i); }).OnRealTime();
    // Without a delay the loop runs straight on and spawns the remaining icons in the same frame,
    // each with its own launch timer.
    if (run->settings.delayBetweenCoins > 0) co_await WaitSeconds(run->settings.delayBetweenCoins);
  }
}

void FlyValueUiController::Launch(const std::shared_ptr<Run>& run, int index) {
  // An icon can be launched both by a tap and by its timer, in either order. The flag lets only
  // the first call through, so a timer that fires late doesn't touch an icon that has landed and
  // been destroyed.
  if (std::exchange(run->icons[index].isLaunched, true)) return;
  const Ref<CoinAnimation> coin = run->icons[index].coin;
  const auto whenLanded = [this, run, index, coin](int share) {
    coin->Object().Destroy();
    // The last icon is launched no earlier than the others, so its landing is taken as the end of
    // the run.
    if (index == run->count - 1) {
      After(run->settings.delayAfterAnimation, this, [this, run] { End(*run); }).OnRealTime();
    }
    run->callbacks.onEndFly(share);
  };
  coin->StartAnimation(run->end, run->callbacks.onStartFly, {this, whenLanded});
}

void FlyValueUiController::End(const Run& run) {
  // With two locking runs, the first to end lowers the count to 1 and leaves the input locked; the
  // second lowers it to 0 and releases it. A run that took no lock leaves the count alone.
  if (run.locksInput && --lockingRuns == 0) TouchManager::EnableInput(this);
  run.callbacks.animationEnded();
}

}  // namespace game
