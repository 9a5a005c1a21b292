/*
 * Implements two skills that share one switchable boost. `BoostSkill` adds a share of a parameter
 * together with an aura and a mark, and takes all of it back on request. The subclasses only
 * decide when: one starts on a lethal hit and stops by timer, the other compares the number of
 * visible enemies on every update.
 */
#include "battlefield/skills/BoostSkills.h"

#include "battlefield/skills/SkillParts.h"
#include "combat/components/UnitEffectsController.h"

namespace game {
namespace {

class BoostSkill : public Skill {
 public:
  struct Boost {
    CharacterParameterType parameter;
    float share;
    UnitEffectType markType;
    // Both effects are references into the settings object, which therefore has to outlive the
    // skill.
    const EffectGenerateInfo& aura;
    const EffectGenerateInfo& mark;
  };

  BoostSkill(BaseCharacter& character, Boost boost) : Skill(character), boost(boost) {}

  void Release() override {
    // Takes the boost back while the character is still attached, then destroys the aura that
    // `DeAffectUnit` merely stops.
    DeAffectUnit();
    if (aura) aura->Destroy();
  }

 protected:
  // Each does nothing when the boost is already as it would leave it.
  void AffectUnit() {
    // A repeated call does not stack. A second kill during a boost therefore only prolongs it
    // through the reset timer.
    if (added) return;
    // The amount is fixed here. Damage 20 with a share of 0.25 adds 5; if something else then
    // raises 25 to 35, the end of the boost leaves 30. Taking the share anew would subtract 8.75.
    added = attachedCharacter->GetCharacterParameter(boost.parameter) * boost.share;
    Change(*added);
    // The aura is created once and reused by later boosts. Creation may yield nothing, hence the
    // second check.
    if (!aura) aura = boost.aura.CreateEffect(attachedCharacter->Position());
    if (aura) {
      aura->Object().SetParent(&attachedCharacter->Object());
      aura->PlayLoopingEffect(true);
    }
    attachedCharacter->UnitEffectsController().TryCreateEffect(boost.markType, boost.mark, false, {}, true);
  }

  void DeAffectUnit() {
    if (!added) return;
    // Clears `added` while reading it, so the same amount cannot be subtracted twice.
    Change(-*std::exchange(added, std::nullopt));
    if (aura) aura->StopEffect();
    attachedCharacter->UnitEffectsController().RemoveEffect(boost.markType, false, {});
  }

 private:
  void Change(float amount) const {
    attachedCharacter->SetCharacterParameter(
        boost.parameter, attachedCharacter->GetCharacterParameter(boost.parameter) + amount);
  }

  Boost boost;
  /// Set while the boost runs.
  std::optional<float> added;
  SpawnRef<EffectHandler> aura;
};

class DamageUpAfterUnitDeadSkill final : public BoostSkill {
 public:
  DamageUpAfterUnitDeadSkill(const DamageUpAfterUnitDeadSkillSettings& settings, BaseCharacter& character)
      : BoostSkill(character,
                   {CharacterParameterType::Damage, settings.addedDamagePercent, UnitEffectType::DamageUp,
                    settings.unitGenerateInfo, settings.skillIconGenerateInfo}),
        settings(settings) {
    character.OnCausedDamage.Subscribe(this, &DamageUpAfterUnitDeadSkill::OnCausedDamage);
  }

  void UpdateSkill(float deltaTime) override {
    currentCooldownTime += deltaTime;
    currentTime += deltaTime;
    // Runs on every update after the time is up, which is harmless because without a boost
    // `DeAffectUnit` returns at once.
    if (currentTime >= settings.duration) DeAffectUnit();
  }

 private:
  void OnCausedDamage(BaseUnit& unit, float damage) {
    // The cooldown clock starts at 0 with the skill. With a cooldown of 10, a kill at second 4 is
    // ignored, one at 12 counts and one at 20 is ignored again. An ignored kill resets neither
    // clock, so it does not prolong the boost.
    if (!IsLethal(unit, damage) || (settings.hasCooldown && currentCooldownTime < settings.cooldown)) return;
    currentCooldownTime = currentTime = 0;
    AffectUnit();
  }

  const DamageUpAfterUnitDeadSkillSettings& settings;
  float currentTime = 0;
  float currentCooldownTime = 0;
};

class UpFireRateByUnitsCountSkill final : public BoostSkill {
 public:
  UpFireRateByUnitsCountSkill(const UpFireRateByUnitsCountSkillSettings& settings, BaseCharacter& character)
      : BoostSkill(character,
                   {CharacterParameterType::FireRate, settings.addedFireRatePercent,
                    UnitEffectType::FireRateUp, settings.unitGenerateInfo, settings.skillIconGenerateInfo}),
        threshold(settings.enemiesCountToFireRateUp) {}

  void UpdateSkill(float) override {
    // With a threshold of 3, the third visible enemy starts the boost and a drop to 2 ends it.
    // Death ends it too, whatever is in sight.
    const bool isCrowded =
        attachedCharacter->IsAlive() && std::ssize(attachedCharacter->VisibleEnemies()) >= threshold;
    isCrowded ? AffectUnit() : DeAffectUnit();
  }

 private:
  int threshold;
};

}  // namespace

STEELHOLD_REGISTER(DamageUpAfterUnitDeadSkillSettings)
STEELHOLD_REGISTER(UpFireRateByUnitsCountSkillSettings)

std::unique_ptr<Skill> DamageUpAfterUnitDeadSkillSettings::CreateSkill(BaseCharacter& character) const {
  return std::make_unique<DamageUpAfterUnitDeadSkill>(*this, character);
}

std::string DamageUpAfterUnitDeadSkillSettings::GetDescriptionTextByPatten(const std::string& pattern) const {
  // The field holds a share despite its name: 0.25 is shown as 25.
  return FillPattern(pattern, {addedDamagePercent * 100});
}

std::unique_ptr<Skill> UpFireRateByUnitsCountSkillSettings::CreateSkill(BaseCharacter& character) const {
  return std::make_unique<UpFireRateByUnitsCountSkill>(*this, character);
}

std::string UpFireRateByUnitsCountSkillSettings::GetDescriptionTextByPatten(
    const std::string& pattern) const {
  // The order matters to the pattern: `{0}` is the percentage and `{1}` the number of enemies.
  return FillPattern(pattern, {addedFireRatePercent * 100, enemiesCountToFireRateUp});
}

}  // namespace game
