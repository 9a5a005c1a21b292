// A player who has no idea what the game is for, beyond heading where a tutorial points.

#include "combat/input/Joystick.h"
#include "combat/squad/PlayerController.h"
#include "combat/squad/PointToFollow.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InterfaceProbe.h"
#include "meta/menututorial/MetaTutorialUiController.h"
#include "meta/tutorial/LevelTutorialController.h"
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
/// Of its moves while a tutorial points somewhere, those that head that way.
constexpr float OBEDIENT_SHARE = 0.4f;
constexpr float LONGEST_REST_SECONDS = 0.5f;
constexpr float LONGEST_HOLD_SECONDS = 1.5f;

class Monkey {
 public:
  /// It has a random stream of its own, so that it draws nothing from the game's.
  explicit Monkey(Driver& driver)
      : driver(driver), random(driver.Options().seed * 1'000'003 + Time::FrameCount()) {}

  void Act() {
    const int percent = random.Range(0, 100);
    if (const auto goal = TutorialGoal(); goal && random.Value() < OBEDIENT_SHARE) {
      HeadFor(*goal);
    } else if (percent < 60) {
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
    if (const auto opening = MenuTutorialOpening(); opening && random.Value() < OBEDIENT_SHARE)
      return *opening;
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

  /// What the menu tutorial's hand points at. It may be a place in the world, which no element stands for.
  static std::optional<Vec2> MenuTutorialOpening() {
    const auto* overlay = engine::FindFirst<game::MetaTutorialUiController>();
    return overlay && engine::EventSystem::IsInputOn() ? overlay->HighlightedPoint() : std::nullopt;
  }

  /// Where the level tutorial's arrow sends the squad, while input is on.
  static std::optional<engine::Vec3> TutorialGoal() {
    const auto* tutorial = engine::FindFirst<game::LevelTutorialController>();
    const game::BaseState* step = tutorial ? tutorial->CurrentState() : nullptr;
    if (!step || !step->IsStarted() || !game::PlayerController::IsInstanceExist()) return {};
    if (!game::Joystick::IsInstanceExist() || !engine::EventSystem::IsInputOn()) return {};
    return step->MainPurposePosition();
  }

  /// A drag on the stick roughly that way, held for a while, as a player who reads the arrow would.
  void HeadFor(engine::Vec3 goal) {
    const engine::Vec3 way = goal - game::PlayerController::Instance().MainPointToFollow().Position();
    const auto stick = InterfaceProbe::Find(game::Joystick::Instance().Object().Path());
    const auto from = stick ? InterfaceProbe::ReachablePoint(*stick) : std::nullopt;
    if (!from || engine::Length(Vec2(way.x, way.z)) < 0.01f) return;
    const float swerve = engine::Radians(random.Range(-25.0f, 25.0f));
    const Vec2 push = engine::Normalized(Vec2(way.x * std::cos(swerve) - way.z * std::sin(swerve),
                                              way.x * std::sin(swerve) + way.z * std::cos(swerve)));
    DragBetween(driver, *from, *from + push * game::Joystick::Instance().ScreenRadius() * 0.9f,
                random.Range(0.0f, LONGEST_HOLD_SECONDS));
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
