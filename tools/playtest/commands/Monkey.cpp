// A player who has no idea what the game is for.

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/InterfaceProbe.h"
#include "playtest/checks/Invariants.h"
#include "playtest/driver/Driver.h"
#include "playtest/driver/Touches.h"
#include "playtest/driver/Vocabulary.h"

namespace playtest {
namespace {

using engine::InterfaceProbe;
using engine::Time;
using engine::Vec2;

constexpr float AIMED_SHARE = 0.85f;
constexpr float LONGEST_REST_SECONDS = 0.5f;
constexpr float LONGEST_HOLD_SECONDS = 1.5f;

class Monkey {
 public:
  /// It has a random stream of its own, so that it draws nothing from the game's.
  explicit Monkey(Driver& driver)
      : driver(driver), random(driver.Options().seed * 1'000'003 + Time::FrameCount()) {}

  void Act() {
    const int percent = random.Range(0, 100);
    if (percent < 60) {
      TapAt(driver, Aim());
    } else if (percent < 72) {
      DoubleTap();
    } else if (percent < 97) {
      Drag();
    } else {
      LeaveAndReturn();
    }
    driver.Wait(random.Range(0.0f, LONGEST_REST_SECONDS));
  }

 private:
  Vec2 Anywhere() { return Vec2{random.Value(), random.Value()} * engine::Screen::Size(); }

  Vec2 Aim() {
    if (random.Value() > AIMED_SHARE) return Anywhere();
    std::vector<Vec2> points;
    for (const engine::SeenElement& element : InterfaceProbe::VisibleElements()) {
      if (!element.isPressable) continue;
      if (const auto point = InterfaceProbe::ReachablePoint(element)) points.push_back(*point);
    }
    return points.empty() ? Anywhere() : points[random.Range(0, static_cast<int>(points.size()))];
  }

  void DoubleTap() {
    const Vec2 point = Aim();
    TapAt(driver, point);
    TapAt(driver, point);
  }

  void Drag() {
    const Vec2 from = Aim();
    const Vec2 to = Anywhere();
    DragBetween(driver, from, to, std::max(0.0f, random.Range(-1.0f, 1.0f)) * LONGEST_HOLD_SECONDS);
  }

  void LeaveAndReturn() {
    driver.Game().SetPaused(true);
    driver.Wait(random.Range(0.0f, LONGEST_HOLD_SECONDS));
    driver.Game().SetPaused(false);
  }

  Driver& driver;
  engine::RandomSource random;
};

const Command MONKEY("monkey", "SECONDS", [](Driver& driver, Words& words) {
  driver.Game();
  const float end = Time::RealNow() + words.Seconds();
  driver.SetWatch("invariants", Invariants());
  for (Monkey monkey(driver); Time::RealNow() < end;) monkey.Act();
  driver.SetWatch("invariants", {});
});

}  // namespace
}  // namespace playtest
