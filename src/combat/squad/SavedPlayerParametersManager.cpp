/*
 * Holds one map of upgrade records, shared by all callers, in front of SaveManager. Callers edit
 * the returned record in place, and the edits reach the store only through
 * SaveCurrentCharacterParameters.
 */
#include "combat/squad/SavedPlayerParametersManager.h"

#include <map>

#include "shell/save/SaveManager.h"

namespace game {
namespace {

Global<std::map<CharacterType, SavedCharacterParametersInfo>> savedCharacterParametersInfos;

}  // namespace

SavedCharacterParametersInfo& SavedPlayerParametersManager::GetSavedCharacterParameters(CharacterType type) {
  const auto [entry, isNew] = savedCharacterParametersInfos->try_emplace(type);
  if (isNew) entry->second = SaveManager::GetCharacterUpgradeInfo(type);
  // Map entries do not move when others are added, so this reference holds until Clear.
  return entry->second;
}

void SavedPlayerParametersManager::SaveCurrentCharacterParameters(CharacterType type) {
  const auto entry = savedCharacterParametersInfos->find(type);
  if (entry != savedCharacterParametersInfos->end())
    SaveManager::SetCharacterUpgradeInfo(type, entry->second);
}

void SavedPlayerParametersManager::Clear() {
  savedCharacterParametersInfos->clear();
  for (const CharacterType type : ValuesOf<CharacterType>()) SaveManager::ClearCharacterUpgradeInfo(type);
}

}  // namespace game
