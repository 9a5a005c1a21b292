/*
 * Picks a skill's display data, shared by type or its own, and builds its description from that
 * data's pattern.
 */
#include "combat/skills/BaseSkillSettings.h"

#include "engine/ui/Sprite.h"

namespace game {

STEELHOLD_REGISTER(BaseSkillSettings)

const CommonAbilityData& BaseSkillSettings::CommonAbilityData() const {
  if (commonDataAbilityType != SkillType::None)
    return CommonObjectsData::GetAbilityData(commonDataAbilityType);
  // Throws if there is no own data either, which is the case that `Validate` reports.
  return overridenCommonData.value();
}

void BaseSkillSettings::Validate(Validator& validator) const {
  validator.Require(commonDataAbilityType != SkillType::None || overridenCommonData,
                    "a skill needs a commonDataAbilityType or its own overridenCommonData");
}

std::string BaseSkillSettings::DescriptionText() const {
  return GetDescriptionTextByPatten(CommonAbilityData().DescriptionPattern());
}

}  // namespace game
