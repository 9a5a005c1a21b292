#pragma once

// What several kinds of skill share.

#include <array>

#include "combat/units/BaseCharacter.h"
#include "engine/physics/Physics.h"

namespace game {

inline bool PassesChance(float chance) { return Random().Value() <= chance; }

/// For a hit that has not landed yet.
inline bool IsLethal(const BaseUnit& unit, float damage) { return damage >= unit.CurrentHealth(); }

/// Visits the unit of each collider in a sphere, so a unit with several comes several times.
template <class Visit>
void ForUnitsAround(Vec3 centre, float radius, LayerMask mask, Visit visit) {
  std::array<Collider*, 15> buffer;
  for (const Collider* collider : Physics::OverlapSphere(centre, radius, mask, buffer)) {
    if (auto* unit = collider->Body() ? collider->Body()->GetComponent<BaseUnit>() : nullptr) visit(*unit);
  }
}

/// A copy of the list, since hitting or shooting at them can change it.
inline std::vector<Ref<BaseUnit>> CopyVisibleEnemies(const BaseCharacter& character) {
  std::vector<Ref<BaseUnit>> enemies(character.VisibleEnemies().begin(), character.VisibleEnemies().end());
  std::erase_if(enemies, [](const auto& enemy) { return !enemy || !enemy->IsAlive(); });
  return enemies;
}

}  // namespace game
