/*
 * Edits the equipped squad as a list of rows and writes it to the card storage only on Apply. The
 * popup fills its rows from the equipped cards, and each row keeps its own type and level as the
 * drop-downs change. Apply turns the rows into new cards, removes the earlier ones, saves and
 * reports through OnClosed. The open places, read first, cap the number of rows and give each
 * soldier a position.
 */
#include "devtools/windows/ChangeSquadDebugPopup.h"

#include "combat/squad/FollowerPlayer.h"
#include "devtools/windows/BaseDebugWindow.h"
#include "menu/squad/CardsVisualUnitsField.h"
#include "shell/cards/UnitCardsStorage.h"
#include "shell/data/CharactersInfo.h"
#include "shell/save/SaveManager.h"

namespace game {
namespace {

// Keeps each type once, in order of first appearance: members of types A, B, A give A, B. Both the
// option names and the drop-down's indices rest on this order.
std::vector<CharacterType> OfferedTypes(const CharactersInfo& charactersInfo) {
  std::vector<CharacterType> types;
  for (const auto& member : *charactersInfo.GetCharactersByWeather(WeatherType::Default)) {
    if (std::ranges::count(types, member->CharacterType()) == 0) types.push_back(member->CharacterType());
  }
  return types;
}

}  // namespace

STEELHOLD_REGISTER(SquadSoldierUiInfo)
STEELHOLD_REGISTER(ChangeSquadDebugPopup)

void SquadSoldierUiInfo::Initialize(const CharactersInfo& charactersInfo, game::CharacterType type,
                                    int level) {
  const auto types = OfferedTypes(charactersInfo);
  // Taking the first type needs at least one on offer, since `at` throws on an empty list.
  characterType = type == game::CharacterType::None ? types.at(0) : type;
  chooseTypeDropdown->SetOptions(NamesOf(types));
  chooseTypeDropdown->SetValue(static_cast<int>(std::ranges::find(types, characterType) - types.begin()),
                               Notify::No);
  // The list is captured by copy, because the local one is gone when the handler runs.
  chooseTypeDropdown->OnValueChanged.Subscribe(this,
                                               [this, types](int index) { characterType = types.at(index); });

  std::vector<std::string> levels;
  for (int number = 1; number <= MAX_CHARACTER_LEVEL; number++)
    levels.push_back(fmt::format("{} LVL.", number));
  characterLevel = level == -1 ? 1 : level;
  chooseLevelDropdown->SetOptions(std::move(levels));
  // Levels count from 1 and options from 0, so level 3 sits at index 2, and the handler below adds
  // the 1 back.
  chooseLevelDropdown->SetValue(characterLevel - 1, Notify::No);
  chooseLevelDropdown->OnValueChanged.Subscribe(this, [this](int index) { characterLevel = index + 1; });

  removeDropDownButton->OnClick.Subscribe(this, [this] {
    // Raised while the row still exists, since the popup uses the reference to find it in its
    // list.
    OnRemoved.Raise(*this);
    Object().Destroy();
  });
}

void ChangeSquadDebugPopup::WhenCreated() {
  // Must come before the first AddRow, which compares the number of rows with these places and
  // would otherwise refuse them all.
  openPlaces = CardsVisualUnitsField::OpenPlaceIndices();
  for (const CardSavedInfo& card : UnitCardsStorage::UnitsCardsNonCached()) {
    if (card.isEquipped) AddRow(card.characterType, card.cardLevel);
  }
  addButton->OnClick.Subscribe(this, [this] { AddRow(CharacterType::None, -1); });
  closeButton->OnClick.Subscribe(this, [this] { OnClosed.Raise(false); });
  applyButton->OnClick.Subscribe(this, &ChangeSquadDebugPopup::Apply);
}

void ChangeSquadDebugPopup::AddRow(CharacterType type, int level) {
  // A row stands for a soldier on an open place, and the rank still locks the rest.
  if (infos.size() >= openPlaces.size()) return;
  SquadSoldierUiInfo& row = Instantiate(*squadSoldierUiInfoPrefab, *parentForInfo);
  row.Initialize(*charactersInfo, type, level);
  row.OnRemoved.Subscribe(this, [this](SquadSoldierUiInfo& removed) {
    std::erase(infos, Ref(removed));
    // A removal always frees a place. With three open places, the third row hides the button and
    // removing any row brings it back.
    addButton->Object().SetActive(true);
  });
  infos.emplace_back(row);
  addButton->Object().SetActive(infos.size() < openPlaces.size());
}

void ChangeSquadDebugPopup::Apply() {
  // An empty squad is refused and the popup stays open, so the storage is never left without
  // cards.
  if (infos.empty()) return;
  // A copy taken before the new cards are added, so the removal below touches the old ones only.
  const std::vector<CardPtr> earlier = UnitCardsStorage::UnitsCards();
  // Each new card joins the storage before the next is made, so that no two share a key.
  for (std::size_t index = 0; index < infos.size(); index++) {
    const CardPtr card =
        UnitCardsStorage::CreateCardSavedInfo(infos[index]->CharacterType(), infos[index]->CharacterLevel());
    card->isEquipped = true;
    // Rows fill the open places in order: with places 0, 2 and 5, the second row's soldier goes to
    // 2. AddRow's limit keeps the index in range.
    card->fieldPlaceIndex = openPlaces.at(index);
    UnitCardsStorage::AddToUnitCards(card, "");
  }
  for (const CardPtr& card : earlier) UnitCardsStorage::RemoveFromUnitCards(card, "");
  // Saved once, after all additions and removals, and before OnClosed, whose listener may reload
  // the scene.
  UnitCardsStorage::SaveUnitsCards();
  OnClosed.Raise(true);
}

}  // namespace game
