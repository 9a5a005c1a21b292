#pragma once

#include <memory>
#include <vector>

#include "combat/components/UnitComponent.h"
#include "combat/skills/Skill.h"

namespace game {

class BaseSkillSettings;

/// Owns a character's skills and updates them each frame. A death drops the hooks of its hit skills, so
/// every skill is made anew at a respawn. On a unit that is no character it applies nothing.
class CharacterSkillsComponent : public UnitComponent {
 public:
  void Initialize(BaseUnit& unit) override;
  void Respawn() override;

  virtual void ApplySkill(BaseSkillSettings& baseSkillSettings);
  void ApplySkills(const std::vector<Ref<BaseSkillSettings>>& skillSettings);
  /// Releases them for good: a respawn does not bring them back.
  void ClearSkills();
  const std::vector<Ref<BaseSkillSettings>>& AppliedSkillSettings() const { return appliedSkillSettings; }

 protected:
  void WhenStarted() override { ApplySkills(testSettings); }
  void EachFrame() override;
  void WhenDestroyed() override { ReleaseSkills(); }

 private:
  void ReleaseSkills();

  /// Skills that the template itself gives.
  std::vector<Ref<BaseSkillSettings>> testSettings;

  std::vector<std::unique_ptr<Skill>> appliedSkills;
  std::vector<Ref<BaseSkillSettings>> appliedSkillSettings;
  Ref<BaseCharacter> connectedCharacter;

  STEELHOLD_FIELDS(CharacterSkillsComponent, UnitComponent, testSettings)
};

}  // namespace game
