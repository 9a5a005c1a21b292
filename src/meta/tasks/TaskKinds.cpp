#include "meta/tasks/TaskKinds.h"

#include "battlefield/chests/LevelChestController.h"
#include "battlefield/places/UpgradedTowerController.h"
#include "combat/squad/FollowerPlayer.h"
#include "combat/squad/PlayerController.h"
#include "level/enemies/EnemyVehicle.h"
#include "level/run/LevelManager.h"
#include "level/run/SaveBaseLevel.h"
#include "level/waves/WaveController.h"
#include "menu/cards/UnitCard.h"
#include "menu/main/MainMenuManager.h"
#include "menu/shop/ShopMenuController.h"
#include "menu/squad/SquadMenuController.h"
#include "menu/towers/TowersMenuController.h"
#include "shell/currency/CurrencyManager.h"

namespace game {
namespace {

// ---- Anywhere

/// Counts once in a run of the game, for the first group that has such a task open.
class GameEntryTaskState final : public TaskState<TaskSharedInfo> {
  using TaskState::TaskState;

  void Initialize(const TaskSharedInfo&) override {
    if (!std::exchange(*isSessionInitialized, true)) CountOne();
  }

  static inline Global<bool> isSessionInitialized;
};

/// Sums the gains, or with a negative target what is spent. A change the other way takes nothing back.
class GainCurrencyTaskState final : public TaskState<TaskSharedInfo> {
  using TaskState::TaskState;

  std::string SubjectName() const override { return NameOf(info.currencyType); }

  void Initialize(const TaskSharedInfo&) override {
    lastAmount = CurrencyManager::GetCurrency(info.currencyType);
    CurrencyManager::OnCurrencyPrefsValueChanged.Subscribe(this, [this](CurrencyType type, int amount) {
      if (type != info.currencyType) return;
      const double difference = static_cast<double>(amount) - std::exchange(lastAmount, amount);
      if ((difference < 0) == (info.count < 0)) Count(static_cast<float>(difference));
    });
  }

  int lastAmount = 0;
};

// ---- In the menu

/// Base of the kinds that count what is done in one tab. In a menu without that tab they count nothing.
template <class Tab>
class TabTaskState : public TaskState<TaskSquadSharedInfo> {
 public:
  using TaskState::TaskState;

 private:
  virtual void ListenTo(Tab& tab) = 0;

  void Initialize(const TaskSquadSharedInfo& sharedInfo) final {
    if (Tab* tab = sharedInfo.mainMenuManager->GetMenuPartController<Tab>()) ListenTo(*tab);
  }
};

class OpenShopPackageTaskState final : public TabTaskState<ShopMenuController> {
  using TabTaskState::TabTaskState;

  void ListenTo(ShopMenuController& shop) override {
    shop.OnPackageOpened.Subscribe(this, [this](PackageType package) {
      if (Accepts(package, info.packageType)) CountOne();
    });
  }
};

class MergeCharacterTaskState final : public TabTaskState<SquadMenuController> {
  using TabTaskState::TabTaskState;

  void ListenTo(SquadMenuController& squad) override {
    squad.MergeController().OnCardsMerged.Subscribe(this, [this](const CardSavedInfo& card) {
      if (Accepts(card.characterType, info.characterType)) CountOne();
    });
  }
};

class UpgradeCharacterTaskState final : public TabTaskState<SquadMenuController> {
  using TabTaskState::TabTaskState;

  void ListenTo(SquadMenuController& squad) override {
    squad.OnCardUpgraded.Subscribe(this, [this](const UnitCard& card) {
      if (Accepts(card.CharacterType(), info.characterType)) CountOne();
    });
  }
};

class UpgradeTowerTaskState final : public TabTaskState<TowersMenuController> {
  using TabTaskState::TabTaskState;

  void ListenTo(TowersMenuController& towers) override {
    towers.OnUpgradeClicked.Subscribe(this, [this] { CountOne(); });
  }
};

// ---- In a level

/// Base of the kinds that count in a level, with the means to follow its squad and its towers as they come
/// and go. They have to start before the level is made.
class LevelTaskState : public TaskState<TaskLevelSharedInfo> {
 public:
  using TaskState::TaskState;

 protected:
  /// Calls back for each tower place of every level that is made.
  void ForEachPlace(const TaskLevelSharedInfo& sharedInfo, Callback<UpgradedTowerController&> listen) {
    LevelManager::OnLevelCreated.Subscribe(this, [manager = sharedInfo.levelManager, listen] {
      const SaveBaseLevel& level = manager->CurrentLevel();
      for (const auto& place : level.GetComponentsInChildren<UpgradedTowerController>(Search::All)) {
        listen(*place);
      }
    });
  }

  /// Counts the damage of the tower that stands there, and of each that is built later.
  void CountDamageFrom(UpgradedTowerController& place) {
    if (place.SpawnedUnit()) CountDamageOf(*place.SpawnedUnit());
    place.OnSpawned.Subscribe(this,
                              [this](UpgradedTowerController&, BaseUnit& tower) { CountDamageOf(tower); });
  }

  void CountDamageOf(BaseUnit& attacker) {
    HearHitsOf(attacker, {this, [this](BaseUnit&, float damage) { Count(damage); }});
  }

  /// Calls back for each member that joins the squad, and again when it is back from the dead.
  void ForEachMember(const Callback<BasePlayer&>& listen) {
    PlayerController::OnMemberJoined.Subscribe(listen);
    PlayerController::OnCharacterRespawned.Subscribe(listen);
  }

  void HearHitsOf(BaseUnit& attacker, Callback<BaseUnit&, float> onHit) {
    // A death drops the listeners, but a member may also drop in again without having died.
    attacker.OnCausedDamage.Unsubscribe(this);
    attacker.OnCausedDamage.Subscribe(std::move(onHit));
  }
};

/// A defeat counts too.
class LevelPlayTaskState final : public LevelTaskState {
  using LevelTaskState::LevelTaskState;

  void Initialize(const TaskLevelSharedInfo&) override {
    LevelManager::OnLevelPrepareEnd.Subscribe(this, [this] { CountOne(); });
  }
};

class LevelVictoryTaskState final : public LevelTaskState {
  using LevelTaskState::LevelTaskState;

  void Initialize(const TaskLevelSharedInfo&) override {
    LevelManager::OnLevelPrepareEnd.Subscribe(this, [this](bool isWin) {
      if (isWin) CountOne();
    });
  }
};

class OpenChestTaskState final : public LevelTaskState {
  using LevelTaskState::LevelTaskState;

  void Initialize(const TaskLevelSharedInfo&) override {
    for (Event<>* opened :
         {&SaveBaseLevel::OnStartChestOpen, &LevelChestController::OnChestLevelGoldResourcesDropped,
          &LevelChestController::OnSteelRewardedChestShown}) {
      opened->Subscribe(this, [this] { CountOne(); });
    }
  }
};

/// Counts the deaths of the waves' units of that class, whoever caused them.
template <class Victim>
class KillTaskState final : public LevelTaskState {
  using LevelTaskState::LevelTaskState;

  void Initialize(const TaskLevelSharedInfo&) override {
    WaveController::OnBaseUnitCreated.Subscribe(this, [this](BaseUnit& unit) {
      // One that went back to the pool alive is still listened to.
      unit.OnKill.Unsubscribe(this);
      if (Ref<BaseUnit>(unit).As<Victim>()) unit.OnKill.Subscribe(this, [this] { CountOne(); });
    });
  }
};

using KillEnemyTaskState = KillTaskState<BaseUnit>;
using KillVehicleTaskState = KillTaskState<EnemyVehicle>;

class KillEnemyByCharacterTaskState final : public LevelTaskState {
  using LevelTaskState::LevelTaskState;

  std::string SubjectName() const override { return NameOf(info.characterType); }

  void Initialize(const TaskLevelSharedInfo&) override {
    ForEachMember({this, &KillEnemyByCharacterTaskState::ListenTo});
  }

  void ListenTo(BasePlayer& member) {
    if (!Accepts(member.CharacterType(), info.characterType)) return;
    HearHitsOf(member, {this, [this](BaseUnit& victim, float damage) {
                          // A unit at exactly 0 lives on until the next hit, but has been counted.
                          if (victim.CurrentHealth() > 0 && damage >= victim.CurrentHealth()) CountOne();
                        }});
  }
};

class DamageEnemyTaskState final : public LevelTaskState {
  using LevelTaskState::LevelTaskState;

  bool IsRapid() const override { return true; }

  void Initialize(const TaskLevelSharedInfo& sharedInfo) override {
    ForEachMember({this, [this](BasePlayer& member) { CountDamageOf(member); }});
    ForEachPlace(sharedInfo, {this, [this](UpgradedTowerController& place) { CountDamageFrom(place); }});
  }
};

class DamageEnemyByTowerTaskState final : public LevelTaskState {
  using LevelTaskState::LevelTaskState;

  bool IsRapid() const override { return true; }
  std::string SubjectName() const override { return NameOf(info.towerType); }

  void Initialize(const TaskLevelSharedInfo& sharedInfo) override {
    ForEachPlace(sharedInfo, {this, [this](UpgradedTowerController& place) {
                                if (Accepts(place.TowerUnitType(), info.towerType)) CountDamageFrom(place);
                              }});
  }
};

/// Counts one event of the tower places.
template <auto EVENT>
class PlaceTaskState final : public LevelTaskState {
  using LevelTaskState::LevelTaskState;

  void Initialize(const TaskLevelSharedInfo& sharedInfo) override {
    ForEachPlace(sharedInfo, {this, [this](UpgradedTowerController& place) {
                                (place.*EVENT).Subscribe(this, [this] { CountOne(); });
                              }});
  }
};

using BuildUpgradedTowerTaskState = PlaceTaskState<&UpgradedTowerController::OnSpawned>;
using UpgradeFortificationTaskState = PlaceTaskState<&UpgradedTowerController::OnUpgraded>;

template <class Kind>
std::unique_ptr<ITask> Make(const TaskInfo& info) {
  return std::make_unique<Kind>(info);
}

constexpr std::pair<TaskType, std::unique_ptr<ITask> (*)(const TaskInfo&)> TASK_TYPES[] = {
    {TaskType::GameEntry, Make<GameEntryTaskState>},
    {TaskType::GainCurrency, Make<GainCurrencyTaskState>},
    {TaskType::OpenPackage, Make<OpenShopPackageTaskState>},
    {TaskType::MergeCharacter, Make<MergeCharacterTaskState>},
    {TaskType::UpgradeCharacter, Make<UpgradeCharacterTaskState>},
    {TaskType::UpgradeTower, Make<UpgradeTowerTaskState>},
    {TaskType::LevelPlay, Make<LevelPlayTaskState>},
    {TaskType::LevelVictory, Make<LevelVictoryTaskState>},
    {TaskType::ChestOpen, Make<OpenChestTaskState>},
    {TaskType::EnemyKill, Make<KillEnemyTaskState>},
    {TaskType::VehicleKill, Make<KillVehicleTaskState>},
    {TaskType::KillEnemiesByCharacter, Make<KillEnemyByCharacterTaskState>},
    {TaskType::DamageEnemy, Make<DamageEnemyTaskState>},
    {TaskType::DamageByTower, Make<DamageEnemyByTowerTaskState>},
    {TaskType::BuildUpgradedTower, Make<BuildUpgradedTowerTaskState>},
    {TaskType::UpgradeFortification, Make<UpgradeFortificationTaskState>},
};

}  // namespace

std::unique_ptr<ITask> TryCreateTask(const TaskInfo& info) {
  for (const auto& [type, make] : TASK_TYPES) {
    if (type == info.taskType) return make(info);
  }
  return nullptr;
}

}  // namespace game
