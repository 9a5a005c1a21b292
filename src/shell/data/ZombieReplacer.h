#pragma once

#include "foundation/core/ScriptableObjectSingleton.h"

namespace game {

class BaseUnit;

/// The settings that say which template a unit turns into when it rises as a zombie.
class ZombieReplacer : public ScriptableObjectSingleton<ZombieReplacer> {
 public:
  /// Any of the zombies for a unit that has none of its own; empty when the table is.
  Ref<BaseUnit> TryGetZombieUnit(Ref<BaseUnit> unit) const;

 private:
  struct Replacement {
    Ref<BaseUnit> unit;
    Ref<BaseUnit> zombie;

    STEELHOLD_RECORD(Replacement, unit, zombie)
  };

  std::vector<Replacement> zombieByUnit;

  STEELHOLD_FIELDS(ZombieReplacer, Asset, zombieByUnit)
};

}  // namespace game
