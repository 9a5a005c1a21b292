#pragma once

// What a level carries for developers alone.

#include "foundation/Prelude.h"

namespace game {

/// What a level would have paid, for a developer who skips it or jumps to it.
class DebugLevelBehaviour : public Component {
 public:
  int MoneyCountForCompletedLevel() const {
    return FloorToInt(moneyCoefficient * static_cast<float>(moneyCountForCompletedLevel));
  }
  int GoldsCountForCompletedLevel() const { return goldsCountForCompletedLevel; }
  int RankPointsForCompletedLevel() const { return rankPointsForCompletedLevel; }

 protected:
  void WhenCreated() override;

 private:
  int CountMoneyOfWaves() const;

  /// The RankPoint currency of one who jumps here.
  int rankPointsCount = 0;
  /// Takes the Money from what the level's enemies drop on average.
  bool isNeedCalculateMoneyCount = false;
  int moneyCountForCompletedLevel = 0;
  int goldsCountForCompletedLevel = 0;
  int rankPointsForCompletedLevel = 2;
  float moneyCoefficient = 1;

  STEELHOLD_FIELDS(DebugLevelBehaviour, Component, rankPointsCount, isNeedCalculateMoneyCount,
                   moneyCountForCompletedLevel, goldsCountForCompletedLevel, rankPointsForCompletedLevel,
                   moneyCoefficient)
};

/// A level's developer keys, when the tools are on. R with 1 or 2 starts or stops a rush; left Shift with 1
/// builds every tower to the top, and with 2 by one step.
class DebugLevelController : public Component {
 protected:
  void WhenCreated() override;
  void EachFrame() override;

  STEELHOLD_FIELDS(DebugLevelController, Component)
};

}  // namespace game
