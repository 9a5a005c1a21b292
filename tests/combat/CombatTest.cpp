/*
 * Prepares the firing range and fills it with a squad and targets for the combat tests. Cards have
 * to be equipped before the squad is built, since the squad is made from them.
 */
#include "combat/CombatTest.h"

#include "combat/camera/CameraController.h"
#include "shell/cards/UnitCardsStorage.h"
#include "shell/save/SaveManager.h"

namespace game {

void CombatTest::SetUp() {
  EngineTest::SetUp();
  Spawn("extends: range/Field");
}

void CombatTest::Equip(const std::vector<CharacterType>& kinds) {
  std::vector<CardSavedInfo> cards;
  for (const CharacterType kind : kinds) {
    CardSavedInfo card = *UnitCardsStorage::CreateCardSavedInfo(kind, 1);
    card.isEquipped = true;
    // The size before the card is added gives the places 0, 1 and so on.
    card.fieldPlaceIndex = static_cast<int>(cards.size());
    cards.push_back(card);
  }
  SaveManager::SetCardsSavedInfos(cards);
  // Otherwise the storage could go on serving the cards it read earlier.
  UnitCardsStorage::DropCaches();
}

void CombatTest::BuildSquad(WeatherType weather) {
  Squad().PreInitialize(CameraController::Instance(), weather, SceneObject::Create("Members"), ZERO);
  Squad().Initialize(ZERO, ZERO, false);
  RunFrames(2);
}

FollowerPlayer& CombatTest::BuildSquadOf(CharacterType kind) {
  Equip({kind});
  BuildSquad();
  // The member exists only once the squad is built.
  Member(0).SetCharacterParameter(CharacterParameterType::CriticalChance, 0);
  return Member(0);
}

BasePlayer& CombatTest::SpawnTarget(Vec3 position, float health) {
  BasePlayer& target =
      Instantiate(*Content::LoadTemplate<BasePlayer>("range/Target"), {.position = position});
  target.Initialize();
  target.SetMaxHealthPoints(health);
  return target;
}

}  // namespace game
