#pragma once

#include <vector>

#include "combat/components/CharacterSkillsComponent.h"
#include "combat/units/BaseUnit.h"
#include "foundation/animation/AnimationInfo.h"

namespace engine {
class Image;
}

namespace game {

class BaseAnimation;
class BasePlayer;
class IBreakableUnit;

/// One soldier's slot in a barrack.
struct SoldierInfo {
  const Ref<BasePlayer>& PlayerPrefab() const { return overridenPlayer ? overridenPlayer : player; }
  SceneObject& PlacePoint() const { return overridenPoint ? *overridenPoint : *soldierPoint; }
  void TryOverridePlayerPrefab(BasePlayer& replaced, BasePlayer& newPrefab);
  void Validate(Validator& validator) const;

  /// Where he stands and which way he faces.
  Ref<SceneObject> soldierPoint;
  Ref<BasePlayer> player;
  Ref<SceneObject> overridenPoint;
  Ref<BasePlayer> overridenPlayer;

  STEELHOLD_RECORD(SoldierInfo, soldierPoint, player)
};

/// Fills up over a barrack while its next group gets ready.
class SoldierBarrackReloadingBar : public Component {
 public:
  void Show(float reloadingTime);
  void Hide();

 protected:
  void Validate(Validator& validator) const override;

 private:
  Ref<BaseAnimation> showHideAnimation;
  Ref<Image> reloadingImage;

  Tween fillTween;

  STEELHOLD_FIELDS(SoldierBarrackReloadingBar, Component, showHideAnimation, reloadingImage)
};

/// The tower that fights through soldiers. After a reload it sends out a group, who walk to their points and
/// fight from there; when the last of them is dead it reloads. Their hits count as its own, and they fall
/// with it. A group is never larger than the slots.
class SoldierBarrackUnit : public BaseUnit {
 public:
  /// A squared distance.
  static constexpr float DISTANCE_FOR_COMPLETE_MOVING = 0.1f;

  void Initialize() override;
  void Kill() override;

  int BaseSoldiersCount() const { return soldiersCount; }
  int CurrentSoldiersCount() const { return currentSoldiersCount; }
  /// Once a group has been out, those that a larger count adds leave at once.
  void SetCurrentSoldiersCount(int count);
  /// The templates of the first slots.
  std::vector<Ref<BasePlayer>> GetSoldiers(int count) const;

  // These reach the soldiers that come out from now on.
  void SetDamageMultiplier(float multiplier) { damageMultiplier = multiplier; }
  void AddSkill(BaseSkillSettings& skill);
  void AddReplacedPrefabs(BasePlayer& replaced, BasePlayer& newPrefab);
  void ReplaceTransformPoints(const std::vector<Ref<SceneObject>>& newPoints);

 protected:
  void Validate(Validator& validator) const override;
  void EachFrame() override;

 private:
  struct PlayerMovingInfo {
    SpawnRef<BasePlayer> player;
    Vec3 point;
    Quat facing;
  };

  int SlotsCount() const { return static_cast<int>(soldierInfos.size()); }
  void CreatePlayers();
  /// One after another, for that many slots from the first.
  void SendOut(int firstSlot, int count);
  void CreatePlayer(const SoldierInfo& slot);
  void Soldier_OnKill();
  /// False once he has arrived or died.
  bool KeepWalking(const PlayerMovingInfo& walker) const;

  std::vector<SoldierInfo> soldierInfos;
  int soldiersCount = 0;
  /// Seconds of the reload, and between two soldiers of a group.
  float delayForSpawn = 0;
  float delayBetweenCharacterSpawn = 0;
  Ref<SoldierBarrackReloadingBar> soldierBarrackReloadingBar;
  AnimationInfo rotatePlayerAnimationInfo;
  Ref<IBreakableUnit> breakableUnitComponent;
  /// Seconds for which its wreck lies.
  float deadBodyHideTime = 0;

  std::vector<PlayerMovingInfo> playerMovingInfos;
  std::vector<Ref<BaseSkillSettings>> skillsSettings;
  Tween reload;
  /// The soldiers that are alive or about to come out.
  int lostPlayers = 0;
  int currentSoldiersCount = 0;
  float damageMultiplier = 1;
  bool isFirstSpawned = false;

  STEELHOLD_FIELDS(SoldierBarrackUnit, BaseUnit, soldierInfos, soldiersCount, delayForSpawn,
                   delayBetweenCharacterSpawn, soldierBarrackReloadingBar, rotatePlayerAnimationInfo,
                   breakableUnitComponent, deadBodyHideTime)
};

/// Hands a barrack's skills on to its soldiers.
class SoldierBarrackSkillsComponent : public CharacterSkillsComponent {
 public:
  void ApplySkill(BaseSkillSettings& baseSkillSettings) override;

 protected:
  void Validate(Validator& validator) const override;

  STEELHOLD_FIELDS(SoldierBarrackSkillsComponent, CharacterSkillsComponent)
};

}  // namespace game
