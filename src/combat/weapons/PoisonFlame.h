#pragma once

#include <list>
#include <span>

#include "foundation/core/Singleton.h"
#include "foundation/timers/Timer.h"

namespace game {

class BaseCharacter;
class BaseUnit;
struct EffectGenerateInfo;

/// One burn on one unit: `count` ticks of damage, and at least one. Burns stack.
class PoisonFlame : public Tracked {
 public:
  PoisonFlame(BaseUnit& affectedUnit, Ref<BaseCharacter> owner, int count, float damage,
              float durationBetweenPoisons);

  bool IsCompleted() const { return isCompleted; }
  /// Null once that unit has gone, also to the pool.
  BaseUnit* AffectedUnit() const { return affectedUnit.Get(); }

 private:
  void Tick();

  SpawnRef<BaseUnit> affectedUnit;
  Ref<BaseCharacter> owner;
  int count;
  float damage;
  float durationBetweenPoisons;
  bool isCompleted = false;
  ForwardTimer timer;
};

/// Keeps the scene's burns, so that they go on when the molotov or flame thrower behind them is gone.
class Burns : public Singleton<Burns> {
 public:
  /// What one pass of a fire does.
  struct Pass {
    Ref<BaseCharacter> owner;
    /// Used once the owner is gone; until then the owner rolls each hit.
    float orphanedDamage;
    int poisonsCount;
    float timeBetweenPoisonFlame;
    const EffectGenerateInfo& effect;
  };

  static constexpr int MAX_TARGETS = 15;

  /// Hits everything that these colliders belong to, and sets the units among it alight.
  void Scorch(std::span<Collider* const> colliders, const Pass& pass);

 protected:
  void EachFrame() override;

 private:
  std::list<PoisonFlame> poisonFlames;

  STEELHOLD_FIELDS(Burns, Singleton)
};

}  // namespace game
