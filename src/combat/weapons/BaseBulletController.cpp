/*
 * Ties a weapon to its character by following that character's OnIsInFight, and settles whom a
 * thrown weapon goes for.
 */
#include "combat/weapons/BaseBulletController.h"

#include "combat/units/BaseCharacter.h"

namespace game {

void BaseBulletController::Initialize(BaseCharacter& character) {
  // A pooled character initialises its weapon at every spawn.
  if (connectedCharacter) connectedCharacter->OnIsInFight.Unsubscribe(this);
  // Replaced after the unsubscribe above, which reaches the previous character through this field.
  connectedCharacter = character;
  character.OnIsInFight.Subscribe(this, &BaseBulletController::BaseUnit_OnIsInFight);
}

BaseUnit* BaseBulletController::ChooseTarget(const BaseCharacter& character, BaseUnit* given) {
  return character.CharacterToShoot() ? character.CharacterToShoot() : given;
}

}  // namespace game
