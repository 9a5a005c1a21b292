// A new player who does what the menu tutorial asks.

#include "engine/core/Screen.h"
#include "engine/ui/EventSystem.h"
#include "meta/menututorial/MetaTutorialController.h"
#include "playtest/bot/Shopper.h"
#include "playtest/driver/Driver.h"
#include "playtest/driver/Touches.h"
#include "playtest/driver/Vocabulary.h"
#include "shell/save/SaveManager.h"
#include "shell/windows/WindowManager.h"

namespace playtest {
namespace {

using engine::Vec2;

// Also the step by which `follow` counts its waiting.
constexpr float SECONDS_BETWEEN_LOOKS = 0.4f;

// Reads the saved step, so the tutorial is over only once its last step has been saved.
bool IsOver() {
  return game::SaveManager::MetaTutorialStateIndex() == game::MetaTutorialController::FINISHED;
}

/// The one stretch in which the tutorial leaves the player alone.
void TapThroughOpening(Driver& driver) {
  // The instance must be known to exist before the next line asks for it.
  if (!game::WindowManager::IsInstanceExist() || !engine::EventSystem::IsInputOn()) return;
  if (!game::WindowManager::Instance().IsWindowActive(game::WindowType::OpenPackage)) return;
  // Until "Claim" can be touched, a tap at the screen's centre has to do.
  TapAt(driver, CanTouch("Claim") ? PointOf(driver, "Claim") : engine::Screen::Size() / 2.f);
}

// Ends without a failure when the tutorial is over or the taps are used up. Only the pauses
// between looks count as waiting: with 1 second allowed, it fails after three of them, at 1.2.
const Command FOLLOW("follow", "SECONDS [TAPS]", [](Driver& driver, Words& words) {
  driver.Game();
  const float seconds = words.Seconds();
  int tapsLeft = words.IsAtEnd() ? std::numeric_limits<int>::max() : static_cast<int>(words.Number());
  for (float waited = 0; tapsLeft > 0 && !IsOver(); waited += SECONDS_BETWEEN_LOOKS) {
    if (waited > seconds) {
      throw Failure("after {} s the tutorial's last checkpoint is step {}", seconds,
                    game::SaveManager::MetaTutorialStateIndex());
    }
    driver.Wait(SECONDS_BETWEEN_LOOKS);
    if (const std::optional<Vec2> point = TutorialHighlight()) {
      TapAt(driver, *point);
      // Only taps on a highlight count towards TAPS; those that open a package are free.
      tapsLeft--;
    } else {
      TapThroughOpening(driver);
    }
  }
});

const Condition HIGHLIGHTED("highlighted", "", [](Driver& driver, Words&) {
  driver.Game();
  const bool holds = TutorialHighlight().has_value();
  return Finding{holds, holds ? "the tutorial points at something" : "the tutorial points at nothing"};
});

}  // namespace
}  // namespace playtest
