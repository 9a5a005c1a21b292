/*
 * Dresses a unit's picture, and the tag that names a rarity, from the shared display data. The
 * frame and the tag's plate take the same colour from the rarity's record, so they match.
 */
#include "menu/widgets/CardFace.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/text/StringExtensions.h"
#include "shell/data/CommonObjectsData.h"
#include "shell/services/ZorbelController.h"

namespace game {

STEELHOLD_REGISTER(CardFace)
STEELHOLD_REGISTER(RarityTag)

void CardFace::Show(CharacterType kind, RarityType rarity) {
  if (const CommonUnitCardData* unit = CommonObjectsData::GetUnitCardData(kind)) {
    unitImage->SetSprite(unit->unitSprite);
  }
  const CommonCardsRarityData& look = CommonObjectsData::GetCardRarityData(rarity);
  // A rarity may lack a background sprite; the next one that has it enables the image again.
  backgroundImage->SetEnabled(bool(look.cardUnitBackgroundSprite));
  backgroundImage->SetSprite(look.cardUnitBackgroundSprite);
  backgroundImage->SetTint(look.backgroundColor);
  frameImage->SetTint(look.color);
}

void RarityTag::Show(RarityType rarity) {
  plate->SetTint(CommonObjectsData::GetCardRarityData(rarity).color);
  // The text key follows the rarity's own name, so renaming a value changes the key.
  text->SetText(ZorbelController::GetLocalizedString("rarity_" + StringExtensions::ToSnakeCase(rarity)));
}

}  // namespace game
