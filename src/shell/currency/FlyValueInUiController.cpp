/*
 * Flies a value to its target as a series of icons and pays it out in shares as they land.
 * `StartFly` and `AddCurrencyByFlight` each supply a receiver to `FlyValue`, which splits the
 * value, holds back touch input and leaves the movement to `StartCollectCurrencyAnimation`. There
 * each icon gets a delayed `TakeOff`, and the icons of one call share a `Flight`, whose last
 * landing runs the final callback. `inFlight` and `lockingFlights` span overlapping flights, and
 * `WhenDestroyed` settles both.
 */
#include "shell/currency/FlyValueInUiController.h"

#include "engine/ui/Ui.h"
#include "foundation/animation/BaseAnimation.h"
#include "foundation/input/TouchManager.h"
#include "shell/currency/CurrencyItemsController.h"
#include "shell/currency/CurrencyManager.h"

namespace game {
namespace {

void PopAway(BaseAnimation& icon) {
  icon.Hide();
  // Waits for the hiding animation, which destroying the icon at once would cut off.
  After(icon.HideTime(), icon, [&icon] { icon.Object().Destroy(); }).OnRealTime();
}

CurrencyItemsController* Bar() { return CurrencyItemsController::Current(); }

}  // namespace

STEELHOLD_REGISTER(FlyUiObject)
STEELHOLD_REGISTER(FlyValueInUiController)

/// The points are read once: the button that the icons start from may go while they fly.
struct FlyValueInUiController::Flight {
  Ref<BaseAnimation> item;
  Placement start;
  Vec3 end;
  float seconds = 0;
  Curve curve;
  /// One for each icon that has not taken off yet.
  std::vector<Vec3> controlPoints;
  // Starts at the full count, so it cannot reach 0 while icons still wait to take off.
  int iconsToLand = 0;
  Callback<> onStartFly;
  Callback<BaseAnimation&> onFlown;
  Callback<> callback;
};

Vec3 FlyControlPoints::GetRandomControlPointPosition() const {
  const Vec3 min = minControlPoint->Position();
  const Vec3 max = maxControlPoint->Position();
  Vec3 point;
  // Each axis has its own draw; a single one for all three would keep the points on the diagonal
  // between the corners.
  for (int axis = 0; axis < 3; axis++) point[axis] = Lerp(min[axis], max[axis], CosmeticRandom().Value());
  return point;
}

bool FlyControlPoints::IsComplete() const {
  // The flight time is the distance divided by `flySpeed`, so the speed must be above 0.
  return startPoint && endPoint && minControlPoint && maxControlPoint && item && flySpeed > 0;
}

const FlyControlPoints* FlyValueInUiController::ChoosePoints(const FlyControlPoints* points,
                                                             int count) const {
  // The own points stand in only for null: points that were given but are incomplete make the
  // flight impossible.
  if (!points && hasDefaultPoints) points = &flyControlPoints;
  return points && points->IsComplete() && count > 0 ? points : nullptr;
}

void FlyValueInUiController::StartCollectCurrencyAnimation(int count, const FlyControlPoints* points,
                                                           Callback<> onStartFly,
                                                           Callback<BaseAnimation&> onFlown,
                                                           Callback<> callback) {
  points = ChoosePoints(points, count);
  if (!points) {
    callback();
    return;
  }
  const Vec3 start = points->startPoint->Position();
  const Vec3 end = points->endPoint->Position();
  const Canvas* canvas = GetComponentInParents<Canvas>();
  // The speed is in canvas units, so the scale is taken out first: 1800 apart at a scale of 2 is
  // 900 units, or half a second at a speed of 1800.
  const float distance = Distance(start, end) / (canvas ? canvas->ScaleFactor() : 1);
  // Shared by the timers and the landing callbacks, so it lives as long as one of them still needs
  // it.
  const auto flight =
      std::make_shared<Flight>(Flight{.item = points->item,
                                      .start = {start, points->startPoint->Rotation(), &Object()},
                                      .end = end,
                                      .seconds = distance / points->flySpeed,
                                      .curve = points->flyCurve,
                                      .iconsToLand = count,
                                      .onStartFly = std::move(onStartFly),
                                      .onFlown = std::move(onFlown),
                                      .callback = std::move(callback)});
  for (int i = 0; i < count; i++) {
    flight->controlPoints.push_back(points->GetRandomControlPointPosition());
    // Icon `i` waits `i` delays, so at 0.05 seconds the third one starts after 0.1.
    After(points->delayBetweenItems * static_cast<float>(i), this, [this, flight] {
      TakeOff(flight);
    }).OnRealTime();
  }
}

void FlyValueInUiController::TakeOff(const std::shared_ptr<Flight>& flight) {
  BaseAnimation& icon = Instantiate(*flight->item, flight->start);
  icon.Show();
  // There is one point for each icon, so the list cannot run out. Their order is free, as they are
  // random.
  const Vec3 bend = flight->controlPoints.back();
  flight->controlPoints.pop_back();
  // Runs for each icon, not once for the flight.
  flight->onStartFly();
  // One point serves as both control points of the curve, so the whole path bends towards it.
  FollowPath(icon.Object(), {flight->end, bend, bend}, flight->seconds, PathType::CubicBezier)
      .SetEase(flight->curve)
      .OnRealTime()
      .OnComplete(this, [flight, &icon] {
        if (flight->onFlown) {
          flight->onFlown(icon);
        } else {
          PopAway(icon);
        }
        // Comes after this icon's `onFlown`, so the final callback finds every share already
        // handed over.
        if (--flight->iconsToLand == 0) flight->callback();
      });
}

void FlyValueInUiController::FlyValue(int value, int count, bool shouldDisableTouch,
                                      const FlyControlPoints* points, Callback<int> receive,
                                      Callback<BaseAnimation&> onFlown, Callback<> callback) {
  // Also rules out a `count` of 0, by which the value is divided below.
  if (!ChoosePoints(points, count)) {
    receive(value);
    callback();
    return;
  }
  // Flights may overlap: the first that locks disables input, and the last to finish enables it.
  if (shouldDisableTouch && lockingFlights++ == 0) TouchManager::DisableInput(this);
  const auto land = [=](BaseAnimation& icon) {
    receive(value / count);
    if (onFlown) {
      onFlown(icon);
    } else {
      PopAway(icon);
    }
  };
  const auto finish = [=, this] {
    if (shouldDisableTouch && --lockingFlights == 0) TouchManager::EnableInput(this);
    // The remainder makes the sum exact: 10 over three icons gives 3 at each landing and 1 here,
    // and 2 over five gives 0 at each landing and 2 here.
    receive(value % count);
    callback();
  };
  StartCollectCurrencyAnimation(count, points, {}, {this, land}, {this, finish});
}

void FlyValueInUiController::StartFly(Label& label, int startValue, int addedValue, int entitiesCount,
                                      std::string addPostfix, bool shouldDisableTouch,
                                      const FlyControlPoints* points, bool isDisableOnFlown,
                                      Callback<> callback) {
  // The total is shared, so copies of this lambda all count on the same number.
  const auto countUp = [&label, total = std::make_shared<int>(startValue),
                        postfix = std::move(addPostfix)](int share) {
    *total = SaturatingAdd(*total, share);
    label.SetText(std::to_string(*total) + postfix);
  };
  // Passing a callback replaces `PopAway`, so a landed icon is switched off or left standing, and
  // is not destroyed here.
  const auto land = [isDisableOnFlown](BaseAnimation& icon) { icon.Object().SetActive(!isDisableOnFlown); };
  FlyValue(addedValue, entitiesCount, shouldDisableTouch, points, {label, countUp}, {this, land},
           std::move(callback));
}

void FlyValueInUiController::AddCurrencyByFlight(CurrencyType type, int addedValue, int entitiesCount,
                                                 bool shouldDisableTouch, const FlyControlPoints* points,
                                                 Callback<BaseAnimation&> onFlown, Callback<> callback,
                                                 std::string_view placeForAnalytic) {
  // Before paying: a counter starts from the stored amount, and would otherwise count the value twice.
  if (Bar() && !Bar()->HasCounter(type)) Bar()->CreateCurrency(type);
  CurrencyManager::AddCurrency(type, addedValue, AddingType::Prefs, placeForAnalytic);
  // Needs the counter made above, and must come before `FlyValue`, which reads the position of
  // `endPoint` once as the flight starts.
  if (const FlyControlPoints* chosen = ChoosePoints(points, entitiesCount); chosen && Bar()) {
    chosen->endPoint->SetPosition(Bar()->GetCurrencyItemPosition(type));
  }

  // Entered before `FlyValue`, because `receive` runs inside that call when nothing can fly, and
  // subtracts from this sum.
  inFlight[type] = SaturatingAdd(inFlight[type], addedValue);
  const auto receive = [this, type](int share) {
    inFlight[type] -= share;
    CurrencyManager::AddCurrency(type, share, AddingType::Ui);
  };
  FlyValue(addedValue, entitiesCount, shouldDisableTouch, points, {this, receive}, std::move(onFlown),
           std::move(callback));
}

void FlyValueInUiController::WhenDestroyed() {
  // Input was disabled once for all locking flights, so enabling it once is enough.
  if (lockingFlights > 0) TouchManager::EnableInput(this);
  for (const auto& [type, amount] : inFlight) {
    // If 100 fly on ten icons and four have landed, the remaining 60 are added in one go. A
    // currency without a counter is skipped, since adding to it would make one.
    if (amount != 0 && Bar() && Bar()->HasCounter(type))
      CurrencyManager::AddCurrency(type, amount, AddingType::Ui);
  }
}

}  // namespace game
