#pragma once

#include "foundation/Prelude.h"
#include "level/data/LevelSavedInfo.h"

// What the level scene measures of a run. Both carry on after a restart, and start from 0 with a new run.
namespace game {

class BaseUnit;
class UpgradedTowerController;

/// Sums the damage dealt by the squad and by the towers of the main and free places. Places with the same
/// kind of tower share the first of their entries.
class DefendUnitsDamageController : public Component {
 public:
  /// One for each main place and then each free one, in their order.
  const std::vector<DefendUnitDamageInfo>& DefendUnitDamageInfos() const { return defendUnitDamageInfos; }
  float TotalPlayerUnitsDamage() const { return totalPlayerUnitsDamage; }
  float TotalTowersDamage() const;
  void SaveCurrentDefenceInfo() const;

 protected:
  void WhenCreated() override;
  void WhenPaused(bool /*isPaused*/) override { SaveCurrentDefenceInfo(); }
  void WhenDestroyed() override { SaveCurrentDefenceInfo(); }

 private:
  void LevelManager_OnLevelCreated(bool isNewLevel);
  void AttachTower(const UpgradedTowerController& place);
  void AttachSquad();
  void AttachMember(BaseUnit& member);

  std::vector<DefendUnitDamageInfo> defendUnitDamageInfos;
  float totalPlayerUnitsDamage = 0;

  STEELHOLD_FIELDS(DefendUnitsDamageController, Component)
};

/// Counts the seconds of game time spent in the level.
class LevelTimingController : public Component {
 public:
  float LevelTime() const { return savedLevelTime + addedLevelTime; }
  void SaveLevelTime();

 protected:
  void WhenCreated() override;
  void EachFrame() override { addedLevelTime += Time::Delta(); }
  void WhenPaused(bool /*isPaused*/) override { SaveLevelTime(); }
  void WhenQuitting() override { SaveLevelTime(); }

 private:
  void SetSavedLevelTime(float seconds);

  float savedLevelTime = 0;
  float addedLevelTime = 0;

  STEELHOLD_FIELDS(LevelTimingController, Component)
};

}  // namespace game
