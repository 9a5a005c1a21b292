/*
 * Builds the squad from the equipped cards and keeps one list of members, from which the living
 * are counted. PreInitialize must come first, as it sets the camera, the weather and the leader
 * that the rest uses without a check. Initialize then reads the cards and spawns a member for
 * each, at once or through a timed sequence. Changes to the squad mostly end in
 * UpdateAliveCharacters, which recounts the living and picks the layout and cameras for that
 * number. Vehicles replace the member list, while the card list stays and can rebuild the squad
 * later.
 */
#include "combat/squad/PlayerController.h"

#include "battlefield/occlusion/OcclusionField.h"
#include "combat/camera/CameraController.h"
#include "combat/components/CharacterSkillsComponent.h"
#include "combat/components/JetpackComponent.h"
#include "combat/squad/FollowerPlayer.h"
#include "combat/squad/PointToFollow.h"
#include "combat/squad/SavedPlayerParametersManager.h"
#include "combat/squad/UnderCrowdArrow.h"
#include "engine/camera/VirtualCamera.h"
#include "foundation/math/Flat.h"
#include "level/run/InGameBase.h"
#include "level/run/LevelManager.h"
#include "level/run/SaveBaseLevel.h"
#include "level/rush/RushModeController.h"
#include "shell/cards/UnitCardsStorage.h"
#include "shell/cards/UpgradeTables.h"
#include "shell/data/CharactersInfo.h"
#include "shell/data/Checks.h"
#include "shell/data/CommonObjectsData.h"

namespace game {
namespace {

// Stands in for both the dance and the break after it, so without a level one round takes 3 + 3 =
// 6 seconds.
constexpr float DANCE_SECONDS_WITHOUT_LEVEL = 3;
/// Leaves the length of a rush to its controller.
constexpr float DEFAULT_RUSH_DURATION = -1;

/// Sorts the children of the layout's parent into points and cameras, and switches the cameras off.
void FillCrowdInfo(PlayerController::CrowdInfo& layout) {
  if (!layout.parentTransform) return;
  // Starts from an empty list, so that filling the same layout again does not double its points.
  layout.spawnTransforms.clear();
  for (SceneObject* child : layout.parentTransform->Children()) {
    auto* camera = child->GetComponent<VirtualCamera>();
    if (camera && child->Name() == PlayerController::OVERRIDEN_MAIN_VIRTUAL_CAMERA_NAME_FOR_CROWD) {
      layout.overridenMainVirtualCamera = camera;
    } else if (camera && child->Name() == PlayerController::OVERRIDEN_BOSS_VIRTUAL_CAMERA_NAME_FOR_CROWD) {
      layout.overridenBossVirtualCamera = camera;
    } else {
      // The order of the children gives the points their indices, and the two named cameras take
      // none: point, named camera, point gives indices 0 and 1. A child with a camera under
      // another name still counts as a point, though its camera is switched off below.
      layout.spawnTransforms.emplace_back(child);
    }
    if (camera) camera->SetEnabled(false);
  }
}

/// A card has the skills of its own rarity and of every one listed before it.
void ApplyRaritySkills(FollowerPlayer& member, const CardSavedInfo& card) {
  auto* skills = member.GetUnitComponent<CharacterSkillsComponent>();
  const CommonUnitCardData* data = CommonObjectsData::GetUnitCardData(card.characterType);
  // A rarity that the table lacks must stop here, because the loop below would never meet its
  // break and would apply the skills of every rarity.
  if (!skills || !data || !data->skillsByRarity.Contains(card.cardRarity)) return;
  // Goes by the order of the table: if it lists three rarities and the card has the second, the
  // first two sets are applied and the third is not.
  for (const auto& [rarity, skillData] : data->skillsByRarity) {
    skills->ApplySkills(skillData.skillSettings);
    if (rarity == card.cardRarity) break;
  }
}

// Works on a local copy of the settings, so setting the type leaves the source as it was. The
// pointer passed on is good only until this function returns.
void ApplyCardLevel(FollowerPlayer& member, const CardSavedInfo& card) {
  UpgradeSettings settings =
      CardsUpgradeSequence::GetUpgradeSettingsByLevel(card.characterType, card.cardLevel);
  settings.upgradeType = UpgradeType::CharacterLevel;
  member.TryUpgrade(&settings, card.cardLevel);
}

// An empty reference counts as not living, so callers may filter a list without checking it first.
bool IsLiving(const Ref<FollowerPlayer>& member) { return member && member->IsAlive(); }

}  // namespace

STEELHOLD_REGISTER(PlayerController)

DataNode PlayerController::CrowdInfo::ExpandData(const DataNode& data) {
  return ExpandSoleField(data, "parentTransform");
}

void PlayerController::WhenLoaded() {
  for (CrowdInfo& layout : crowdInfos) FillCrowdInfo(layout);
  FillCrowdInfo(cardsMechanicCrowdInfo);
}

void PlayerController::Validate(Validator& validator) const {
  validator.Require(charactersInfo && singlePlayer && occlusionField && winVirtualCamera && underCrowdArrow &&
                        jetpackPrefab,
                    "a link of the squad controller is missing");
  // FindCamera falls back to the first layout and uses its camera without a check, so only this
  // layout must have both.
  validator.Require(!crowdInfos.empty() && crowdInfos[0].overridenMainVirtualCamera &&
                        crowdInfos[0].overridenBossVirtualCamera,
                    "the first layout needs both cameras");
  for (std::size_t i = 0; i < crowdInfos.size(); i++) {
    // Layout i serves i + 1 members, so the third, with i = 2, needs at least three points.
    validator.Require(crowdInfos[i].spawnTransforms.size() > i, "a layout needs a point for each member");
  }
}

void PlayerController::EachFrame() {
  // There is no leader until PreInitialize has run, and until then the object stays where it is.
  if (mainPointToFollow) Object().SetPosition(mainPointToFollow->Position());
  aliveFriendlyCharacters.clear();
}

// ---- Building the squad

void PlayerController::PreInitialize(CameraController& camera, WeatherType weatherType,
                                     SceneObject& spawnParent, Vec3 startPoint) {
  cameraController = camera;
  playerSpawnTransform = spawnParent;
  currentWeatherType = weatherType;
  occlusionField->SetCamera(camera.MainCamera());
  // A repeated call takes the new camera, weather and parent but keeps the leader it already has.
  // The camera controller has to be stored before this block, since choosing a layout sets cameras
  // on it.
  if (!mainPointToFollow) {
    ChangeCurrentCrowdInfo(1);
    mainPointToFollow = Instantiate(*singlePlayer, {startPoint, NO_ROTATION, &spawnParent});
    mainPointToFollow->SetSpeed(playersSpeed);
    camera.SetFollower(mainPointToFollow->Object());
  }
  PlaceLeader(startPoint);
}

void PlayerController::PlaceLeader(Vec3 startPoint) {
  mainPointToFollow->Respawn();
  mainPointToFollow->Object().SetPosition(startPoint);
  // Moves the squad's own object at once instead of waiting for the next EachFrame, so that
  // Position agrees with the leader right away.
  Object().SetPosition(startPoint);
}

void PlayerController::Initialize(Vec3 startPoint, Vec3 helicopterLandPosition, bool shouldLandFromHelicopter,
                                  Callback<> onStartHelicopterMove) {
  // The steps of a landing hold indices into equippedCards, so the old sequence must end before
  // that list is read anew.
  landing.Kill();
  DestroyMembers();
  isInVehicle = false;
  ReadEquippedCards();
  PlaceLeader(startPoint);
  // Counts every card as living before anyone is out, so the camera frames the full squad from the
  // start. With three cards this picks the layout at index 2.
  SetAliveCharacters(static_cast<int>(equippedCards.size()));
  if (shouldLandFromHelicopter) {
    LandCharacters(helicopterLandPosition, std::move(onStartHelicopterMove));
  } else {
    for (SquadCard& squadCard : equippedCards) SpawnAtPlace(squadCard);
    InitializeUnitsByCardsInfos();
    FinishLanding();
  }
  if (const SaveBaseLevel* level = LevelManager::RunningLevel()) {
    underCrowdArrow->Initialize(*mainPointToFollow, level->MainBase());
  }
}

void PlayerController::ReadEquippedCards() {
  equippedCards.clear();
  for (const CardPtr& card : UnitCardsStorage::UnitsCards()) {
    if (!card->isEquipped) continue;
    const int place = card->fieldPlaceIndex;
    // With four points, places 0 to 3 are accepted. OffsetOf uses the place as an index without a
    // check and relies on this test.
    const bool hasPlace = place >= 0 && place < std::ssize(cardsMechanicCrowdInfo.spawnTransforms);
    // The squad is also capped at the number of layouts, so that there is a layout for each
    // possible count. Cards past the cap are left out in the order of storage.
    if (hasPlace && FindTemplate(card->characterType) && equippedCards.size() < crowdInfos.size()) {
      equippedCards.push_back({*card, nullptr});
    } else {
      LogWarning("The card {} cannot take the field at place {}", card->key, place);
    }
  }
}

void PlayerController::LandCharacters(Vec3 helicopterLandPosition, Callback<> callback) {
  mainPointToFollow->SetCanMove(false);
  landing = Sequence(this);
  for (std::size_t i = 0; i < equippedCards.size(); i++) {
    // The wait comes before each member, so with a delay of 0.5 three members appear after 0.5,
    // 1.0 and 1.5 seconds. Each step looks its card up by index when it runs, and stores the new
    // member there.
    landing.AppendInterval(unitSpawnDelay).AppendCallback(this, [this, i, helicopterLandPosition] {
      auto& [card, member] = equippedCards[i];
      member = SpawnMember(*FindTemplate(card.characterType), helicopterLandPosition, OffsetOf(card));
      InitializeUnitByCardInfo(*member, card);
    });
  }
  landing.OnComplete(std::move(callback)).OnComplete(this, &PlayerController::FinishLanding);
}

void PlayerController::FinishLanding() {
  // A death during the landing has counted only those who were out by then.
  UpdateAliveCharacters();
  mainPointToFollow->SetCanMove(true);
  // Raised last, so listeners find the living counted and the leader able to move. It is raised
  // without a helicopter too.
  OnCharactersLanded.Raise();
}

// A card is waiting if its member is not in the current list, so a reference left from a removed
// member does not block it. With two cards of one type and the first already out, the second is
// chosen.
bool PlayerController::TryAddCharacter(CharacterType characterType, bool isNeedSpawn) {
  const auto isWaiting = [&](const SquadCard& squadCard) {
    return squadCard.card.characterType == characterType &&
           std::ranges::find(playerFollowers, squadCard.member) == playerFollowers.end();
  };
  const auto squadCard = std::ranges::find_if(equippedCards, isWaiting);
  if (squadCard == equippedCards.end() || playerFollowers.size() >= crowdInfos.size()) return false;
  if (isNeedSpawn) {
    SpawnAtPlace(*squadCard);
    UpdateAliveCharacters();
  }
  return true;
}

// Gives no card level or skills. Initialize and GetFromVehicle add them for the whole squad
// afterwards through InitializeUnitsByCardsInfos.
void PlayerController::SpawnAtPlace(SquadCard& squadCard) {
  const Vec3 offset = OffsetOf(squadCard.card);
  squadCard.member = SpawnMember(*FindTemplate(squadCard.card.characterType),
                                 mainPointToFollow->Position() + offset, offset);
}

FollowerPlayer& PlayerController::SpawnMember(const FollowerPlayer& source, Vec3 position, Vec3 offset) {
  FollowerPlayer& member = Instantiate(source, {position, NO_ROTATION, playerSpawnTransform.Get()});
  // The member joins the list and the cached living are dropped before the event, so listeners
  // already find it in the squad.
  playerFollowers.emplace_back(member);
  aliveFriendlyCharacters.clear();
  member.Initialize(offset, mainPointToFollow->Object());
  OnMemberJoined.Raise(member);
  return member;
}

void PlayerController::DestroyMembers() {
  // Empties the list before destroying anyone, so whatever reacts to a destruction does not find
  // members that are on their way out. The cards keep their old references.
  for (const auto& member : std::exchange(playerFollowers, {})) {
    if (member) member->Object().Destroy();
  }
  aliveFriendlyCharacters.clear();
}

void PlayerController::InitializeUnitByCardInfo(FollowerPlayer& member, const CardSavedInfo& card) {
  ApplyRaritySkills(member, card);
  ApplyCardLevel(member, card);
}

void PlayerController::InitializeUnitsByCardsInfos() {
  for (const auto& [card, member] : equippedCards) {
    if (member) InitializeUnitByCardInfo(*member, card);
  }
}

PlayerController::Members PlayerController::GetCharactersByWeather(WeatherType weatherType) const {
  const Members* templates = charactersInfo->GetCharactersByWeather(weatherType);
  return templates ? *templates : Members();
}

FollowerPlayer* PlayerController::FindTemplate(CharacterType characterType) const {
  for (const auto& source : Characters()) {
    // The list walked here is a temporary copy, but the pointer returned leads to the template
    // itself and outlives it.
    if (source->CharacterType() == characterType) return source.Get();
  }
  return nullptr;
}

Vec3 PlayerController::OffsetOf(const CardSavedInfo& card) const {
  // Taken from the squad screen's layout and not from the current one, so a member's spot does not
  // shift as others die.
  return cardsMechanicCrowdInfo.spawnTransforms[card.fieldPlaceIndex]->LocalPosition();
}

std::vector<CharacterType> PlayerController::SpawnedSoldierTypes() const {
  return CharactersInfo::GetCharacterTypes();
}

// ---- Counting the living

const std::vector<Ref<BaseUnit>>& PlayerController::AliveFriendlyCharacters() {
  // An empty list means not worked out yet. When nobody lives, each call therefore searches again.
  if (aliveFriendlyCharacters.empty()) {
    std::ranges::copy_if(playerFollowers, std::back_inserter(aliveFriendlyCharacters), IsLiving);
  }
  return aliveFriendlyCharacters;
}

void PlayerController::UpdateAliveCharacters() {
  // The cached list may still hold someone who died this frame, so it has to go before the count.
  aliveFriendlyCharacters.clear();
  SetAliveCharacters(static_cast<int>(AliveFriendlyCharacters().size()));
}

void PlayerController::SetAliveCharacters(int count) {
  aliveCharactersCount = count;
  ChangeCurrentCrowdInfo(count);
  underCrowdArrow->ChangeOffset(count);
}

void PlayerController::ChangeCurrentCrowdInfo(int playersCount) {
  // A count of zero keeps the last layout and cameras, so the view does not change when the last
  // member dies.
  if (playersCount <= 0 || playersCount > std::ssize(crowdInfos)) return;
  // Points into crowdInfos, so that vector must not grow or shrink while the squad is in use.
  currentCrowdInfo = &crowdInfos[playersCount - 1];
  cameraController->SetMainVirtualCamera(FindCamera(playersCount, &CrowdInfo::overridenMainVirtualCamera));
  cameraController->SetBossVirtualCamera(FindCamera(playersCount, &CrowdInfo::overridenBossVirtualCamera),
                                         true);
}

VirtualCamera& PlayerController::FindCamera(int playersCount, Ref<VirtualCamera> CrowdInfo::*role) const {
  // Asked for 4 when only the layouts for 1 and 2 have the camera, it goes from index 3 through 2
  // to 1 and returns the camera for two. The role selects the main or the boss camera, so one
  // search serves both.
  int index = Clamp(playersCount, 1, static_cast<int>(crowdInfos.size())) - 1;
  while (index > 0 && !(crowdInfos[index].*role)) index--;
  return *(crowdInfos[index].*role);
}

void PlayerController::KillPlayer(FollowerPlayer& player) {
  // At zero the end of the squad has already been announced, so a further call must not raise
  // OnAllDied again.
  if (aliveCharactersCount <= 0) return;
  // Recounts instead of subtracting one, so the dying member must already report that it is not
  // alive.
  UpdateAliveCharacters();
  // Those who are still in the helicopter live too.
  if (landing.IsPlaying()) {
    // With five cards, three members out and one of them dead, two are counted on the field and
    // two are still to come, which makes four.
    SetAliveCharacters(aliveCharactersCount +
                       static_cast<int>(equippedCards.size() - playerFollowers.size()));
  }
  OnPlayerKilled.Raise(player);
  if (aliveCharactersCount > 0) return;
  mainPointToFollow->SetCanMove(false);
  // Stops members from coming back by themselves after the defeat. RespawnAllPlayers lifts this
  // again.
  SetFriendlyRespawnEnabled(false);
  cameraController->DisableCurrentShake();
  OnAllDied.Raise();
}

void PlayerController::RespawnAllPlayers(Vec3 startPoint) {
  mainPointToFollow->SetCanMove(true);
  // The leader moves first, because the members' spots are measured from it.
  PlaceLeader(startPoint);
  SetFriendlyRespawnEnabled(true);
  for (const auto& member : playerFollowers) member->ForceRespawn();
  // ForceRespawn adds to the running count, so a member that was still alive could be counted
  // twice. The recount settles the number.
  UpdateAliveCharacters();
  RushModeController::Instance().StartRushMode(playerFollowers, respawnRushModeDuration);
}

void PlayerController::SetFriendlyRespawnEnabled(bool isOn) {
  for (const auto& member : playerFollowers) member->SetCanRespawn(isOn);
}

float PlayerController::MainPointSpeed() const { return mainPointToFollow->Speed(); }

void PlayerController::SetMainPointSpeed(float speed) { mainPointToFollow->SetSpeed(speed); }

// ---- Vehicles

void PlayerController::GetIntoVehicle(FollowerPlayer& vehicle) {
  // Read before the members are dismissed, and includes the dead.
  const int membersOnFoot = static_cast<int>(playerFollowers.size());
  DismissFootSoldiers();
  playerFollowers = {vehicle};
  vehicle.Initialize(ZERO, mainPointToFollow->Object());
  OnMemberJoined.Raise(vehicle);
  isInVehicle = true;
  UpdateAliveCharacters();
  // The recount above has just chosen the camera for one member, so this must follow it. If four
  // got in, the main camera goes back to the one for four, while the boss camera stays with the
  // layout for one.
  cameraController->SetMainVirtualCamera(FindCamera(membersOnFoot, &CrowdInfo::overridenMainVirtualCamera));
  OnVehicleEntry.Raise(true);
}

void PlayerController::DismissFootSoldiers() {
  // A rush that ran out later would take its share of speed from the vehicle.
  if (RushModeController::IsInstanceExist()) RushModeController::Instance().StopRushMode();
  // Undoes the trigger state that ApplyJetpack gives the leader, since the members who wore the
  // jetpacks are about to go.
  mainPointToFollow->SetIsTrigger(false);
  DestroyMembers();
}

void PlayerController::GetFromVehicle() {
  // Only forgets the vehicle. DestroyMembers would destroy it, and it is not the squad's to
  // destroy.
  playerFollowers.clear();
  isInVehicle = false;
  mainPointToFollow->SetColliderRadiusToNormal();
  // Spawns every card in the list, so members who had died before the ride return as well.
  for (SquadCard& squadCard : equippedCards) SpawnAtPlace(squadCard);
  UpdateAliveCharacters();
  InitializeUnitsByCardsInfos();
  RushModeController::Instance().StartRushMode(playerFollowers, DEFAULT_RUSH_DURATION);
}

void PlayerController::ChangeCharactersToVehicle(int index) {
  // The vehicle that the squad is in belongs to the level, and cannot be destroyed.
  if (isInVehicle || index < 0 || index >= std::ssize(vehicles) || !vehicles[index]) return;
  DismissFootSoldiers();
  // Uses the first point of the layout for one, as the vehicle will be the only member.
  const Vec3 offset = crowdInfos.front().spawnTransforms.front()->LocalPosition();
  SpawnMember(*vehicles[index], mainPointToFollow->Position() + offset, offset);
  UpdateAliveCharacters();
}

std::vector<std::string> PlayerController::VehicleUnitNames() const {
  std::vector<std::string> names;
  // An unset entry still takes a position, so that each index here matches the one
  // ChangeCharactersToVehicle expects.
  for (const auto& vehicle : vehicles) names.push_back(vehicle ? vehicle->Object().Name() : "");
  return names;
}

// ---- Special moments

void PlayerController::Win() {
  Members dancers;
  std::ranges::copy_if(playerFollowers, std::back_inserter(dancers), IsLiving);
  if (!dancers.empty()) {
    // Comes before the turn below, because the dancers turn towards this camera and it is moved
    // here.
    EnableWinCamera(*dancers.front());
    PlayWinDance(dancers);
    for (const auto& dancer : dancers)
      dancer->RotateTo(winVirtualCamera->Object(), rotateToWinCameraAnimationInfo);
    occlusionField->SetCanChangeSize(false);
  }
  cameraController->PlayConfetti();
}

void PlayerController::EnableWinCamera(const BaseUnit& frontDancer) {
  SceneObject& camera = winVirtualCamera->Object();
  const Vec3 offset = camera.Position() - Position();
  // Turns the camera around the squad until it stands where the front dancer is facing, keeping
  // its distance and height. If it is 5 north and 3 up and the dancer faces east, it ends 5 east
  // and 3 up.
  const Quat swing = AngleAxis(SignedAngle(Flat(offset), Flat(frontDancer.Object().Forward()), UP), UP);
  camera.SetPosition(Position() + swing * offset);
  camera.SetRotation(swing * camera.Rotation());
  // The offset the camera follows with has to match its new place, or following would draw it back
  // to the old side.
  winVirtualCamera->followOffset = swing * offset;
  cameraController->SetMainVirtualCamera(*winVirtualCamera);
}

void PlayerController::PlayWinDance(const Members& dancers) {
  // Builds a callback that runs one step on each dancer. It holds its own copy of the list and
  // checks each entry, because the loop goes on and a dancer may be gone by a later round.
  const auto tell = [dancers](void (BaseCharacter::*step)()) {
    return [dancers, step] {
      for (const auto& dancer : dancers) {
        if (dancer) (*dancer.*step)();
      }
    };
  };
  const LevelManager* level = LevelManager::Current();
  // Ends an earlier loop, so that a second win does not leave two sequences giving orders to the
  // dancers.
  dance.Kill();
  dance = Sequence(this)
              .AppendCallback(this, tell(&BaseCharacter::PlayWinDance))
              .AppendInterval(level ? level->WinDanceDuration() : DANCE_SECONDS_WITHOUT_LEVEL)
              .AppendCallback(this, tell(&BaseCharacter::StopWinDance))
              .AppendInterval(level ? level->WinDanceBreakDuration() : DANCE_SECONDS_WITHOUT_LEVEL)
              .SetLoops(Tween::FOREVER)
              .OnRealTime();
}

void PlayerController::ApplyJetpack(float duration) {
  ApplyJetpack();
  After(duration, this, &PlayerController::RemoveJetpack);
}

void PlayerController::ApplyJetpack() {
  for (const auto& member : playerFollowers) {
    // Members without the component stay on the ground, but the leader becomes a trigger in any
    // case.
    if (auto* jetpack = member->GetUnitComponent<JetpackComponent>()) {
      jetpack->ApplyJetpack(*jetpackPrefab, jetpackYOffset, jetpackMoveUpAnimationInfo, false);
    }
  }
  mainPointToFollow->SetIsTrigger(true);
}

void PlayerController::RemoveJetpack() {
  for (const auto& member : playerFollowers) {
    if (auto* jetpack = member->GetUnitComponent<JetpackComponent>()) {
      jetpack->RemoveJetpack(jetpackMoveUpAnimationInfo, false);
    }
  }
  mainPointToFollow->SetIsTrigger(false);
}

// ---- Maintenance

void PlayerController::SetFightEnabled(bool isOn) {
  // Reaches only the present members. One made later starts with its own default, which is on.
  for (const auto& member : playerFollowers) member->SetFightEnabled(isOn);
}

void PlayerController::PlayUpgradeEffect(CharacterType characterType) {
  for (const auto& member : playerFollowers) {
    if (member->CharacterType() == characterType) member->PlayUpgradeEffect();
  }
}

void PlayerController::LeaveSoloCharacter() {
  if (playerFollowers.empty()) return;
  const Ref<FollowerPlayer> solo = playerFollowers.front();
  // Takes the first member off the list so that DestroyMembers spares it, and then puts it back
  // alone.
  playerFollowers.erase(playerFollowers.begin());
  DestroyMembers();
  playerFollowers = {solo};
  solo->SetFollowOffset(crowdInfos.front().spawnTransforms.front()->LocalPosition());
  UpdateAliveCharacters();
}

void PlayerController::TeleportCharacters(Vec3 position) {
  // The leader goes first, since each member teleports to a spot measured from it. The dead stay
  // where they are.
  PlaceLeader(position);
  for (const auto& member : playerFollowers) {
    if (member->IsAlive()) member->TeleportateToTargetPosition();
  }
}

void PlayerController::EnableCharacters(bool isEnabled) {
  // The leader and the spawned members are created under this object, so one switch covers them
  // all.
  playerSpawnTransform->SetActive(isEnabled);
  if (!isEnabled) return;
  for (const auto& member : playerFollowers) member->SetWeather();
}

void PlayerController::DestroyAndSpawnAllCharacters() {
  const Members oldMembers = playerFollowers;
  DestroyMembers();
  // The dead come back too, so the current layout may be too small.
  ChangeCurrentCrowdInfo(static_cast<int>(oldMembers.size()));
  for (std::size_t i = 0; i < oldMembers.size(); i++) {
    const FollowerPlayer* source = FindTemplate(oldMembers[i]->CharacterType());
    if (!source) continue;
    // Validate ensures that this layout has a point for each index. A member without a template
    // leaves its point empty: if the second of three has none, points 0 and 2 are used.
    const Vec3 offset = currentCrowdInfo->spawnTransforms[i]->LocalPosition();
    SpawnMember(*source, mainPointToFollow->Position() + offset, offset);
  }
  UpdateAliveCharacters();
}

void PlayerController::ClearUpgrades() {
  CharactersInfo::ClearCharactersInfoInCrowd();
  SavedPlayerParametersManager::Clear();
}

}  // namespace game
