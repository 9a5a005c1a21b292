#include "combat/targeting/EnemyActivator.h"

#include "combat/targeting/UnitZone.h"
#include "combat/units/BaseUnit.h"
#include "engine/physics/Physics.h"

namespace game {
namespace {

/// A ray for every pair in every frame would be most of what a large crowd costs. A newcomer is looked at
/// at once.
constexpr int FRAMES_BETWEEN_LOOKS = 8;

}  // namespace

STEELHOLD_REGISTER(EnemyActivator)

void EnemyActivator::Initialize(BaseUnit& owner) { character = owner; }

BaseUnit* EnemyActivator::TryGetBaseUnitFromCollider(const Collider& sourceCollider) {
  BaseUnit* unit = UnitZone::FindUnit(sourceCollider, UnitType::Friendly);
  return unit ? unit : sourceCollider.GetComponent<BaseUnit>();
}

void EnemyActivator::WhenTriggerEntered(Collider& other) {
  BaseUnit* unit = TryGetBaseUnitFromCollider(other);
  if (!unit || !unit->IsDamageable() || !unit->IsActiveAndEnabled()) return;
  if (std::ranges::count(activeEnemies, Ref(unit)) > 0) return;
  activeEnemies.emplace_back(unit);
  nextLookFrame = 0;
}

void EnemyActivator::WhenTriggerLeft(Collider& other) {
  if (BaseUnit* unit = TryGetBaseUnitFromCollider(other)) RemoveEnemy(*unit);
}

void EnemyActivator::RemoveEnemy(BaseUnit& enemy) {
  if (std::erase(activeEnemies, Ref(enemy)) > 0 && character) character->Deactivate(enemy);
}

void EnemyActivator::EachFrame() {
  if (!isAlive || activeEnemies.empty() || !character) return;
  std::erase_if(activeEnemies, [](const auto& unit) { return !unit; });
  if (Time::FrameCount() >= nextLookFrame) LookAround();
  // What the enemy does on being told may shorten the list.
  for (std::size_t i = activeEnemies.size(); i > 0; i = std::min(i - 1, activeEnemies.size())) {
    BaseUnit& unit = *activeEnemies[i - 1];
    if (!unit.IsAlive() || !unit.Object().IsActive()) {
      RemoveEnemy(unit);
    } else if (unit.CanShoot() && std::ranges::count(hiddenEnemies, Ref(unit)) == 0) {
      character->Activate(unit);
    } else {
      character->Deactivate(unit);
    }
  }
}

void EnemyActivator::LookAround() {
  nextLookFrame = Time::FrameCount() + FRAMES_BETWEEN_LOOKS;
  hiddenEnemies.clear();
  for (const Ref<BaseUnit>& unit : activeEnemies) {
    if (!IsInClearView(*unit)) hiddenEnemies.push_back(unit);
  }
}

bool EnemyActivator::IsInClearView(const BaseUnit& unit) const {
  // Both stand on the ground, where a ray would graze the foot of a wall: it runs at the trigger's height.
  const Vec3 toUnit = unit.Position() - character->Position();
  return !Physics::Raycast(Object().Position(), toUnit, Length(toUnit), raycastLayerMask);
}

void EnemyActivator::KillPlayer() {
  isAlive = false;
  for (const Ref<BaseUnit>& unit : std::vector(activeEnemies)) {
    if (unit && character) character->Deactivate(*unit);
  }
}

void EnemyActivator::RespawnPlayer() {
  isAlive = true;
  for (const Ref<BaseUnit>& unit : std::vector(activeEnemies)) {
    if (unit && character) character->Activate(*unit);
  }
}

}  // namespace game
