#pragma once

#include "foundation/Prelude.h"

namespace game {

class BaseCharacter;

/// One ability of one character, owned by its `CharacterSkillsComponent`. A skill hooks the character's
/// events in its constructor with itself as their owner, so the hooks end with it.
class Skill : public Tracked {
 public:
  explicit Skill(BaseCharacter& character);
  Skill(const Skill&) = delete;
  Skill& operator=(const Skill&) = delete;

  virtual void UpdateSkill(float /*deltaTime*/) {}
  /// Takes back whatever still runs: boosts, slows, freezes and their marks. Called once before the skill
  /// is dropped, at a respawn or when the character is destroyed.
  virtual void Release() {}

 protected:
  Ref<BaseCharacter> attachedCharacter;
};

}  // namespace game
