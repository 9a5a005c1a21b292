#pragma once

#include <memory>
#include <string>

#include "combat/skills/Skill.h"
#include "combat/skills/SkillType.h"
#include "shell/data/CommonObjectsData.h"

namespace game {

/// Describes one kind of skill: its numbers and how it is shown. It is shared by every character that has
/// the skill, and makes a `Skill` for each.
class BaseSkillSettings : public Asset {
 public:
  virtual std::unique_ptr<Skill> CreateSkill(BaseCharacter& character) const = 0;
  /// Fills the skill's numbers into a text with numbered placeholders.
  virtual std::string GetDescriptionTextByPatten(const std::string& pattern) const = 0;

  /// Its icon, name and description pattern.
  const game::CommonAbilityData& CommonAbilityData() const;
  /// In the player's language.
  std::string DescriptionText() const;
  /// What it adds to the combat power of a tower that has it.
  int AddedCombatPower() const { return addedCombatPower; }

 protected:
  void Validate(Validator& validator) const override;

 private:
  SkillType commonDataAbilityType = SkillType::None;
  /// Used when the type is `None`.
  std::optional<game::CommonAbilityData> overridenCommonData;
  int addedCombatPower = 100;

  STEELHOLD_FIELDS(BaseSkillSettings, Asset, commonDataAbilityType, overridenCommonData, addedCombatPower)
};

}  // namespace game
