#pragma once

#include <vector>

#include "foundation/Prelude.h"

namespace engine {
class SphereCollider;
}

namespace game {

class BasePlayer;
class BaseUnit;

/// The eyes of a friendly character: a trigger sphere on a child object of its own. It lists the units
/// inside and, each frame, gives the character the nearest one that can fight and is in clear view. The
/// collision matrix alone decides who can enter.
class PlayerActivator : public Component {
 public:
  /// The view cone is fixed around the direction that the character faces now.
  void Initialize(BasePlayer& owner);
  /// Limits the view to that many degrees either way; 0 or less means all around.
  void SetDeactivateAngle(float angle);
  /// As a share of the radius that it started with.
  void SetNewRadiusScale(float newScale);
  float Radius() const;

  /// The units in range. For a character with a firing sector it is only those in view, which is worked out
  /// on request, once a frame.
  const std::vector<Ref<BaseUnit>>& VisibleEnemies();
  bool IsVisibleEnemy(const BaseUnit& unit, float distanceMagnitude) const;
  void RemoveEnemy(BaseUnit& enemy);
  static BaseUnit* TryGetBaseUnitFromCollider(const Collider& sourceCollider);

  /// Forgets every unit and clears the target.
  void Deactivate();
  void KillPlayer();
  void RespawnPlayer();

 protected:
  void WhenLoaded() override;
  void Validate(Validator& validator) const override;
  void WhenTriggerEntered(Collider& other) override;
  void WhenTriggerLeft(Collider& other) override;
  void EachFrame() override;
  void WhenDisabled() override { Deactivate(); }

 private:
  bool CanKeepTarget() const;
  BaseUnit* FindNearestVisible() const;
  float DistanceTo(const BaseUnit& unit) const;

  /// What blocks the view.
  LayerMask raycastLayerMask;
  bool dontChangeEnemyBeforeKill = false;
  Ref<SphereCollider> sphereCollider;

  bool isAlive = true;
  Ref<BasePlayer> character;
  /// In order of entry.
  std::vector<Ref<BaseUnit>> activeEnemies;
  std::vector<Ref<BaseUnit>> visibleEnemies;
  int visibleEnemiesFrame = -1;
  float startRadius = 0;
  Vec3 forwardDirection = ZERO;
  float deactivateAngle = -1;
  /// The character has been given a firing sector.
  bool isAngledPLayer = false;

  STEELHOLD_FIELDS(PlayerActivator, Component, raycastLayerMask, dontChangeEnemyBeforeKill, sphereCollider)
};

}  // namespace game
