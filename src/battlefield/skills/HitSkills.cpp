/*
 * Runs the skills that answer the damage a character causes. Each settings class creates a skill
 * that subscribes to the character's `OnCausedDamage`, and the handler decides there and then what
 * to do with the unit. The one-shot and explosive skills finish their work inside that call. The
 * slowing, poison and freezing skills keep a record for what they started, age it in
 * `UpdateSkill`, and undo what remains in `Release`.
 */
#include "battlefield/skills/HitSkills.h"

#include "battlefield/skills/SkillParts.h"
#include "combat/components/UnitEffectsController.h"
#include "level/enemies/Enemy.h"

namespace game {
namespace {

// Ties a skill to its settings and to the damage event, so that a derived class only has to supply
// `OnCausedDamage`. The settings are kept by reference and must outlive the skill.
template <class Settings>
class HitSkill : public Skill {
 public:
  // The handler is virtual, so the event reaches the derived class's override, although it is the
  // base that subscribes.
  HitSkill(const Settings& settings, BaseCharacter& character) : Skill(character), settings(settings) {
    character.OnCausedDamage.Subscribe(this, &HitSkill::OnCausedDamage);
  }

 protected:
  virtual void OnCausedDamage(BaseUnit& unit, float damage) = 0;

  /// A mark that other characters may hold on the same unit.
  void HoldMark(BaseUnit& unit, UnitEffectType type, const EffectGenerateInfo& effect) const {
    unit.UnitEffectsController().TryCreateEffect(type, effect, true, attachedCharacter.Identity(), true);
  }
  // The identity passed here must be the one that `HoldMark` gave, since it tells this character's
  // hold from another's.
  void DropMark(BaseUnit& unit, UnitEffectType type) const {
    unit.UnitEffectsController().RemoveEffect(type, true, attachedCharacter.Identity());
  }

  const Settings& settings;
};

/// Null when no record names the unit.
template <class Record>
Record* RecordOf(std::vector<Record>& records, const BaseUnit& unit) {
  // Compares addresses, not values. The pointer returned leads into the vector, so it must not be
  // kept past the next insertion or erasure.
  const auto found =
      std::ranges::find(records, &unit, [](const Record& record) { return record.unit.Get(); });
  return found == records.end() ? nullptr : &*found;
}

/// Ages the records, and drops those whose time is up after calling `end` for the units that are still there.
template <class Record, class End>
void Expire(std::vector<Record>& records, float deltaTime, float duration, End end) {
  // Goes backwards, so that an erasure shifts only records already visited. The signed size makes
  // an empty list start at -1, and the loop does not run.
  for (auto i = std::ssize(records) - 1; i >= 0; i--) {
    // With a duration of 2, a record at 1.9 that ages by 0.2 reaches 2.1 and ends.
    if ((records[i].currentTime += deltaTime) < duration) continue;
    if (records[i].unit) end(records[i]);
    records.erase(records.begin() + i);
  }
}

// Keeps one record for each slowed unit, however many hits it takes. The record sums up the speed
// taken, so that it can be given back in one go.
class SlowingBulletSkill final : public HitSkill<SlowingBulletSkillSettings> {
 public:
  using HitSkill::HitSkill;

  void UpdateSkill(float deltaTime) override {
    Expire(slowed, deltaTime, settings.duration, [this](const auto& record) { SpeedUpUnit(record); });
  }
  // No record is younger than 0, so ageing them all by the full duration brings each one to its
  // end and gives the speed back.
  void Release() override { UpdateSkill(settings.duration); }

 private:
  struct UpdateMoveSlowedUnitInfo {
    SpawnRef<BaseUnit> unit;
    // The total over all stacks, in units of speed and not as a share.
    float decreasedSpeed = 0;
    float currentTime = 0;
    int stacksAmount = 0;
  };

  void OnCausedDamage(BaseUnit& unit, float) override {
    if (auto* record = RecordOf(slowed, unit)) {
      // Every further hit restarts the time, even when it adds no stack.
      record->currentTime = 0;
      // The first hit already counts as a stack, so a maximum of 3 allows two more.
      if (settings.canStack && record->stacksAmount < settings.maxStacksAmount) SlowDownUnit(*record);
    } else {
      SlowDownUnit(slowed.emplace_back(UpdateMoveSlowedUnitInfo{unit}));
      HoldMark(unit, UnitEffectType::MoveSlowed, settings.effectGenerateInfo);
    }
  }

  void SlowDownUnit(UpdateMoveSlowedUnitInfo& record) const {
    // Each stack takes its share of the speed left by then. From 10 with a multiplier of 0.8, the
    // first takes 2 and the second 1.6, which leaves 6.4 and a `decreasedSpeed` of 3.6.
    const float taken = record.unit->GetCurrentSpeed() * (1 - settings.moveSpeedMultiplayer);
    record.unit->IncreaseSpeed(-taken);
    record.stacksAmount++;
    record.decreasedSpeed += taken;
  }

  void SpeedUpUnit(const UpdateMoveSlowedUnitInfo& record) const {
    // Adds back the recorded amount instead of dividing by the multiplier, so changes of speed
    // from elsewhere in the meantime are left as they are.
    record.unit->IncreaseSpeed(record.decreasedSpeed);
    DropMark(*record.unit, UnitEffectType::MoveSlowed);
  }

  std::vector<UpdateMoveSlowedUnitInfo> slowed;
};

// Keeps one record for each poisoning hit, so a unit can have several that tick independently.
// They share one mark, which goes with the last of them.
class PoisonBulletSkill final : public HitSkill<PoisonBulletSkillSettings> {
 public:
  using HitSkill::HitSkill;

  void UpdateSkill(float deltaTime) override {
    for (auto i = std::ssize(poisons) - 1; i >= 0; i--) {
      // `HitUnit` runs only once the delay has passed. It sets the time back to 0, so a poison
      // ticks at most once in an update.
      if ((poisons[i].currentTime += deltaTime) >= settings.delayBetweenPoison && !HitUnit(poisons[i]))
        UnAffectUnit(i);
    }
  }
  // Removes the poisons one by one instead of clearing the list, because `UnAffectUnit` is what
  // drops the marks.
  void Release() override {
    while (!poisons.empty()) UnAffectUnit(std::ssize(poisons) - 1);
  }

 private:
  struct UpdatePoisonedUnitInfo {
    SpawnRef<BaseUnit> unit;
    // The ticks still to come.
    int lostPoisonsCount;
    // Fixed when the hit is made: a share of 0.2 and a hit of 50 give 10 for each tick.
    float poisonDamage;
    float currentTime = 0;
  };

  void OnCausedDamage(BaseUnit& unit, float damage) override {
    // `HitUnit` counts down only after hitting, so a poison with a count of 0 would still deal one
    // tick.
    if (settings.poisonsCount <= 0) return;
    poisons.push_back({unit, settings.poisonsCount, settings.poisonDamagePercent * damage});
    HoldMark(unit, UnitEffectType::Poison, settings.poisonEffectGenerationInfo);
  }

  /// False when that was the poison's last tick.
  bool HitUnit(UpdatePoisonedUnitInfo& poison) const {
    // A unit that died or went away between ticks ends the poison without another hit.
    if (!poison.unit || !poison.unit->IsAlive()) return false;
    poison.currentTime = 0;
    poison.unit->Hit(attachedCharacter.Get(), poison.poisonDamage, false);
    // The unit is checked again because the hit just dealt may have killed it. A count of 3
    // returns true with 2 and 1 left, then false on the third tick.
    return --poison.lostPoisonsCount > 0 && poison.unit && poison.unit->IsAlive();
  }

  void UnAffectUnit(std::ptrdiff_t index) {
    // Taken before the erasure, which destroys the record that names the unit.
    BaseUnit* unit = poisons[index].unit.Get();
    poisons.erase(poisons.begin() + index);
    // Searched after the erasure, so that only other poisons on the same unit can keep the mark.
    if (unit && !RecordOf(poisons, *unit)) DropMark(*unit, UnitEffectType::Poison);
  }

  std::vector<UpdatePoisonedUnitInfo> poisons;
};

class OneShotBulletSkill final : public HitSkill<OneShotBulletSkillSettings> {
 public:
  using HitSkill::HitSkill;

 private:
  void OnCausedDamage(BaseUnit& unit, float damage) override {
    if (!PassesChance(settings.oneShotChance)) return;
    settings.effectGenerateInfo.CreateAndPlayEffect(unit.Position());
    // For a boss with a multiple of 8, a hit of 10 deals 70 here, and the ordinary 10 brings it to
    // 80. A unit that is not an `Enemy` at all is killed like a common one.
    if (const auto* enemy = dynamic_cast<const Enemy*>(&unit); enemy && enemy->IsBoss()) {
      // The ordinary hit that follows makes up the whole multiple.
      unit.Hit(attachedCharacter.Get(), (settings.bossDamageMultiplayer - 1) * damage, false);
    } else {
      unit.KillInstant();
    }
  }
};

// Keeps one record for each frozen unit, so that `Freeze(true)` is called once for it and answered
// by one `Freeze(false)`, however often its time is renewed.
class FreezingBulletSkill final : public HitSkill<FreezingBulletSkillSettings> {
 public:
  using HitSkill::HitSkill;

  void UpdateSkill(float deltaTime) override {
    Expire(frozen, deltaTime, settings.duration, [](const auto& record) { UnFreezeUnit(*record.unit); });
  }
  // Ages every record by the whole duration, which thaws all units that are still there.
  void Release() override { UpdateSkill(settings.duration); }

 private:
  struct UpdateFrozenUnitInfo {
    SpawnRef<BaseUnit> unit;
    float currentTime = 0;
  };

  void OnCausedDamage(BaseUnit& unit, float damage) override {
    // The health is still that from before the hit, so 30 damage against 30 health counts as
    // lethal.
    if (!IsLethal(unit, damage)) return;
    settings.freezeAreaEffectGenerationInfo.CreateAndPlayEffect(unit.Position());
    ForUnitsAround(unit.Object().Position(), settings.freezeRadius, settings.freezeLayerMask,
                   [this](BaseUnit& near) { FreezeUnit(near); });
  }

  void FreezeUnit(BaseUnit& unit) {
    // A unit already frozen only has its time renewed. This also covers a unit with several
    // colliders, which comes here more than once for a single blast.
    if (auto* record = RecordOf(frozen, unit)) {
      record->currentTime = 0;
      return;
    }
    frozen.push_back({unit});
    unit.Freeze(true);
    unit.UnitEffectsController().TryCreateEffect(UnitEffectType::Frozen,
                                                 settings.freezeUnitEffectGenerationInfo, false, {}, true);
  }

  static void UnFreezeUnit(BaseUnit& unit) {
    unit.Freeze(false);
    unit.UnitEffectsController().RemoveEffect(UnitEffectType::Frozen, false, {});
  }

  std::vector<UpdateFrozenUnitInfo> frozen;
};

class ExplodeBulletSkill final : public HitSkill<ExplodeBulletSkillSettings> {
 public:
  using HitSkill::HitSkill;

 private:
  void OnCausedDamage(BaseUnit& unit, float damage) override {
    // With a setting of 3 the count goes 2, 1, 0, and the third hit explodes. A setting of 1 or
    // less makes every hit explode.
    if (--lostBulletsCount > 0) return;
    lostBulletsCount = settings.eachBulletCounts;
    ForUnitsAround(unit.Object().Position(), settings.explodeRadius, settings.explodeLayerMask,
                   [&](BaseUnit& near) {
                     near.Hit(attachedCharacter.Get(), settings.explodeDamageFactor * damage, false);
                   });
    settings.hitEffectGenerationInfo.CreateAndPlayEffect(unit.Position());
  }

  // The base class is constructed first, so `settings` is already bound when this reads it.
  int lostBulletsCount = settings.eachBulletCounts;
};

}  // namespace

STEELHOLD_REGISTER(SlowingBulletSkillSettings)
STEELHOLD_REGISTER(PoisonBulletSkillSettings)
STEELHOLD_REGISTER(OneShotBulletSkillSettings)
STEELHOLD_REGISTER(FreezingBulletSkillSettings)
STEELHOLD_REGISTER(ExplodeBulletSkillSettings)

std::unique_ptr<Skill> SlowingBulletSkillSettings::CreateSkill(BaseCharacter& character) const {
  // The skill refers to this very object, so the settings must stay in place for as long as the
  // skill lives.
  return std::make_unique<SlowingBulletSkill>(*this, character);
}

std::unique_ptr<Skill> PoisonBulletSkillSettings::CreateSkill(BaseCharacter& character) const {
  return std::make_unique<PoisonBulletSkill>(*this, character);
}

std::string PoisonBulletSkillSettings::GetDescriptionTextByPatten(const std::string& pattern) const {
  // Fills in the percentage for each tick and the total time: 0.2, a delay of 0.5 and 4 ticks give
  // 20 and 2.
  return FillPattern(pattern,
                     {poisonDamagePercent * 100, delayBetweenPoison * static_cast<float>(poisonsCount)});
}

std::unique_ptr<Skill> OneShotBulletSkillSettings::CreateSkill(BaseCharacter& character) const {
  return std::make_unique<OneShotBulletSkill>(*this, character);
}

std::string OneShotBulletSkillSettings::GetDescriptionTextByPatten(const std::string& pattern) const {
  // Rounds up to a whole percentage, so 0.125 reads as 13.
  return FillPattern(pattern, {CeilToInt(oneShotChance * 100)});
}

std::unique_ptr<Skill> FreezingBulletSkillSettings::CreateSkill(BaseCharacter& character) const {
  return std::make_unique<FreezingBulletSkill>(*this, character);
}

std::string FreezingBulletSkillSettings::GetDescriptionTextByPatten(const std::string& pattern) const {
  return FillPattern(pattern, {duration});
}

std::unique_ptr<Skill> ExplodeBulletSkillSettings::CreateSkill(BaseCharacter& character) const {
  return std::make_unique<ExplodeBulletSkill>(*this, character);
}

std::string ExplodeBulletSkillSettings::GetDescriptionTextByPatten(const std::string& pattern) const {
  return FillPattern(pattern, {eachBulletCounts});
}

}  // namespace game
