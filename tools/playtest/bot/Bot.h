#pragma once

#include <functional>
#include <optional>
#include <set>

#include "engine/Engine.h"
#include "playtest/bot/FieldMap.h"
#include "playtest/bot/Thumb.h"

namespace game {
class BaseResourceCollectorController;
class BaseUnit;
class SaveBaseLevel;
}  // namespace game

namespace playtest {

/// Plays a level as a fair player would. It looks at the scene to decide, but acts only by touches, and
/// watches no advert. What it cannot reach it leaves until the next wave is over.
class Bot {
 public:
  enum class Style {
    /// Opens chests, collects, builds, and fights beside its towers.
    Keen,
    /// Starts each wave and hides. It does no more than the tutorial insists on.
    Idle,
  };

  Bot(Driver& driver, Style style) : driver(driver), style(style), thumb(driver) {}

  /// Until `isDone`, which is asked several times a second. False when the seconds ran out first.
  bool Play(float seconds, std::function<bool()> isDone);

 private:
  using Test = std::function<bool()>;
  using Place = game::BaseResourceCollectorController;

  /// Lets a player's reaction time pass. False when it is time to stop playing.
  bool Pause();
  bool CanAct() const;
  void DismissDialog();

  void PrepareForWave();
  void PlayWave();
  void Fight(const game::BaseUnit& threat);
  void Hide();

  /// Does the most useful chore within `range` metres, unless `isCalledAway`. False when there is none.
  bool RunErrand(float range, const Test& isCalledAway);
  engine::SceneObject* NearestLoot(float range) const;
  Place* BestPurchase(float range) const;
  void Fetch(engine::SceneObject& loot, const Test& isCalledAway);
  void Buy(Place& place, const Test& isCalledAway);
  bool IsWorthTrying(const engine::SceneObject& object, float range) const;

  void StepTowards(engine::Vec3 goal, float nearEnough);
  /// Keeps making for `goal` until `isOver`. False when that takes too long.
  bool Walk(engine::Vec3 goal, const Test& isOver);

  Driver& driver;
  Style style;
  Thumb thumb;
  FieldMap map;
  Test isDone;
  float deadline = 0;
  float mapTime = 0;
  float waveStartTime = 0;
  bool isRecovering = false;
  std::optional<engine::Vec3> hideout;
  std::set<engine::Id> givenUp;
};

}  // namespace playtest
