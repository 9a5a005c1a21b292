/*
 * Keeps two lists in step: the live skills and the settings that made them. A respawn releases the
 * first and rebuilds it from the second, while clearing empties both.
 */
#include "combat/components/CharacterSkillsComponent.h"

#include "combat/skills/BaseSkillSettings.h"
#include "combat/units/BaseCharacter.h"

namespace game {

STEELHOLD_REGISTER(CharacterSkillsComponent)

void CharacterSkillsComponent::Initialize(BaseUnit& unit) {
  UnitComponent::Initialize(unit);
  connectedCharacter = dynamic_cast<BaseCharacter*>(&unit);
}

void CharacterSkillsComponent::ApplySkill(BaseSkillSettings& baseSkillSettings) {
  if (!connectedCharacter) return;
  appliedSkills.push_back(baseSkillSettings.CreateSkill(*connectedCharacter));
  appliedSkillSettings.emplace_back(baseSkillSettings);
}

void CharacterSkillsComponent::ApplySkills(const std::vector<Ref<BaseSkillSettings>>& skillSettings) {
  for (const auto& settings : skillSettings) ApplySkill(*settings);
}

void CharacterSkillsComponent::EachFrame() {
  // The index and the size are read anew on each pass, so a skill may be appended during an
  // update.
  for (std::size_t i = 0; i < appliedSkills.size(); i++) appliedSkills[i]->UpdateSkill(Time::Delta());
}

void CharacterSkillsComponent::Respawn() {
  ReleaseSkills();
  // The list must be emptied first, since `ApplySkill` appends each setting to it again while this
  // one is walked.
  ApplySkills(std::exchange(appliedSkillSettings, {}));
}

void CharacterSkillsComponent::ClearSkills() {
  ReleaseSkills();
  appliedSkillSettings.clear();
}

void CharacterSkillsComponent::ReleaseSkills() {
  for (const auto& skill : std::exchange(appliedSkills, {})) skill->Release();
}

}  // namespace game
