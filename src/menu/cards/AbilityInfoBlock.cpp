/*
 * Fills one skill line from its settings. The locked flag greys the icon and its background and
 * picks one of two groups to show, so a call with either value leaves no trace of the other.
 */
#include "menu/cards/AbilityInfoBlock.h"

#include "combat/skills/BaseSkillSettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "menu/widgets/CardFace.h"

namespace game {

STEELHOLD_REGISTER(AbilityInfoBlock)

void AbilityInfoBlock::Initialize(RarityType skillRarity, const BaseSkillSettings& settings, bool isLocked) {
  abilityIcon->SetSprite(settings.CommonAbilityData().icon);
  abilityDescription->SetText(settings.DescriptionText());
  rarityTag->Show(skillRarity);
  abilityIcon->SetGrey(isLocked);
  abilityBackground->SetGrey(isLocked);
  lockedGroup->SetActive(isLocked);
  unlockedGroup->SetActive(!isLocked);
}

}  // namespace game
