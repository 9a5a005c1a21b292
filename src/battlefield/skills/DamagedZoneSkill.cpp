/*
 * Damages every enemy that the character sees at a fixed interval and draws the zone around it.
 * The skill owns a `DamagedZoneEffect` instance, fits it to the character's angle and radius at
 * the start and again after each upgrade, and starts or stops it as enemies come and go. The
 * effect scales its particles from the emission rates recorded in `Initialize`, which has to run
 * before any resizing.
 */
#include "battlefield/skills/DamagedZoneSkill.h"

#include "battlefield/skills/SkillParts.h"
#include "battlefield/towers/AngledPlayer.h"
#include "battlefield/upgrades/DefenceUnitUpgrades.h"
#include "combat/targeting/PlayerActivator.h"
#include "engine/particles/ParticleSystem.h"
#include "foundation/debug/CustomDebug.h"

namespace game {
namespace {

class DamagedZoneSkill final : public Skill {
 public:
  DamagedZoneSkill(const DamagedZoneSkillSettings& settings, BaseCharacter& character)
      : Skill(character), settings(settings), attachedAngledPlayer(dynamic_cast<AngledPlayer*>(&character)) {
    // Without an `AngledPlayer` there is no angle to fit, so `zone` stays null and the skill does
    // nothing; `UpdateSkill` and `Release` check for that.
    if (!attachedAngledPlayer) {
      CustomDebug::LogError("Damaged zone ability attached to non angled player: " +
                            character.Object().Name());
      return;
    }
    zone = Instantiate(*settings.damagedZoneEffect, character.Object());
    zone->Initialize();
    FitZone();
    if (settings.isEffectPlayingAlways) zone->TryPlayEffect();

    if (auto* upgrades = character.GetComponentInParents<DefenceUnitUpgrades>()) {
      // Subscribed only once the zone exists, because `FitZone` uses it unchecked.
      upgrades->OnUpgraded.Subscribe(this, &DamagedZoneSkill::FitZone);
    } else {
      CustomDebug::LogError(
          FillPattern("Upgraded unit {0} doesn't contain DefenceUnitUpgrades", {character.Object().Name()}));
    }
  }

  void UpdateSkill(float deltaTime) override {
    // The time is added inside the condition. Resetting to 0 drops the excess: with an interval of
    // 0.5 and steps of 0.2, damage falls every 0.6 seconds.
    if (!zone || (currentTime += deltaTime) < settings.damageInterval) return;
    currentTime = 0;
    // Works on a copy, since a hit can kill and the list of visible enemies may change during the
    // loop. A dead character gets an empty list, which also stops an effect that is not always on.
    const auto enemies =
        attachedCharacter->IsAlive() ? CopyVisibleEnemies(*attachedCharacter) : std::vector<Ref<BaseUnit>>();
    if (!settings.isEffectPlayingAlways) enemies.empty() ? zone->TryStopEffect() : zone->TryPlayEffect();
    for (const auto& enemy : enemies) enemy->Hit(attachedCharacter.Get(), settings.damageAmount, false);
  }

  void Release() override {
    if (zone) zone->Object().Destroy();
  }

 private:
  void FitZone() {
    // The angle counts to each side, so 60 gives an arc of 120. An angle of 0, or of 360 and more,
    // means the full circle.
    const float angle = attachedAngledPlayer->DeactivateGunAngle();
    zone->ChangeParticlesSize(angle > 0 && angle < 360 ? 2 * angle : 360,
                              attachedAngledPlayer->PlayerActivator().Radius());
  }

  const DamagedZoneSkillSettings& settings;
  Ref<AngledPlayer> attachedAngledPlayer;
  Ref<DamagedZoneEffect> zone;
  float currentTime = 0;
};

}  // namespace

STEELHOLD_REGISTER(DamagedZoneEffect)
STEELHOLD_REGISTER(DamagedZoneSkillSettings)

void DamagedZoneEffect::Validate(Validator& validator) const {
  validator.Require(effectHandler, "a zone needs its effect");
}

// Meant to run once: a second call would append the rates again, and `ChangeParticlesSize` would
// index past the particle systems.
void DamagedZoneEffect::Initialize() {
  for (const auto& system : effectHandler->ParticleSystems())
    startParticlesEmissions.push_back(system->RateOverTime());
}

void DamagedZoneEffect::TryPlayEffect() {
  // The check keeps the repeated calls from `UpdateSkill` from restarting a running effect.
  if (!effectHandler->IsPlaying()) effectHandler->PlayLoopingEffect(true);
}

void DamagedZoneEffect::TryStopEffect() {
  if (effectHandler->IsPlaying()) effectHandler->StopEffect();
}

void DamagedZoneEffect::ChangeParticlesSize(float arc, float radius) {
  const float reach = radius / REFERENCE_RADIUS;
  for (std::size_t i = 0; i < startParticlesEmissions.size(); i++) {
    ParticleSystem& system = *effectHandler->ParticleSystems()[i];
    system.SetShapeArc(arc);
    system.SetShapeRadius(radius);
    // Starts from the recorded rate, so repeated upgrades do not compound. At the reference arc
    // and radius the factor is 1 + 1 = 2; twice that radius gives 1 + 4 = 5.
    system.SetRateOverTime((arc / REFERENCE_ARC + reach * reach) * startParticlesEmissions[i]);
  }
  // The turn follows the arc: 120 degrees give 60, a full circle 180.
  Object().SetLocalEuler({0, arc / 2, 0});
}

std::unique_ptr<Skill> DamagedZoneSkillSettings::CreateSkill(BaseCharacter& character) const {
  return std::make_unique<DamagedZoneSkill>(*this, character);
}

void DamagedZoneSkillSettings::Validate(Validator& validator) const {
  BaseSkillSettings::Validate(validator);
  // The skill instantiates the template without a check of its own.
  validator.Require(damagedZoneEffect, "the zone needs its template");
}

}  // namespace game
