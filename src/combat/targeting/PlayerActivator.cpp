/*
 * Keeps the units inside a trigger in a list and picks the character's target from it. Trigger
 * events fill and empty activeEnemies. While alive, EachFrame drops units that are gone, then
 * either keeps the present target, if CanKeepTarget agrees, or hands over what FindNearestVisible
 * returns. Both rely on IsVisibleEnemy, which checks the firing angle first and then casts a ray.
 * Initialize has to come before units enter, as arrivals without a character are ignored.
 */
#include "combat/targeting/PlayerActivator.h"

#include "combat/targeting/UnitZone.h"
#include "combat/units/BasePlayer.h"
#include "engine/physics/Physics.h"
#include "foundation/math/Flat.h"

namespace game {
namespace {

/// A unit that is switched off leaves a trigger without any event.
bool IsGone(const Ref<BaseUnit>& unit) { return !unit || !unit->IsAlive() || !unit->Object().IsActive(); }

bool Lists(const std::vector<Ref<BaseUnit>>& units, const Ref<BaseUnit>& unit) {
  return std::ranges::find(units, unit) != units.end();
}

}  // namespace

STEELHOLD_REGISTER(PlayerActivator)

void PlayerActivator::WhenLoaded() {
  if (!sphereCollider) sphereCollider = GetComponent<SphereCollider>();
}

void PlayerActivator::Validate(Validator& validator) const {
  validator.Require(!GetComponent<BaseUnit>(),
                    "a PlayerActivator needs an object of its own, below its unit");
}

void PlayerActivator::Initialize(BasePlayer& owner) {
  // Only the first call reads the radius, because a later one could find it already scaled. From a
  // start of 10, a scale of 1.5 gives 15; taking that as the start would turn the same scale into
  // 22.5.
  if (!character && sphereCollider) startRadius = sphereCollider->Radius();
  character = owner;
  forwardDirection = owner.Object().Forward();
}

void PlayerActivator::SetDeactivateAngle(float angle) {
  deactivateAngle = angle;
  isAngledPLayer = true;
}

void PlayerActivator::SetNewRadiusScale(float newScale) {
  if (sphereCollider) sphereCollider->SetRadius(startRadius * newScale);
}

float PlayerActivator::Radius() const { return sphereCollider->Radius(); }

BaseUnit* PlayerActivator::TryGetBaseUnitFromCollider(const Collider& sourceCollider) {
  BaseUnit* unit = sourceCollider.GetComponent<BaseUnit>();
  return unit ? unit : UnitZone::FindUnit(sourceCollider, UnitType::Enemy);
}

void PlayerActivator::WhenTriggerEntered(Collider& other) {
  // A listed unit therefore implies a character, which is why RemoveEnemy and EachFrame can use it
  // without a check.
  BaseUnit* unit = character ? TryGetBaseUnitFromCollider(other) : nullptr;
  if (unit && !Lists(activeEnemies, unit)) activeEnemies.emplace_back(unit);
}

void PlayerActivator::WhenTriggerLeft(Collider& other) {
  if (BaseUnit* unit = TryGetBaseUnitFromCollider(other)) RemoveEnemy(*unit);
}

void PlayerActivator::RemoveEnemy(BaseUnit& enemy) {
  if (std::erase(activeEnemies, Ref(enemy)) == 0) return;
  std::erase(visibleEnemies, Ref(enemy));
  if (activeEnemies.empty()) character->SetEnemy(nullptr);
}

void PlayerActivator::EachFrame() {
  if (!isAlive || activeEnemies.empty()) return;
  std::erase_if(activeEnemies, IsGone);
  // The list may have just become empty. The search then returns null and clears the target now,
  // since the next frame would return early.
  if (!CanKeepTarget()) character->SetEnemy(FindNearestVisible());
}

bool PlayerActivator::CanKeepTarget() const {
  BaseUnit* target = character->Enemy();
  return dontChangeEnemyBeforeKill && target && Lists(activeEnemies, target) &&
         IsVisibleEnemy(*target, DistanceTo(*target));
}

BaseUnit* PlayerActivator::FindNearestVisible() const {
  BaseUnit* nearest = nullptr;
  float nearestDistance = std::numeric_limits<float>::max();
  // From the back, so that of two equally near the later arrival wins.
  for (auto entry = activeEnemies.rbegin(); entry != activeEnemies.rend(); ++entry) {
    BaseUnit& unit = **entry;
    const float distance = DistanceTo(unit);
    // The cheap tests come first, so a ray is cast only for a unit that would become the new
    // nearest.
    if (distance < nearestDistance && unit.CanShoot() && IsVisibleEnemy(unit, distance)) {
      nearest = &unit;
      nearestDistance = distance;
    }
  }
  return nearest;
}

const std::vector<Ref<BaseUnit>>& PlayerActivator::VisibleEnemies() {
  if (!isAngledPLayer) return activeEnemies;
  // The exchange stores this frame's number and yields the previous one: equal numbers mean that
  // the list was already built in this frame. A unit that enters afterwards shows up in the next
  // frame, while RemoveEnemy takes one out at once.
  if (std::exchange(visibleEnemiesFrame, Time::FrameCount()) == Time::FrameCount()) return visibleEnemies;
  visibleEnemies.clear();
  for (const Ref<BaseUnit>& unit : activeEnemies) {
    if (!IsGone(unit) && IsVisibleEnemy(*unit, DistanceTo(*unit))) visibleEnemies.push_back(unit);
  }
  return visibleEnemies;
}

bool PlayerActivator::IsVisibleEnemy(const BaseUnit& unit, float distanceMagnitude) const {
  if (deactivateAngle > 0 &&
      Angle(forwardDirection, Flat(unit.Position() - character->Position())) > deactivateAngle) {
    return false;
  }
  const SceneObject* turningPart = character->RotationTransform();
  const Vec3 origin = turningPart ? turningPart->Position() : character->GetCenterUnitPosition();
  return !Physics::Raycast(origin, unit.GetCenterUnitPosition() - origin, distanceMagnitude,
                           raycastLayerMask);
}

float PlayerActivator::DistanceTo(const BaseUnit& unit) const {
  return Distance(character->Position(), unit.Position());
}

void PlayerActivator::Deactivate() {
  activeEnemies.clear();
  visibleEnemies.clear();
  // Being disabled also leads here, possibly before Initialize has set a character.
  if (character) character->SetEnemy(nullptr);
}

void PlayerActivator::KillPlayer() {
  isAlive = false;
  Object().SetActive(false);
  Deactivate();
}

void PlayerActivator::RespawnPlayer() {
  // A character that drops in without having died keeps its trigger, which must report anew who is inside.
  Object().SetActive(false);
  Deactivate();
  Object().SetActive(true);
  isAlive = true;
}

}  // namespace game
