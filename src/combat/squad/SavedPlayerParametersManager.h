#pragma once

#include "shell/data/CharacterParameters.h"

namespace game {

/// The stored upgrade state of each kind of soldier, read from the store on first request and then kept
/// for the whole run. A caller that changes a record changes it for everyone.
class SavedPlayerParametersManager {
 public:
  static SavedCharacterParametersInfo& GetSavedCharacterParameters(CharacterType type);
  /// Writes nothing for a kind that was never requested.
  static void SaveCurrentCharacterParameters(CharacterType type);
  /// Forgets every record, also in the store.
  static void Clear();
};

}  // namespace game
