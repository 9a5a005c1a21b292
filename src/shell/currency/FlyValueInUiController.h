#pragma once

#include "shell/data/GameTypes.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class BaseAnimation;

/// The way and the pace of one flight of icons. Copy it to change it for one flight.
struct FlyControlPoints {
  /// Somewhere in the box between the two corners.
  Vec3 GetRandomControlPointPosition() const;
  bool IsComplete() const;

  Ref<SceneObject> startPoint;
  Ref<SceneObject> endPoint;
  Ref<SceneObject> maxControlPoint;
  Ref<SceneObject> minControlPoint;
  /// Canvas units a second.
  float flySpeed = 1800;
  Curve flyCurve = Ease::Linear;
  /// The template of the icon.
  Ref<BaseAnimation> item;
  float delayBetweenItems = 0.05f;  // seconds

  STEELHOLD_RECORD(FlyControlPoints, startPoint, endPoint, maxControlPoint, minControlPoint, flySpeed,
                   flyCurve, item, delayBetweenItems)
};

/// The parts of a flying icon.
class FlyUiObject : public Component {
 public:
  Ref<Image> image;
  std::vector<Ref<BaseAnimation>> baseAnimations;

  STEELHOLD_FIELDS(FlyUiObject, Component, image, baseAnimations)
};

/// Flies icons, which become its children, from a button to a counter or a label, on real time. A null
/// `points` means its own. A landed icon is `onFlown`'s to dispose of; with no such callback it pops away.
/// With no points or no icons, the value arrives at once and the callback still runs. If it is destroyed
/// in mid-flight, the counter catches up and input is released.
class FlyValueInUiController : public Component {
 public:
  void StartCollectCurrencyAnimation(int count, const FlyControlPoints* points = nullptr,
                                     Callback<> onStartFly = {}, Callback<BaseAnimation&> onFlown = {},
                                     Callback<> callback = {});

  /// Counts the label up from `startValue` as the icons land.
  void StartFly(Label& label, int startValue, int addedValue, int entitiesCount, std::string addPostfix = "",
                bool shouldDisableTouch = false, const FlyControlPoints* points = nullptr,
                bool isDisableOnFlown = true, Callback<> callback = {});

  /// Pays into the store at once, and into the counter as the icons land. It moves the end of the
  /// points onto the counter.
  void AddCurrencyByFlight(CurrencyType type, int addedValue, int entitiesCount,
                           bool shouldDisableTouch = false, const FlyControlPoints* points = nullptr,
                           Callback<BaseAnimation&> onFlown = {}, Callback<> callback = {},
                           std::string_view placeForAnalytic = "");

 protected:
  void WhenDestroyed() override;

 private:
  struct Flight;

  /// Null when nothing can fly.
  const FlyControlPoints* ChoosePoints(const FlyControlPoints* points, int count) const;
  void TakeOff(const std::shared_ptr<Flight>& flight);
  /// Hands `value` to `receive` in shares, one for each icon that lands.
  void FlyValue(int value, int count, bool shouldDisableTouch, const FlyControlPoints* points,
                Callback<int> receive, Callback<BaseAnimation&> onFlown, Callback<> callback);

  bool hasDefaultPoints = false;
  FlyControlPoints flyControlPoints;

  /// Paid into the store, and not yet into the counters.
  OrderedMap<CurrencyType, int> inFlight;
  int lockingFlights = 0;

  STEELHOLD_FIELDS(FlyValueInUiController, Component, hasDefaultPoints, flyControlPoints)
};

}  // namespace game
