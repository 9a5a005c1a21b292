#pragma once

#include <vector>

#include "combat/squad/LevelType.h"
#include "foundation/animation/AnimationInfo.h"
#include "foundation/core/Singleton.h"
#include "shell/cards/CardSavedInfo.h"

namespace engine {
class VirtualCamera;
}

namespace game {

class BasePlayer;
class BaseUnit;
class CameraController;
class CharactersInfo;
class FollowerPlayer;
class OcclusionField;
class PointToFollow;
class UnderCrowdArrow;

/// The player's squad in one level: the leader that the joystick pushes, and a member for each equipped card.
/// The level instantiates it, calls `PreInitialize` and later `Initialize`. It lands the members, counts
/// their deaths, frames the camera by how many live, and holds the switches that stop all fighting. It
/// keeps its own object on the leader, so whatever lies under it travels with the squad. A card that has no
/// template for the weather, or no place in the layout, is left out with a warning.
class PlayerController : public Singleton<PlayerController> {
 public:
  static constexpr std::string_view OVERRIDEN_MAIN_VIRTUAL_CAMERA_NAME_FOR_CROWD = "MainVirtualCamera";
  static constexpr std::string_view OVERRIDEN_BOSS_VIRTUAL_CAMERA_NAME_FOR_CROWD = "BossVirtualCamera";

  using Members = std::vector<Ref<FollowerPlayer>>;

  /// A formation, and the cameras for a squad of its size. Content names only the parent: its children are
  /// the points, except for those with the two camera names.
  struct CrowdInfo {
    static DataNode ExpandData(const DataNode& data);

    Ref<SceneObject> parentTransform;
    /// Their local positions are offsets from the leader.
    std::vector<Ref<SceneObject>> spawnTransforms;
    Ref<VirtualCamera> overridenMainVirtualCamera;
    Ref<VirtualCamera> overridenBossVirtualCamera;

    STEELHOLD_RECORD(CrowdInfo, parentTransform, spawnTransforms, overridenMainVirtualCamera,
                     overridenBossVirtualCamera)
  };

  static inline GlobalEvent<> OnCharactersLanded;
  /// For each member that is made, and for a vehicle that takes the squad's place.
  static inline GlobalEvent<BasePlayer&> OnMemberJoined;
  static inline GlobalEvent<BasePlayer&> OnCharacterRespawned;
  /// After `OnPlayerKilled` for the last one. Nobody comes back until `RespawnAllPlayers`.
  Event<> OnAllDied;
  Event<BasePlayer&> OnPlayerKilled;
  /// Always with true, when the squad gets into a vehicle.
  Event<bool> OnVehicleEntry;

  // ---- Building the squad

  /// Puts the leader at the start, unable to move, and has the camera follow it.
  void PreInitialize(CameraController& camera, WeatherType weatherType, SceneObject& spawnParent,
                     Vec3 startPoint);
  /// Makes the members: one by one at the helicopter, with the skills of their rarity, or else at once on
  /// their places. The callback runs when the last has left the helicopter.
  void Initialize(Vec3 startPoint, Vec3 helicopterLandPosition, bool shouldLandFromHelicopter,
                  Callback<> onStartHelicopterMove = {});
  /// Adds a member for the first equipped card of that type that has none yet. Without `isNeedSpawn` it only
  /// says whether it could.
  bool TryAddCharacter(CharacterType characterType, bool isNeedSpawn);
  /// Gives every member, all of them new, the parameters of its card's level and the skills of its rarity.
  void InitializeUnitsByCardsInfos();

  // ---- Death and respawn

  /// The members call these three themselves.
  void KillPlayer(FollowerPlayer& player);
  void RespawnPlayer(BasePlayer& player) { OnCharacterRespawned.Raise(player); }
  void AddAliveCharacter() { SetAliveCharacters(aliveCharactersCount + 1); }
  void RespawnAllPlayers(Vec3 startPoint);
  void SetFriendlyRespawnEnabled(bool isOn);
  void UpdateAliveCharacters();
  /// As of the last count. A member that comes back on its own timer is not counted until the next.
  int AliveCharacters() const { return aliveCharactersCount; }
  /// Also frames the camera for that many.
  void SetAliveCharacters(int count);

  // ---- Switches for every unit, friend or foe; the second is for friendly characters only

  bool CanReceiveDamage() const { return canReceiveDamage; }
  void SetCanReceiveDamage(bool isOn) { canReceiveDamage = isOn; }
  bool CanPlayerReceiveDamage() const { return canPlayerReceiveDamage; }
  void SetCanPlayerReceiveDamage(bool isOn) { canPlayerReceiveDamage = isOn; }
  bool CanShot() const { return canShot; }
  void SetCanShot(bool isOn) { canShot = isOn; }

  // ---- The squad as it stands

  const Members& AllCharacters() const { return playerFollowers; }
  /// Worked out at most once a frame, and anew after a death: copy it before a loop that may kill.
  const std::vector<Ref<BaseUnit>>& AliveFriendlyCharacters();
  PointToFollow& MainPointToFollow() const { return *mainPointToFollow; }
  Vec3 Position() const { return Object().Position(); }
  float MainPointSpeed() const;
  void SetMainPointSpeed(float speed);
  bool IsInVehicle() const { return isInVehicle; }
  game::LevelType LevelType() const { return levelType; }
  const std::vector<CrowdInfo>& CrowdInfos() const { return crowdInfos; }
  std::vector<CharacterType> SpawnedSoldierTypes() const;
  /// The templates for the level's weather.
  Members Characters() const { return GetCharactersByWeather(currentWeatherType); }
  Members GetCharactersByWeather(WeatherType weatherType) const;

  // ---- Vehicles

  /// The vehicle becomes the only member. The camera stays that of the squad which got in.
  void GetIntoVehicle(FollowerPlayer& vehicle);
  /// Makes the members anew, with their card levels but no skills, and gives them a rush. The vehicle is
  /// left to its owner.
  void GetFromVehicle();
  /// For developers: an entry of `VehicleUnitNames` replaces the members for good. Any other index is
  /// ignored.
  void ChangeCharactersToVehicle(int index);
  std::vector<std::string> VehicleUnitNames() const;

  // ---- Special moments

  /// The living turn to a close camera and dance until the level goes; confetti falls in any case.
  void Win();
  void ApplyJetpack(float duration);
  void ApplyJetpack();
  void RemoveJetpack();

  // ---- Maintenance

  void SetFightEnabled(bool isOn);
  virtual void PlayUpgradeEffect(CharacterType characterType);
  void LeaveSoloCharacter();
  void DestroyMembers();
  void TeleportCharacters(Vec3 position);
  void EnableCharacters(bool isEnabled);
  /// Replaces the members by fresh ones, without card levels or skills, in the current formation.
  void DestroyAndSpawnAllCharacters();
  void ClearUpgrades();
  static void ResetLandedEventForDebug() { OnCharactersLanded.Clear(); }

 protected:
  void WhenLoaded() override;
  void Validate(Validator& validator) const override;
  void EachFrame() override;

 private:
  /// An equipped card that can take the field, and the member that was last made from it.
  struct SquadCard {
    CardSavedInfo card;
    Ref<FollowerPlayer> member;
  };

  void PlaceLeader(Vec3 startPoint);
  void ReadEquippedCards();
  void LandCharacters(Vec3 helicopterLandPosition, Callback<> callback);
  void FinishLanding();
  void SpawnAtPlace(SquadCard& squadCard);
  FollowerPlayer& SpawnMember(const FollowerPlayer& source, Vec3 position, Vec3 offset);
  void DismissFootSoldiers();
  static void InitializeUnitByCardInfo(FollowerPlayer& member, const CardSavedInfo& card);
  FollowerPlayer* FindTemplate(CharacterType characterType) const;
  Vec3 OffsetOf(const CardSavedInfo& card) const;

  void ChangeCurrentCrowdInfo(int playersCount);
  /// Of the layout for that many, or of the nearest smaller one that has such a camera.
  VirtualCamera& FindCamera(int playersCount, Ref<VirtualCamera> CrowdInfo::*role) const;
  void EnableWinCamera(const BaseUnit& frontDancer);
  void PlayWinDance(const Members& dancers);

  /// Seconds of rush mode after the whole squad respawns.
  float respawnRushModeDuration = 0;
  Ref<OcclusionField> occlusionField;
  /// The first serves one living member, the next two, and so on.
  std::vector<CrowdInfo> crowdInfos;
  /// Its points are the places of the squad screen. Every member's offset comes from here.
  CrowdInfo cardsMechanicCrowdInfo;
  game::LevelType levelType = game::LevelType::None;
  Ref<CharactersInfo> charactersInfo;
  /// The leader's template.
  Ref<PointToFollow> singlePlayer;
  bool canReceiveDamage = true;
  float unitSpawnDelay = 0;
  float playersSpeed = 0;
  Ref<VirtualCamera> winVirtualCamera;
  Ref<UnderCrowdArrow> underCrowdArrow;
  AnimationInfo rotateToWinCameraAnimationInfo;
  float jetpackYOffset = 0;
  Ref<SceneObject> jetpackPrefab;
  AnimationInfo jetpackMoveUpAnimationInfo;
  /// Templates.
  Members vehicles;

  Ref<SceneObject> playerSpawnTransform;
  Ref<CameraController> cameraController;
  Ref<PointToFollow> mainPointToFollow;
  const CrowdInfo* currentCrowdInfo = nullptr;
  WeatherType currentWeatherType = WeatherType::Default;
  std::vector<SquadCard> equippedCards;
  Members playerFollowers;
  std::vector<Ref<BaseUnit>> aliveFriendlyCharacters;
  int aliveCharactersCount = 0;
  bool isInVehicle = false;
  bool canPlayerReceiveDamage = true;
  bool canShot = true;
  Tween landing, dance;

  STEELHOLD_FIELDS(PlayerController, Singleton, respawnRushModeDuration, occlusionField, crowdInfos,
                   cardsMechanicCrowdInfo, levelType, charactersInfo, singlePlayer, canReceiveDamage,
                   unitSpawnDelay, playersSpeed, winVirtualCamera, underCrowdArrow,
                   rotateToWinCameraAnimationInfo, jetpackYOffset, jetpackPrefab, jetpackMoveUpAnimationInfo,
                   vehicles)
};

}  // namespace game
