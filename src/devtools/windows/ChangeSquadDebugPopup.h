#pragma once

#include "engine/ui/Controls.h"
#include "shell/data/GameTypes.h"

namespace game {

class CharactersInfo;

/// One member in the squad that a developer is putting together.
class SquadSoldierUiInfo : public Component {
 public:
  static constexpr int MAX_CHARACTER_LEVEL = 10;

  Event<SquadSoldierUiInfo&> OnRemoved;

  /// `None` stands for the first kind on offer, and -1 for level 1.
  void Initialize(const CharactersInfo& charactersInfo, game::CharacterType type, int level);
  game::CharacterType CharacterType() const { return characterType; }
  int CharacterLevel() const { return characterLevel; }

 private:
  Ref<Dropdown> chooseTypeDropdown, chooseLevelDropdown;
  Ref<Button> removeDropDownButton;

  game::CharacterType characterType = game::CharacterType::None;
  int characterLevel = 1;

  STEELHOLD_FIELDS(SquadSoldierUiInfo, Component, chooseTypeDropdown, chooseLevelDropdown,
                   removeDropDownButton)
};

/// Lets a developer rewrite the equipped squad, with one row for each place that is open. Applying it throws
/// every other unit card away.
class ChangeSquadDebugPopup : public Component {
 public:
  /// With whether the squad was rewritten. Whoever opened the pop-up destroys it.
  Event<bool> OnClosed;

 protected:
  void WhenCreated() override;

 private:
  void AddRow(CharacterType type, int level);
  void Apply();

  Ref<SquadSoldierUiInfo> squadSoldierUiInfoPrefab;
  Ref<Button> addButton, closeButton, applyButton;
  Ref<CharactersInfo> charactersInfo;
  Ref<SceneObject> parentForInfo;

  std::vector<Ref<SquadSoldierUiInfo>> infos;
  /// Where the rows' soldiers will stand, in order; there are no more rows than these.
  std::vector<int> openPlaces;

  STEELHOLD_FIELDS(ChangeSquadDebugPopup, Component, squadSoldierUiInfoPrefab, addButton, closeButton,
                   applyButton, charactersInfo, parentForInfo)
};

}  // namespace game
