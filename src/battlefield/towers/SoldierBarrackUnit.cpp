/*
 * Runs a cycle of reload, spawn and loss. `CreatePlayers` waits out the reload while the bar
 * fills, `SendOut` schedules one soldier per slot, and `CreatePlayer` takes him from the pool,
 * equips him and queues his walk, which `EachFrame` advances until he arrives. A soldier's death
 * lowers `lostPlayers`, and at zero the cycle starts again. Skills, the damage multiplier and
 * replaced prefabs are only stored here, and take effect when a soldier comes out.
 */
#include "battlefield/towers/SoldierBarrackUnit.h"

#include "combat/interfaces/IBreakableUnit.h"
#include "combat/skills/BaseSkillSettings.h"
#include "combat/units/BasePlayer.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Ui.h"
#include "foundation/animation/BaseAnimation.h"
#include "foundation/math/Flat.h"

namespace game {

STEELHOLD_REGISTER(SoldierBarrackReloadingBar)
STEELHOLD_REGISTER(SoldierBarrackUnit)
STEELHOLD_REGISTER(SoldierBarrackSkillsComponent)

void SoldierInfo::TryOverridePlayerPrefab(BasePlayer& replaced, BasePlayer& newPrefab) {
  // Compared with the slot's own `player`, not with an earlier override, so a second replacement
  // of the same prefab takes the place of the first.
  if (player.Get() == &replaced) overridenPlayer = newPrefab;
}

void SoldierInfo::Validate(Validator& validator) const {
  validator.Require(soldierPoint && player, "a slot needs a point and a soldier");
}

// ---- The bar

void SoldierBarrackReloadingBar::Validate(Validator& validator) const {
  validator.Require(showHideAnimation && reloadingImage, "the bar needs an animation and an image to fill");
}

void SoldierBarrackReloadingBar::Show(float reloadingTime) {
  Object().SetActive(true);
  showHideAnimation->Show();
  reloadingImage->SetFillAmount(0);
  // A bar that is shown again drops its old run first, or two tweens would write the same fill
  // amount.
  fillTween.Kill();
  fillTween = TweenBetween(this, 0.0f, 1.0f, reloadingTime,
                           [this](float share) { reloadingImage->SetFillAmount(share); })
                  .SetEase(Ease::Linear)
                  .OnComplete(this, &SoldierBarrackReloadingBar::Hide);
}

void SoldierBarrackReloadingBar::Hide() {
  fillTween.Kill();
  showHideAnimation->HideAndDeactivate(Object());
}

// ---- The barrack

void SoldierBarrackUnit::Validate(Validator& validator) const {
  BaseUnit::Validate(validator);
  validator.Require(collider && soldierBarrackReloadingBar, "a barrack needs a collider and a reloading bar");
  validator.Require(soldiersCount > 0 && soldiersCount <= SlotsCount(),
                    "a barrack needs soldiers, and a slot for each");
}

void SoldierBarrackUnit::Initialize() {
  BaseUnit::Initialize();
  currentSoldiersCount = soldiersCount;
  playerMovingInfos.clear();
  CreatePlayers();
}

void SoldierBarrackUnit::Kill() {
  BaseUnit::Kill();
  collider->SetEnabled(false);
  soldierBarrackReloadingBar->Hide();
  // `CreatePlayer` spawns them as children of the barrack, which is how they are found here.
  for (const auto& soldier : GetComponentsInChildren<BasePlayer>()) soldier->KillInstant();
  if (!breakableUnitComponent) return;
  breakableUnitComponent->Break(upgradeLevelNumber, -Object().Forward());
  After(deadBodyHideTime, this, [this] { breakableUnitComponent->Hide(); });
}

void SoldierBarrackUnit::SetCurrentSoldiersCount(int count) {
  // With 5 slots, 9 becomes 5 and 0 becomes 1. `Validate` asks for at least one slot, which keeps
  // the range from being empty.
  count = Clamp(count, 1, SlotsCount());
  // Needs the old count, so it comes before the assignment. A smaller count gives a negative
  // number, for which `SendOut` does nothing: nobody is called back.
  if (isFirstSpawned) SendOut(lostPlayers, count - currentSoldiersCount);
  currentSoldiersCount = count;
}

std::vector<Ref<BasePlayer>> SoldierBarrackUnit::GetSoldiers(int count) const {
  std::vector<Ref<BasePlayer>> soldiers;
  for (int i = 0; i < std::min(count, SlotsCount()); i++) soldiers.push_back(soldierInfos[i].PlayerPrefab());
  return soldiers;
}

void SoldierBarrackUnit::AddSkill(BaseSkillSettings& skill) { skillsSettings.emplace_back(skill); }

void SoldierBarrackUnit::AddReplacedPrefabs(BasePlayer& replaced, BasePlayer& newPrefab) {
  for (SoldierInfo& slot : soldierInfos) slot.TryOverridePlayerPrefab(replaced, newPrefab);
}

void SoldierBarrackUnit::ReplaceTransformPoints(const std::vector<Ref<SceneObject>>& newPoints) {
  // Surplus points are ignored, and slots past the end of the list keep the point they had.
  // Soldiers already walking hold a copy of their old point.
  for (std::size_t i = 0; i < std::min(newPoints.size(), soldierInfos.size()); i++)
    soldierInfos[i].overridenPoint = newPoints[i];
}

// ---- Its soldiers

void SoldierBarrackUnit::CreatePlayers() {
  if (reload || !isAlive) return;
  soldierBarrackReloadingBar->Show(delayForSpawn);
  reload = After(delayForSpawn, this, [this] {
    // Reads the count when the reload ends, so a change made meanwhile still counts.
    SendOut(0, currentSoldiersCount);
    isFirstSpawned = true;
  });
}

void SoldierBarrackUnit::SendOut(int firstSlot, int count) {
  for (int i = 0; i < count && firstSlot + i < SlotsCount(); i++) {
    // Counted when scheduled, not when he appears. With three soldiers half a second apart, a
    // death after 0.3 seconds takes the count from 3 to 2, where counting on arrival would reach 0
    // and start a reload too soon.
    lostPlayers++;
    After(delayBetweenCharacterSpawn * static_cast<float>(i), this, [this, slot = firstSlot + i] {
      if (isAlive) CreatePlayer(soldierInfos[slot]);
    });
  }
}

void SoldierBarrackUnit::CreatePlayer(const SoldierInfo& slot) {
  BasePlayer& soldier = Pool::Take(*slot.PlayerPrefab(), {Position(), Object().Rotation(), &Object()});
  auto* skills = soldier.GetUnitComponent<CharacterSkillsComponent>();
  // He may have served another barrack before.
  if (skills) skills->ClearSkills();
  soldier.Initialize();
  soldier.Respawn(true);
  soldier.Collider()->SetIgnored(*collider);
  soldier.SetDamage(soldier.Damage() * damageMultiplier);
  if (skills) skills->ApplySkills(skillsSettings);

  soldier.OnKill.Subscribe(this, &SoldierBarrackUnit::Soldier_OnKill);
  soldier.OnCausedDamage.Subscribe(this, &SoldierBarrackUnit::CausedDamage);
  playerMovingInfos.push_back({soldier, slot.PlacePoint().Position(), slot.PlacePoint().Rotation()});
}

void SoldierBarrackUnit::Soldier_OnKill() {
  if (--lostPlayers == 0) CreatePlayers();
}

void SoldierBarrackUnit::EachFrame() {
  BaseUnit::EachFrame();
  std::erase_if(playerMovingInfos, [this](const PlayerMovingInfo& walker) { return !KeepWalking(walker); });
}

bool SoldierBarrackUnit::KeepWalking(const PlayerMovingInfo& walker) const {
  if (!walker.player || !walker.player->IsAlive()) return false;
  BasePlayer& soldier = *walker.player;
  // The limit of 0.1 is a square, so he has arrived within about 0.32 units of his point.
  if (SqrLength(Flat(soldier.Position() - walker.point)) > DISTANCE_FOR_COMPLETE_MOVING) {
    soldier.MoveFollower(walker.point, true);
    return true;
  }
  soldier.StopMoveAnimation();
  rotatePlayerAnimationInfo.Setup(
      RotateTo(soldier.Object(), walker.facing, rotatePlayerAnimationInfo.duration), soldier.Object());
  return false;
}

// ---- Its skills

void SoldierBarrackSkillsComponent::Validate(Validator& validator) const {
  validator.Require(GetComponent<SoldierBarrackUnit>(), "it belongs on a barrack");
}

void SoldierBarrackSkillsComponent::ApplySkill(BaseSkillSettings& baseSkillSettings) {
  // The result is used unchecked, which relies on `Validate` having found a barrack beside this
  // component.
  GetComponent<SoldierBarrackUnit>()->AddSkill(baseSkillSettings);
}

}  // namespace game
