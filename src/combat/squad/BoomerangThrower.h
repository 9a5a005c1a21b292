#pragma once

#include "combat/squad/FollowerPlayer.h"

namespace game {

class Boomerang;

/// A member of the squad that gets better boomerangs as its card rises.
class BoomerangThrower : public FollowerPlayer {
 public:
  void ChangeUpgradeLevel(int upgradeLevel) override;

 private:
  /// By the level from which each is thrown, ascending.
  OrderedMap<int, Ref<Boomerang>> boomerangByUpgrade;

  STEELHOLD_FIELDS(BoomerangThrower, FollowerPlayer, boomerangByUpgrade)
};

}  // namespace game
