/*
 * Ties a skill to the character it acts for.
 */
#include "combat/skills/Skill.h"

#include "combat/units/BaseCharacter.h"

namespace game {

Skill::Skill(BaseCharacter& character) : attachedCharacter(character) {}

}  // namespace game
