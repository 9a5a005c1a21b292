/*
 * Drowns the characters that enter the water and makes their bodies, and loose things, bob on a
 * moving wave. A trigger entry goes through Meet, which either spares the character or passes it
 * to Drown; that registers its bodies in waterUnitInfos, then kills it. From then on the wave
 * tween shifts each entry's floating height, and the physics step pushes bodies up towards it.
 * Forget and StopFloating undo what Drown and StartFloating changed, so the two sides must stay
 * matched. Spared characters are looked at again when the rush stops or the glider lands.
 */
#include "battlefield/terrain/Lake.h"

#include "battlefield/pickups/Resource.h"
#include "combat/effects/EffectHandler.h"
#include "combat/squad/FollowerPlayer.h"
#include "combat/squad/PlayerController.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "foundation/core/Extensions.h"
#include "foundation/math/Flat.h"
#include "foundation/scene/Relays.h"
#include "level/enemies/DefendEquipmentUnit.h"
#include "level/enemies/Enemy.h"
#include "level/enemies/EnemyWithDefendEquipmentComponent.h"
#include "level/run/LevelManager.h"
#include "level/run/SaveBaseLevel.h"
#include "level/rush/RushModeController.h"

namespace game {
namespace {

const PropertyId ROTATION(PassUVRotationToMaterial::ROTATION_MATERIAL_KEY);

template <class T>
bool Holds(const std::vector<Ref<T>>& list, T& thing) {
  return std::ranges::find(list, Ref(thing)) != list.end();
}

// Picks a random member as the collector. Without a squad or a member the resource stays where it
// is.
void HandToSquad(Resource& resource) {
  const PlayerController* squad = PlayerController::Current();
  FollowerPlayer* member = squad ? Extensions::RandomValue(squad->AllCharacters()).Get() : nullptr;
  if (member) resource.CollectResource(member, member->Object());
}

/// All that decides how a character dies.
struct DeathSettings {
  // A setting added to this struct has to be read here and written in ApplyTo as well, or Kill
  // would not put it back.
  explicit DeathSettings(const BaseCharacter& character)
      : hasAnimation(character.IsCanPlayDeathAnimation()),
        hasEffect(character.IsCanPlayDeathEffect()),
        hasRagdoll(character.IsCanEnableRagdollOnDeath()),
        breaks(character.IsCanBreakOnDeath()),
        destroyDelay(character.AddToDestroyDelay()),
        hideDelay(character.AddToHideBodyDelay()),
        forceMultiply(character.DeathForceMultiply()),
        forceDirection(character.RewriteDeathForceDirection()) {}

  void ApplyTo(BaseCharacter& character) const {
    character.SetIsCanPlayDeathAnimation(hasAnimation);
    character.SetIsCanPlayDeathEffect(hasEffect);
    character.SetIsCanEnableRagdollOnDeath(hasRagdoll);
    character.SetIsCanBreakOnDeath(breaks);
    character.SetAddToDestroyDelay(destroyDelay);
    character.SetAddToHideBodyDelay(hideDelay);
    character.SetDeathForceMultiply(forceMultiply);
    character.SetRewriteDeathForceDirection(forceDirection);
  }

  bool hasAnimation, hasEffect, hasRagdoll, breaks;
  float destroyDelay, hideDelay, forceMultiply;
  std::optional<Vec3> forceDirection;
};

}  // namespace

STEELHOLD_REGISTER(Lake)
STEELHOLD_REGISTER(PassUVRotationToMaterial)

void Lake::Validate(Validator& validator) const {
  validator.Require(effectTrigger && lakePlanePoint, "a lake needs a trigger for splashes and a surface");
  validator.Require(changeForceAnimationInfo.duration > 0, "a wave must take some time");
}

// The wave runs from minValue to maxValue and back without end. currentWaveYOffset starts at the
// same minValue, so the first MoveWave measures a real step and not a jump from 0. The physics
// clock keeps it in time with EachPhysicsStep.
void Lake::WhenCreated() {
  effectTrigger->OnEnterTrigger.Subscribe(this, &Lake::EffectTrigger_OnEnterTrigger);
  currentWaveYOffset = waveByY.minValue;
  const Tween wave = TweenBetween(this, waveByY.minValue, waveByY.maxValue, changeForceAnimationInfo.duration,
                                  [this](float offset) { MoveWave(offset); });
  changeForceAnimationInfo.Setup(wave)
      .SetLoops(Tween::FOREVER, LoopType::Yoyo)
      .SetClock(TweenClock::PhysicsStep);
}

// ---- Who drowns

void Lake::WhenTriggerEntered(Collider& other) {
  // Characters are tested first, so their colliders are not treated as loose things.
  if (auto* swimmer = other.GetComponent<ILakeInteractableCharacter>()) return Meet(swimmer->SwimCharacter());
  RigidBody* body = other.Body();
  if (!body) return;
  if (auto* resource = body->GetComponent<Resource>()) {
    // A loose thing floats only if the collider sits on the body's own object; a collider on a
    // child does not start it. The random shake keeps things from bobbing in unison.
    HandToSquad(*resource);
  } else if (&body->Object() == &other.Object()) {
    StartFloating({.rigidbody = body, .currentWaveYShake = waveByY.RandomValue()});
  }
}

// Leaving ends the floating of loose things only. A drowned character's bodies stay registered
// until Forget, even if a limb drifts out of the trigger. One who glided across is struck off
// here, so a landing on the shore does not drown him.
void Lake::WhenTriggerLeft(Collider& other) {
  std::erase(charactersAboveLake, Ref(other.GetComponent<BaseCharacter>()));
  StopFloating(
      [&](const WaterUnitInfo& info) { return !info.character && info.rigidbody.Get() == other.Body(); });
}

// The check against charactersInside makes a second collider or trigger harmless: without it, one
// character would be drowned twice.
void Lake::Meet(BaseCharacter& character) {
  if (!character.IsAlive() || Holds(charactersInside, character)) return;
  // A rush that runs out during the victory dance must not wipe out the winners.
  if (const SaveBaseLevel* level = LevelManager::RunningLevel(); level && level->IsLevelEnded()) return;
  const auto* traits = character.GetUnitComponent<LakeUnitComponent>();
  if (traits && traits->isCanFlyAboveLake) return;
  if (!SpareForRush(character) && !SpareForGlider(character)) Drown(character);
}

bool Lake::SpareForRush(BaseCharacter& character) {
  PlayerController* squad = PlayerController::Current();
  const bool isRushing =
      RushModeController::IsInstanceExist() && RushModeController::Instance().IsRushModeStarted();
  if (!isRushing || !squad || !Holds<BaseUnit>(squad->AliveFriendlyCharacters(), character)) return false;
  // The exchange subscribes once per rush, however many members run in: the first finds false and
  // subscribes, the next ones find true.
  if (!std::exchange(isPlayerInRushModeOnLake, true))
    RushModeController::OnRushModeStop.Subscribe(this, &Lake::RushModeController_OnRushModeStop);
  return true;
}

// Switching a collider off and on makes physics report the entry again, which leads back through
// WhenTriggerEntered to Meet, now without a rush to spare the member. Clearing the flag lets the
// next rush subscribe afresh.
void Lake::RushModeController_OnRushModeStop() {
  RushModeController::OnRushModeStop.Unsubscribe(this);
  isPlayerInRushModeOnLake = false;
  PlayerController* squad = PlayerController::Current();
  if (!squad) return;
  // Whoever still stands in the water enters it anew. One who rides a vehicle has no collider to restore.
  for (const auto& member : squad->AliveFriendlyCharacters()) {
    if (!member->Collider()->IsEnabled()) continue;
    member->Collider()->SetEnabled(false);
    member->Collider()->SetEnabled(true);
  }
}

// Returns true only for an enemy whose hang glider is still alive. For other equipment, or a
// destroyed glider, the equipment's collider is switched off and the enemy drowns like anyone
// else.
bool Lake::SpareForGlider(BaseCharacter& character) {
  const auto* enemy = character.GetComponent<Enemy>();
  auto* carrier = enemy ? enemy->GetEnemyComponent<EnemyWithDefendEquipmentComponent>() : nullptr;
  if (!carrier) return false;
  auto* glider = dynamic_cast<EnemyWithHangGliderComponent*>(carrier);
  if (!glider || !glider->DefendEquipment().IsAlive()) {
    carrier->DefendEquipment().Collider()->SetEnabled(false);
    return false;
  }
  if (!Holds(charactersAboveLake, character)) charactersAboveLake.emplace_back(character);
  // One who is shot down leaves without an exit, and must not drown on dry land in a later life.
  character.OnKill.Subscribe(this, [this, &character] { std::erase(charactersAboveLake, Ref(character)); });
  // Dropping the old handler first leaves one per glider, even after several entries. On landing,
  // the erase doubles as a test: it finds nothing if the glider has left the lake in the meantime.
  glider->OnLand.Unsubscribe(this);
  glider->OnLand.Subscribe(this, [this, &character](EnemyWithHangGliderComponent&) {
    if (std::erase(charactersAboveLake, Ref(character)) > 0) Drown(character);
  });
  return true;
}

// ---- Drowning

void Lake::Drown(BaseCharacter& character) {
  charactersInside.emplace_back(character);
  character.OnDeadBodyStartHide.Subscribe(this, &Lake::Forget);
  // A squad that is revived at once never hides its bodies.
  character.OnRespawn.Subscribe(this, [this, &character] { Forget(character); });

  const auto* traits = character.GetUnitComponent<LakeUnitComponent>();
  const std::vector<Ref<RigidBody>> bodies = character.LakeRigidbodies();
  const bool hasOwnSplash = traits && traits->isRewriteEffect;
  spawnEffectFor.push_back(
      {hasOwnSplash ? traits->characterInWaterEffectPrefab : characterInWaterEffectPrefab,
       Extensions::RandomValue(bodies)});
  const float offset = waveByY.RandomValue();
  for (const auto& body : bodies) StartFloating({body, character, traits ? traits->heavyFactor : 0, offset});
  Kill(character, traits);
}

// The water settings hold just for this death. With a destroyDelay of 2 and an addToHideDelay of 3
// the character dies with 5, and the last line brings back 2; otherwise its next drowning would
// start from 5 and reach 8. Push has to come before that restoration, while the water's force
// settings still apply.
void Lake::Kill(BaseCharacter& character, const LakeUnitComponent* traits) {
  const BodyToWaterContactInfo& contact = traits && traits->isRewriteBodyWaterContact
                                              ? traits->bodyToWaterContactInfo
                                              : defaultBodyToWaterContactInfo;
  const DeathSettings onLand(character);
  DeathSettings inWater = onLand;
  inWater.forceDirection = -character.Object().Forward();
  inWater.hasAnimation = false;
  inWater.destroyDelay += contact.addToHideDelay;
  inWater.hideDelay += contact.addToHideDelay;
  inWater.forceMultiply += contact.deathForceMultiply;
  if (traits) {
    inWater.hasEffect = traits->isCanPlayDeathEffect;
    // Traits can switch ragdoll and breaking off but not on: a character that has neither on land
    // gets neither here. The death effect above is replaced outright.
    inWater.hasRagdoll &= !traits->isDisableRagdollOnDeath;
    inWater.breaks &= !traits->isDisableBreakingOnDeath;
  }
  inWater.ApplyTo(character);
  character.KillInstant();
  Push(character, contact.isForceOverTime);
  onLand.ApplyTo(character);
}

// A kinematic body ignores forces, so that is cleared first, and old velocity is zeroed so that
// the push alone sets the course. The force is read once and copied into the tween, which goes on
// after Kill has restored the land settings.
void Lake::Push(BaseCharacter& character, bool isForceOverTime) {
  const Vec3 force = character.ResultDeathForce();
  for (const auto& body : character.SetByLakeForceBodies()) {
    character.Collider()->SetEnabled(true);
    body->SetKinematic(false);
    body->SetVelocity(ZERO);
    if (isForceOverTime) {
      const auto push = [body, force](float) { body->AddForce(force); };
      TweenBetween(body, 0.f, 1.f, FORCE_OBJECT_TIME, push).SetClock(TweenClock::PhysicsStep).LinkTo(this);
    } else {
      body->AddForce(force);
    }
  }
}

// Runs on whichever comes first, hiding or respawning, and cancels both subscriptions so that the
// other does not run it again. Afterwards the character can drown anew.
void Lake::Forget(BaseCharacter& character) {
  character.OnDeadBodyStartHide.Unsubscribe(this);
  character.OnRespawn.Unsubscribe(this);
  std::erase(charactersInside, Ref(character));
  StopFloating([&](const WaterUnitInfo& info) { return info.character.Get() == &character; });
}

// ---- Floating

void Lake::StartFloating(WaterUnitInfo info) {
  if (std::ranges::find(waterUnitInfos, info.rigidbody, &WaterUnitInfo::rigidbody) != waterUnitInfos.end())
    return;
  if (!bed) {
    const auto floor = Physics::Raycast(lakePlanePoint->Position() + UP, -UP, Physics::NO_LIMIT, bedMask);
    if (floor) bed = floor->collider;
  }
  RigidBody& body = *info.rigidbody;
  info.usedGravity = body.UsesGravity();
  info.dryAngularDrag = body.AngularDrag();
  if (info.character) body.SetUsesGravity(true);
  LetThroughBed(body, true);
  waterUnitInfos.push_back(info);
}

template <class Predicate>
void Lake::StopFloating(Predicate isDone) {
  std::erase_if(waterUnitInfos, [&](const WaterUnitInfo& info) {
    if (info.rigidbody && !isDone(info)) return false;
    std::erase_if(spawnEffectFor, [&](const auto& splash) { return splash.rigidbody == info.rigidbody; });
    if (RigidBody* body = info.rigidbody.Get()) {
      if (!info.usedGravity) body->SetUsesGravity(false);
      body->SetAngularDrag(info.dryAngularDrag);
      LetThroughBed(*body, false);
    }
    return true;
  });
}

void Lake::LetThroughBed(const RigidBody& body, bool isLetThrough) const {
  if (!bed) return;
  for (const auto& collider : body.GetComponentsInChildren<Collider>(Search::All)) {
    // Colliders of a nested rigid body, such as a limb, are left to that body's own entry.
    if (collider->GetComponentInParents<RigidBody>() == &body) collider->SetIgnored(*bed, isLetThrough);
  }
}

void Lake::EachPhysicsStep() {
  // A loose thing that is put away or picked up leaves the water without an exit.
  StopFloating([](const WaterUnitInfo& info) {
    return !info.character && (!info.rigidbody->Object().IsActive() || info.rigidbody->IsKinematic());
  });
  const float surface = lakePlanePoint->Position().y;
  for (const WaterUnitInfo& info : waterUnitInfos) {
    RigidBody& body = *info.rigidbody;
    // With the surface at 0, a shake of 0.2, a heaviness of 0.3 and a body at -1, depth is 0.5. A
    // negative depth means the body is above its floating height and is left to fall.
    const float depth = surface - info.currentWaveYShake - info.bodyHeaviness - body.Position().y;
    if (depth < 0) continue;
    const Vec3 lift = -Physics::GRAVITY * (std::min(depth, 1.0f) * pushForce);
    // Vertical speed is replaced, not added to, so a body rises in proportion to its depth, up to
    // a depth of 1, and does not gather speed. A liquidDrag of 0.1 turns a level speed of 5 into
    // 4.5.
    body.SetVelocity(Flat(body.Velocity()) * (1 - liquidDrag) + lift);
    // At one over the step, drag already stops all spin.
    body.SetAngularDrag(std::min(body.AngularDrag() * liquidAngularDrag, 1 / Time::StepLength()));
  }
}

// Only the size of the wave's step counts here; each body goes its own way with its own phase.
void Lake::MoveWave(float offset) {
  const float distance = std::abs(offset - std::exchange(currentWaveYOffset, offset));
  for (WaterUnitInfo& info : waterUnitInfos) info.Shake(distance, waveByY);
}

void Lake::WaterUnitInfo::Shake(float distance, MinMaxValue range) {
  currentWaveYShake += isAddToShakeYWave ? distance : -distance;
  if (range.IsContain(currentWaveYShake)) return;
  // Reflects the overshoot back inside. In a range of 0 to 0.5, 0.45 plus 0.1 gives 0.55, which
  // becomes 0.45 and turns downwards. This holds as long as one step is no longer than the range.
  currentWaveYShake = 2 * range.Clamp(currentWaveYShake) - currentWaveYShake;
  isAddToShakeYWave = !isAddToShakeYWave;
}

// Erasing the entry limits each drowning to one splash. Bodies without an entry, such as loose
// things, make none.
void Lake::EffectTrigger_OnEnterTrigger(Collider& /*surface*/, Collider& other) {
  const auto splash = std::ranges::find(spawnEffectFor, Ref(other.Body()), &WaterBodyEffectInfo::rigidbody);
  if (splash == spawnEffectFor.end()) return;
  EffectHandler::PlayFromPool(splash->effectPrefabHandlerPrefab,
                              {other.Object().Position(), NO_ROTATION, &Object()});
  spawnEffectFor.erase(splash);
}

// ---- The pattern of the surface

void PassUVRotationToMaterial::WhenLoaded() {
  if (!renderer) renderer = GetComponent<Renderer>();
}

void PassUVRotationToMaterial::Validate(Validator& validator) const {
  validator.Require(renderer, "it needs a renderer whose pattern it can turn");
}

void PassUVRotationToMaterial::WhenCreated() {
  const Quat turn = FromEuler(rotationAngle.RandomValue());
  const Vec3 centre(pivot, 0);
  // The offset keeps the pivot in place, since turn * centre + (centre - turn * centre) is centre.
  // For a quarter turn about z and a pivot of (0.5, 0.5) it is (1, 0), which moves the corner (0,
  // 0) to (1, 0).
  renderer->OwnMaterial().SetMatrix(ROTATION, ComposeMatrix(centre - turn * centre, turn, ONE));
}

}  // namespace game
