#pragma once

#include "combat/weapons/BulletController.h"

namespace game {

/// Fires bolts that jump on from each unit they hit to the nearest one that their chain has not touched,
/// weaker with every jump.
class TeslaBulletController : public BulletController {
 public:
  void Initialize(BaseCharacter& character) override;
  void BulletFired(Bullet& bullet) override;

  /// Jumps after the first hit. Upgrades raise it, and `Initialize` puts it back.
  int ChainsCount() const { return liveChainsCount; }
  void SetChainsCount(int count) { liveChainsCount = count; }

 private:
  static constexpr int MAX_CANDIDATES = 5;

  /// Shared by all the links of one chain.
  struct BulletInfo {
    int lostCount;
    float percentOfDamage;
    std::vector<Id> affectedUnits;
  };
  /// A hit as it landed; by the time of the jump its bullet may be on another flight.
  struct Link {
    Vec3 origin;
    float damage;
    float range;
    Ref<Collider> collider;
  };

  void Follow(Bullet& bullet, const std::shared_ptr<BulletInfo>& info);
  void Jump(const Link& from, const std::shared_ptr<BulletInfo>& info);
  BaseCharacter* FindNextUnit(Vec3 origin, const BulletInfo& info) const;

  int chainsCount = 0;
  /// Real seconds between a hit and its jump.
  float delayToFire = 0;
  /// A factor: 0.5 halves the damage at each jump.
  float percentOfDamageInChain = 1;
  float checkNextUnitRadius = 0;
  LayerMask checkMask;

  int liveChainsCount = 0;

  STEELHOLD_FIELDS(TeslaBulletController, BulletController, chainsCount, delayToFire, percentOfDamageInChain,
                   checkNextUnitRadius, checkMask)
};

}  // namespace game
