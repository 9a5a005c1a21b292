/*
 * Plays a level by itself through touches alone, steering the squad with a thumb and tapping
 * buttons. `Play` loops until its test holds or time is up, and hands each round to the dialog,
 * the preparation or the wave. Those decide on a goal, and `StepTowards` turns it into one push of
 * the thumb on a map that is renewed every few seconds. `Pause` is the heartbeat: the loops that
 * walk or fight go through it, so they end with the deadline. Helpers that reach into the level
 * rely on `CanAct` having held just before.
 */
#include "playtest/bot/Bot.h"

#include "battlefield/chests/ResourcesBuilding.h"
#include "battlefield/pickups/Resource.h"
#include "battlefield/pickups/ResourceMagnet.h"
#include "battlefield/pickups/ResourcesStorage.h"
#include "battlefield/places/UpgradedTowerController.h"
#include "combat/squad/PlayerController.h"
#include "combat/squad/PointToFollow.h"
#include "engine/physics/Physics.h"
#include "engine/ui/EventSystem.h"
#include "foundation/math/Flat.h"
#include "level/run/InGameBase.h"
#include "level/run/LevelManager.h"
#include "level/run/SaveBaseLevel.h"
#include "level/waves/WaveController.h"
#include "playtest/driver/Driver.h"
#include "playtest/driver/Touches.h"
#include "services/dialog/ServiceDialog.h"
#include "shell/currency/CurrencyManager.h"

namespace playtest {
namespace {

using namespace game;  // NOLINT(google-build-using-namespace)

constexpr std::string_view START_BUTTON = "StartWave";

// Seconds.
constexpr float REACTION_TIME = 0.1f;
constexpr float MAP_LIFETIME = 3;
constexpr float LONGEST_WALK = 20;
// Payment counts as finished when the steel has not dropped for this long.
constexpr float PAYMENT_SILENCE = 0.6f;
/// After this long in one wave, it goes looking for those who do not come.
constexpr float PATIENCE = 60;

// Metres.
constexpr float ANYWHERE = 1000;
constexpr float ARRIVED = 0.7f;
// Also the smallest radius to defend, and the nearest post to wait at.
constexpr float FIRING_DISTANCE = 7.5f;
constexpr float RETREAT_DISTANCE = 14;
/// How far beyond the foremost tower an enemy is met.
constexpr float DEFENDED_MARGIN = 5;
/// How far within that it waits for one.
constexpr float POST_DEPTH = 8;
constexpr float ERRAND_RANGE_IN_WAVE = 14;
constexpr float STEP_BACK = 6;

// Shares of the squad's health between which it falls back to heal.
constexpr float HURT = 0.3f;
// The gap keeps the squad from turning back and forth: at 0.5 it goes on with whichever it was
// doing, fighting or healing.
constexpr float RECOVERED = 0.7f;

// Dereferences the running level, so it may be called only while there is one.
SaveBaseLevel& Field() { return *LevelManager::RunningLevel(); }
bool IsWaveOn() { return Field().WaveController().IsSpawning() && Field().WaveController().IsNeedSpawn(); }
Vec3 Home() { return Flat(Field().MainBase().Position()); }
Vec3 Leader() { return Flat(PlayerController::Instance().MainPointToFollow().Position()); }
float DistanceTo(Vec3 position) { return Distance(Leader(), Flat(position)); }
float DistanceFromHome(Vec3 position) { return Distance(Home(), Flat(position)); }
int Steel() { return CurrencyManager::GetCurrency(CurrencyType::Steel); }

// The mean over the living. It divides by their number, so the squad must not be empty, which
// `CanAct` ensures.
float SquadHealth() {
  const auto& members = PlayerController::Instance().AliveFriendlyCharacters();
  float sum = 0;
  for (const auto& member : members) sum += member->CurrentHealthFactor();
  return sum / static_cast<float>(members.size());
}

float DefendedRadius() {
  float radius = FIRING_DISTANCE;
  for (const auto& place : Field().UpgradedDefenceUnits()) {
    if (place->SpawnedUnit()) radius = std::max(radius, DistanceFromHome(place->Object().Position()));
  }
  return radius + DEFENDED_MARGIN;
}

/// The enemy to deal with: of those that have come close or opened fire, the one nearest the base.
const BaseUnit* Threat(float radius) {
  const BaseUnit* threat = nullptr;
  // Doubles as the outer limit, so enemies 1000 m or more from home are not seen even with the
  // widest radius.
  float least = ANYWHERE;
  for (const auto& enemy : Field().WaveController().SpawnedInWaveEnemies()) {
    if (!enemy || !enemy->IsAlive()) continue;
    const float distance = DistanceFromHome(enemy->Position());
    if (distance >= least || (distance > radius && !enemy->IsInFight())) continue;
    threat = enemy.Get();
    least = distance;
  }
  return threat;
}

/// To the base, or to the nearest point that any wave passes.
float DistanceFromTrouble(Vec3 place) {
  float least = DistanceFromHome(place);
  for (const WaveInfo& wave : Field().WaveController().WaveInfos()) {
    for (const MiniWave& miniWave : wave.miniWaves) {
      for (const auto& point : miniWave.pointsForEnemyMove) {
        least = std::min(least, Distance(place, Flat(point->Position())));
      }
    }
  }
  return least;
}

}  // namespace

// Returns whether the test holds at the end, so reaching the goal in the last moment still counts.
// The thumb is lifted on the way out, so that no touch is left on the screen.
bool Bot::Play(float seconds, Test isOver) {
  isDone = std::move(isOver);
  deadline = Time::RealNow() + seconds;
  while (Pause()) {
    if (!CanAct()) {
      thumb.Lift();
      DismissDialog();
    } else if (IsWaveOn()) {
      PlayWave();
    } else {
      PrepareForWave();
    }
  }
  thumb.Lift();
  return isDone();
}

// False means that the caller must stop. Otherwise the game runs on for one reaction time, and a
// dialog that has opened gets the thumb out of its way first.
bool Bot::Pause() {
  if (Time::RealNow() >= deadline || isDone()) return false;
  if (services::ServiceDialog::Showing()) thumb.Lift();
  driver.Wait(REACTION_TIME);
  return true;
}

bool Bot::CanAct() const {
  const SaveBaseLevel* level = LevelManager::RunningLevel();
  PlayerController* squad = PlayerController::Current();
  return level && !level->IsLevelEnded() && squad && squad->MainPointToFollow().CanMove() &&
         !squad->AliveFriendlyCharacters().empty() && EventSystem::IsInputOn() &&
         !services::ServiceDialog::Showing();
}

void Bot::DismissDialog() {
  const services::ServiceDialog* dialog = services::ServiceDialog::Showing();
  if (!dialog) return;
  // The path starts with the dialog's own name, so the button of the one showing is pressed. Until
  // it can be touched nothing happens, and the next round tries again.
  const std::string skip = dialog->Object().Name() + "/Panel/Skip";
  if (CanTouch(skip)) Tap(driver, skip);
}

void Bot::PrepareForWave() {
  const bool isWaveOnOffer = CanTouch(START_BUTTON);
  // A keen bot does chores before it starts a wave. The other styles do them just in a tutorial
  // that does not offer the wave yet, where waiting would lead nowhere.
  const bool doesChores = style == Style::Keen || (!isWaveOnOffer && Field().IsTutorialLevel());
  if (doesChores && RunErrand(ANYWHERE, IsWaveOn)) return;
  if (!isWaveOnOffer) return thumb.Steer(ZERO);

  thumb.Lift();
  if (CanTouch(START_BUTTON)) Tap(driver, START_BUTTON);
}

void Bot::PlayWave() {
  // Set on each entry, so patience also starts anew after an interruption such as a dialog.
  waveStartTime = Time::RealNow();
  // Looks within the defended radius for the first 60 s and everywhere after that, so that a wave
  // with a stray enemy can end.
  const auto findThreat = [this] {
    return Threat(Time::RealNow() - waveStartTime > PATIENCE ? ANYWHERE : DefendedRadius());
  };
  while (Pause() && CanAct() && IsWaveOn()) {
    if (style == Style::Idle) {
      Hide();
    } else if (const BaseUnit* threat = findThreat()) {
      Fight(*threat);
    } else if (!RunErrand(ERRAND_RANGE_IN_WAVE, findThreat)) {
      const BaseUnit* coming = Threat(ANYWHERE);
      // With a tower 20 m out the radius is 25 and the post 17 m from home, on the line to the
      // nearest enemy. With no towers, 12.5 - 8 = 4.5 is raised to 7.5. When nobody is coming, the
      // goal is the leader's own place, and the squad stands still.
      const float post = std::max(DefendedRadius() - POST_DEPTH, FIRING_DISTANCE);
      StepTowards(coming ? MoveTowards(Home(), Flat(coming->Position()), post) : Leader(), ARRIVED * 3);
    }
  }
  // What could not be reached or paid for gets another chance after the wave.
  givenUp.clear();
}

void Bot::Fight(const BaseUnit& threat) {
  // The limit depends on the current state: a squad that fights turns back below 0.3, and one that
  // heals stays back until 0.7.
  isRecovering = SquadHealth() < (isRecovering ? RECOVERED : HURT);
  const Vec3 enemy = Flat(threat.Position());
  // With the enemy at the gate there is nowhere left to fall back to.
  if (isRecovering && DistanceFromHome(enemy) > RETREAT_DISTANCE) {
    // A point on the line home, 14 m from the enemy. With the enemy 30 m out, that is 16 m from
    // the base.
    return StepTowards(MoveTowards(enemy, Home(), RETREAT_DISTANCE), ARRIVED);
  }
  // The ray starts above the ground and looks for walls alone. While one is in the way the squad
  // walks on towards the enemy; with a clear view it stops at 7.5 m.
  const bool isInSight = !Physics::Raycast(Leader() + UP, enemy - Leader(), DistanceTo(enemy),
                                           LayerMask::Only(Layers::IndexOf("Wall")), Triggers::Skip);
  StepTowards(enemy, isInSight ? FIRING_DISTANCE : ARRIVED);
}

void Bot::Hide() {
  // Picks the place farthest from the base and the paths of the waves, and then stays with it.
  if (!hideout) hideout = map.BestPlace(Leader(), DistanceFromTrouble);
  StepTowards(*hideout, ARRIVED);
}

bool Bot::RunErrand(float range, const Test& isCalledAway) {
  SceneObject* loot = NearestLoot(range);
  Place* purchase = BestPurchase(range);
  // Between waves there is time to gather everything first, and then to spend it well.
  if (purchase && (!loot || IsWaveOn())) {
    Buy(*purchase, isCalledAway);
  } else if (loot) {
    Fetch(*loot, isCalledAway);
  }
  // True when there was something to do, even if the errand was broken off, so callers look afresh
  // in the next round.
  return loot || purchase;
}

bool Bot::IsWorthTrying(const SceneObject& object, float range) const {
  return DistanceTo(object.Position()) <= range && !givenUp.contains(object.Identity());
}

SceneObject* Bot::NearestLoot(float range) const {
  SceneObject* nearest = nullptr;
  const auto consider = [&](SceneObject& loot) {
    if (!IsWorthTrying(loot, range)) return;
    // A find narrows `range` to its own distance, so a later one must be at least as near to
    // replace it.
    nearest = &loot;
    range = DistanceTo(loot.Position());
  };
  for (const auto& pickup : ResourcesStorage::Instance().Resources()) consider(pickup->Object());
  for (const auto& chest : Field().ResourcesBuildings()) {
    if (chest.As<ResourcesBuilding>() && chest->CanBeOpened()) consider(chest->Object());
  }
  return nearest;
}

Bot::Place* Bot::BestPurchase(float range) const {
  // A new tower before an upgrade, that before a trap, and otherwise the cheapest.
  const auto rank = [](const Place& place) {
    const auto* tower = dynamic_cast<const UpgradedTowerController*>(&place);
    // Tuples compare from the left, and false comes before true. A new tower for 200 is (false,
    // false, 200) and beats a trap for 50, which is (true, false, 50).
    return std::tuple(!tower, tower && tower->SpawnedUnit(), place.MissingAmount(CurrencyType::Steel));
  };
  Place* best = nullptr;
  for (const auto& place : Field().GetComponentsInChildren<Place>()) {
    const int price = place->MissingAmount(CurrencyType::Steel);
    // Leaves out places with nothing left to pay and those the steel at hand cannot complete.
    if (price <= 0 || price > Steel() || place->IsRewarded() || !IsWorthTrying(place->Object(), range))
      continue;
    if (!best || rank(*place) < rank(*best)) best = place.Get();
  }
  return best;
}

void Bot::Fetch(SceneObject& loot, const Test& isCalledAway) {
  // The loot may vanish during the walk, so it is watched through a reference that notices, and
  // its position and identity are copied beforehand.
  const SpawnRef<SceneObject> target(loot);
  const Vec3 place = loot.Position();
  const auto isOver = [&] {
    if (!target || isCalledAway()) return true;
    const BaseChest* chest = target->GetComponent<BaseChest>();
    // A chest is done when it has dropped its contents. A pickup is done as soon as it has moved
    // from its place, since it is then no longer where the walk leads.
    return chest ? chest->HasDropped() : Distance(target->Position(), place) > ARRIVED;
  };
  const Id id = loot.Identity();
  if (!Walk(place, isOver)) givenUp.insert(id);
}

void Bot::Buy(Place& place, const Test& isCalledAway) {
  const Vec3 centre = Flat(place.Object().Position());
  const int steelBefore = Steel();
  // Each payment takes an entry into the zone of its own.
  if (place.IsInSpawnZone() && !place.IsAwaitingRelease()) {
    // Scores a spot by how close it is to 6 m from the centre: 0 at 6 m, -2 at 4 m or 8 m. The
    // highest score wins.
    const auto isAside = [centre](Vec3 spot) { return -std::abs(Distance(spot, centre) - STEP_BACK); };
    Walk(map.BestPlace(Leader(), isAside), [&] { return !place.IsInSpawnZone() || isCalledAway(); });
  }
  Walk(centre, [&] { return place.IsInSpawnZone() || isCalledAway(); });
  // A call away counts until the squad is in the zone; once there, it stays and pays.
  if (!CanAct() || (!place.IsInSpawnZone() && isCalledAway())) return;

  thumb.Steer(ZERO);
  thumb.Lift();
  int steel = 0;
  // Waits in steps of 0.6 s while the steel keeps falling, since a payment runs over many frames.
  do {
    steel = Steel();
    driver.Wait(PAYMENT_SILENCE);
  } while (Steel() < steel);
  // Standing there cost nothing, so the place does not sell now and is skipped until the next wave
  // is over. An interruption is not held against it.
  if (Steel() == steelBefore && CanAct()) givenUp.insert(place.Object().Identity());
}

void Bot::StepTowards(Vec3 goal, float nearEnough) {
  if (Time::RealNow() - mapTime > MAP_LIFETIME) {
    // Dropped as a whole, so that towers built or walls opened since are taken into account.
    map = {};
    mapTime = Time::RealNow();
  }
  thumb.Steer(DistanceTo(goal) > nearEnough ? map.Heading(Leader(), goal) : ZERO);
}

// False means solely that the walk took over 20 s. True also covers an interruption or the end of
// play, so callers check for themselves what was reached.
bool Bot::Walk(Vec3 goal, const Test& isOver) {
  for (const float start = Time::RealNow(); CanAct() && !isOver();) {
    if (Time::RealNow() - start > LONGEST_WALK) return false;
    StepTowards(goal, ARRIVED);
    if (!Pause()) break;
  }
  return true;
}

}  // namespace playtest
