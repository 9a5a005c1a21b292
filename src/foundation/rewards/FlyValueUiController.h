#pragma once

#include "foundation/rewards/CoinAnimation.h"

namespace engine {
class Camera;
}

namespace game {

/// What a run of reward icons reports. The number is the share of the reward that the icon carries.
struct CoinAnimationCallbacks {
  Callback<int> onStartFly;
  Callback<int> onInitialized;
  Callback<> animationEnded;
  Callback<int> onEndFly;
};

/// Splits a reward into icons that spring out, scatter, and fly one after the other to a counter. The icons
/// are its children. Runs may overlap, and a tap as an icon spawns sends off all of that icon's run. A run
/// with nothing to show ends at once; one whose controller is destroyed releases the input and never ends.
class FlyValueUiController : public Component {
 public:
  /// Positions are in the world, which on a screen canvas means pixels. Without settings or an icon template
  /// it uses its own.
  void StartCoinAnimation(Vec3 startCoinPosition, Vec3 endCoinPosition, int reward,
                          CoinAnimationCallbacks coinAnimationCallbacks,
                          const CoinAnimationInfo* newCoinAnimationInfo = nullptr,
                          Ref<CoinAnimation> newCoinAnimation = nullptr, bool isUiAnimaion = true,
                          bool isNeedDisableInput = true, bool canSpeedUpOnTouch = true);

 protected:
  void Validate(Validator& validator) const override;
  void WhenDestroyed() override;

 private:
  struct Run;

  Routine SpawnIcons(std::shared_ptr<Run> run);
  void Launch(const std::shared_ptr<Run>& run, int index);
  void End(const Run& run);

  Ref<CoinAnimation> animationCoinPrefab;
  CoinAnimationInfo coinAnimationInfo;
  /// Frames the runs that are not in the interface; the main camera unless set.
  Ref<Camera> renderCamera;

  int lockingRuns = 0;

  STEELHOLD_FIELDS(FlyValueUiController, Component, animationCoinPrefab, coinAnimationInfo, renderCamera)
};

}  // namespace game
