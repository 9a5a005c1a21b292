/*
 * Answers which unit kinds the player has equipped and which templates a weather offers. The kinds
 * come from the stored cards and the templates from this asset, so only the weather lookup needs
 * an instance.
 */
#include "shell/data/CharactersInfo.h"

#include "combat/squad/FollowerPlayer.h"
#include "shell/cards/UnitCardsStorage.h"
#include "shell/save/SaveManager.h"

namespace game {

STEELHOLD_REGISTER(CharactersInfo)

std::vector<CharacterType> CharactersInfo::GetCharacterTypes() {
  std::vector<CharacterType> kinds;
  for (const CardPtr& card : UnitCardsStorage::UnitsCards()) {
    // Kinds are not merged: two equipped cards of one kind give it twice.
    if (card->isEquipped) kinds.push_back(card->characterType);
  }
  return kinds;
}

void CharactersInfo::ClearCharactersInfoInCrowd() { SaveManager::SetSpawnedCharacters(""); }

const std::vector<Ref<FollowerPlayer>>* CharactersInfo::GetCharactersByWeather(WeatherType weather) const {
  const auto found = std::ranges::find(characters, weather, &UnitTypes::weatherType);
  // Points into the asset, so it must not outlive it. An entry with no templates gives an empty
  // list, not null.
  return found == characters.end() ? nullptr : &found->characters;
}

}  // namespace game
