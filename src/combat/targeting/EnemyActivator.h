#pragma once

#include <vector>

#include "foundation/Prelude.h"

namespace game {

class BaseUnit;

/// The eyes of an enemy: a trigger on a child object of its own. It lists the friendly units inside and,
/// each frame, calls the enemy's `Activate` for those in clear view and `Deactivate` for the others.
class EnemyActivator : public Component {
 public:
  void Initialize(BaseUnit& owner);
  /// In order of entry, whether in view or not.
  const std::vector<Ref<BaseUnit>>& VisibleEnemies() const { return activeEnemies; }
  void RemoveEnemy(BaseUnit& enemy);
  static BaseUnit* TryGetBaseUnitFromCollider(const Collider& sourceCollider);

  /// Forgets every unit without telling the enemy.
  void Deactivate() { activeEnemies.clear(); }
  /// Stops the reports and calls off every attack, but goes on listing.
  void KillPlayer();
  void RespawnPlayer();

 protected:
  void WhenTriggerEntered(Collider& other) override;
  void WhenTriggerLeft(Collider& other) override;
  void EachFrame() override;
  void WhenDisabled() override { Deactivate(); }

 private:
  void LookAround();
  bool IsInClearView(const BaseUnit& unit) const;

  /// What blocks the view.
  LayerMask raycastLayerMask;

  bool isAlive = true;
  Ref<BaseUnit> character;
  std::vector<Ref<BaseUnit>> activeEnemies;
  /// Those of them that were behind something at the last look.
  std::vector<Ref<BaseUnit>> hiddenEnemies;
  int nextLookFrame = 0;

  STEELHOLD_FIELDS(EnemyActivator, Component, raycastLayerMask)
};

}  // namespace game
