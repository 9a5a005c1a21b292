/*
 * Drops a vehicle, keeps it parked until the squad's leader has filled a gauge beside it, and then
 * puts the squad in it. Control passes through events and callbacks: SpawnUnit drops and parks the
 * unit, its landing opens the zone, the leader's entry starts the gauge, and a full gauge leads,
 * for a rewarded vehicle through an advert, to StartBoarding. When the sit animation calls back,
 * GetInVehicle unparks the unit and gives it to the squad. The unit's death puts the squad back on
 * foot and may schedule the next drop. canGetIn is the shared gate on this path. The car and the
 * motorcycle run the base step first in their overrides of SpawnUnit and GetInVehicle, then pose
 * their riders.
 */
#include "battlefield/vehicles/VehicleActivator.h"

#include "battlefield/occlusion/DisabledByCameraObject.h"
#include "battlefield/occlusion/OcclusionField.h"
#include "battlefield/vehicles/VehicleUnit.h"
#include "combat/camera/CameraController.h"
#include "combat/input/Joystick.h"
#include "combat/squad/PlayerController.h"
#include "combat/squad/PointToFollow.h"
#include "combat/targeting/PlayerActivator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/Collider.h"
#include "foundation/input/TouchManager.h"
#include "foundation/math/Flat.h"
#include "foundation/scene/Relays.h"
#include "level/hud/VehicleActivatorUi.h"
#include "shell/analytics/AnalyticKeys.h"
#include "shell/flow/TimeManager.h"
#include "shell/save/SaveManager.h"
#include "shell/services/ZorbelApp.h"
#include "shell/services/ZorbelController.h"

namespace game {
namespace {

constexpr int CLOSE_UP_PRIORITY = 10000;

}  // namespace

STEELHOLD_REGISTER(VehicleActivator)
STEELHOLD_REGISTER(CarVehicleActivator)
STEELHOLD_REGISTER(MotorcycleVehicleActivator)

// ---- VehicleActivator

void VehicleActivator::Validate(Validator& validator) const {
  validator.Require(activateZone && vehicleUnit && vehicleActivatorUi && showFirstAppearanceCamera &&
                        localCameraBoundsComponent,
                    "a link of the vehicle's activator is missing");
  validator.Require(pointToFollowColliderRadius > 0, "pointToFollowColliderRadius must be above 0");
}

void VehicleActivator::WhenCreated() {
  activateZone->OnEnter.Subscribe(this, &VehicleActivator::Zone_OnEnter);
  activateZone->OnExit.Subscribe(this, &VehicleActivator::Zone_OnExit);
  // VehicleUnit::Spawn leaves the unit marked as not alive, so the landing of such a drop opens
  // the zone. The landing of a unit that counts as alive keeps it closed.
  vehicleUnit->OnLand.Subscribe(this, [this] { SetCanGetIn(!vehicleUnit->IsAlive()); });
  // Taken before the first ride can move the vehicle. Each later drop returns it to this pose.
  startVehicleLocalPosition = vehicleUnit->Object().LocalPosition();
  startVehicleLocalRotation = vehicleUnit->Object().LocalRotation();
  SetParked(true);
  SetCanGetIn(false);
}

void VehicleActivator::WhenStarted() {
  FieldOffer::WhenStarted();
  if (!isAutoSpawn) return;
  // The place stays hidden for the delay; SpawnUnit switches the object on again.
  SpawnAfter(delayToSpawn);
  Object().SetActive(false);
}

std::string VehicleActivator::RewardOfferName() const { return std::string(ZorbelApp::AD_REWARDED_VEHICLE); }

void VehicleActivator::MakeRewarded() {
  isRewarded = true;
  vehicleActivatorUi->SetRewarded();
}

void VehicleActivator::SpawnAfter(float seconds) {
  // SpawnUnit is virtual, so a timed drop also resets the riders of a car or motorcycle.
  After(seconds, this, [this] { SpawnUnit({}); });
}

void VehicleActivator::SpawnUnit(Callback<> callback) {
  Object().SetActive(true);
  // A unit forgets who listens to its death each time that it dies.
  vehicleUnit->OnKill.Unsubscribe(this);
  vehicleUnit->OnKill.Subscribe(this, &VehicleActivator::Vehicle_OnKill);
  // The last ride may have ended anywhere. The pose has to be back before Spawn, which drops the
  // unit where it stands and reads its rotation.
  vehicleUnit->Object().SetLocalPosition(startVehicleLocalPosition);
  vehicleUnit->Object().SetLocalRotation(startVehicleLocalRotation);
  vehicleUnit->Spawn(std::move(callback));
  // Has to follow Spawn: a tank's Repair, which runs in there, makes the body non-kinematic again.
  // It also undoes the unparking of the last ride, which the death leaves as it is.
  SetParked(true);
  RenewOffer();
  After(firstAppearanceDelayToShow, this, &VehicleActivator::TryShowFirstAppearance).OnRealTime();
}

// A parked unit neither runs its own logic nor counts as a target, and its kinematic body is not
// moved by forces. GetInVehicle reverses all of it in one call.
void VehicleActivator::SetParked(bool isParked) {
  vehicleUnit->SetEnabled(!isParked);
  vehicleUnit->PlayerActivator().SetEnabled(!isParked);
  vehicleUnit->Rigidbody()->SetKinematic(isParked);
  // Enemies notice a unit only as it enters their sight, which a collider does when it is switched on.
  vehicleUnit->Collider()->SetEnabled(false);
  vehicleUnit->Collider()->SetEnabled(!isParked);
}

void VehicleActivator::SetCanGetIn(bool isWaiting) {
  // Set before the zone is switched on, because Zone_OnEnter turns the leader away while this is
  // false.
  canGetIn = isWaiting;
  // A zone that is switched on also reports a leader who is there already.
  activateZone->Object().SetActive(isWaiting);
  vehicleActivatorUi->Object().SetActive(isWaiting);
  EmptyGauge();
}

void VehicleActivator::TryShowFirstAppearance() {
  // Its end would restart a game that something else has stopped, so it waits for another drop.
  if (Time::Scale() < 1 || !CanSquadTakeOffers()) return;
  std::vector<CharacterType> known = SaveManager::UnlockedVehicleUnits();
  if (std::ranges::count(known, vehicleUnit->CharacterType()) > 0) return;
  // The kind is noted before the close-up starts, so a scene that ends halfway does not show it
  // again. With a known list of A, a first B makes it A and B, and the next B returns at the check
  // above.
  known.push_back(vehicleUnit->CharacterType());
  SaveManager::SetUnlockedVehicleUnits(known);
  StartRoutine(ShowFirstAppearance());
}

Routine VehicleActivator::ShowFirstAppearance() {
  // Kept so that the end restores whatever was set before, not simply false.
  const bool wasCameraOnRealTime = CameraController::Instance().IsNeedIgnoreTimeScale();
  localCameraBoundsComponent->EnableObjects(Object().Position());
  showFirstAppearanceCamera->priority = CLOSE_UP_PRIORITY;
  showFirstAppearanceCamera->Object().SetActive(true);
  Joystick::ReleaseCurrent();
  TouchManager::DisableInput(this);
  TimeManager::Instance().StopGame();
  OcclusionField::Instance().SetCanChangeSize(false);
  // The game's time stands still from here on, so the camera brain must run on real time to move
  // to the close-up at all.
  CameraController::Instance().SetIgnoreTimeScale(true);

  // A wait in game time would not end while the game is stopped.
  co_await WaitRealSeconds(firstAppearanceShowDuration);

  showFirstAppearanceCamera->Object().SetActive(false);
  CameraController::Instance().SetIgnoreTimeScale(wasCameraOnRealTime);
  // The occlusion field may change its size again only when DisableObjects calls back, not as soon
  // as the close-up camera goes off.
  localCameraBoundsComponent->DisableObjects(
      {this, [] { OcclusionField::Instance().SetCanChangeSize(true); }});
  TouchManager::EnableInput(this);
  TimeManager::Instance().ResumeGame();
}

void VehicleActivator::Zone_OnEnter(Collider& other) {
  // A running fill is left alone, so a repeated entry does not start the gauge from zero again.
  if (!canGetIn || fillTween || !IsSquadLeader(other) || !CanSquadTakeOffers()) return;
  const auto show = [this](float fill) { vehicleActivatorUi->ChangeFillAmount(fill); };
  // The fill is linear: with a timeToActivate of 2, the gauge shows 0.5 after one second.
  fillTween = TweenBetween(this, 0.f, 1.f, timeToActivate, show)
                  .SetEase(Ease::Linear)
                  .OnComplete(this, &VehicleActivator::Gauge_OnFull);
}

void VehicleActivator::Zone_OnExit(Collider& other) {
  if (IsSquadLeader(other)) EmptyGauge();
}

// Shared by the leader's exit, a change of the offer and a refused reward, so that in each case a
// later entry begins from an empty gauge.
void VehicleActivator::EmptyGauge() {
  fillTween.Kill();
  vehicleActivatorUi->ChangeFillAmount(0);
}

void VehicleActivator::Gauge_OnFull() {
  const auto takeAnswer = [this](bool isGranted) {
    // Checked again because the answer may come much later than the question, when the offer or
    // the state of the squad may have changed.
    if (isGranted && canGetIn && CanSquadTakeOffers()) {
      StartBoarding();
    } else {
      // Only an entry starts the fill, so a leader who stays in the zone gets no second question.
      EmptyGauge();
    }
  };
  if (isRewarded && CanSquadTakeOffers()) {
    AskForReward({this, takeAnswer});
  } else {
    // A free vehicle passes true here and is boarded at once. A rewarded one arrives here only
    // when the squad cannot take offers, and passes false, which empties the gauge.
    takeAnswer(!isRewarded);
  }
}

void VehicleActivator::StartBoarding() {
  PlayerController& squad = PlayerController::Instance();
  PointToFollow& leader = squad.MainPointToFollow();
  // Closing the offer first keeps the zone from starting a second boarding. The leader then stands
  // still until GetInVehicle lets him move again.
  SetCanGetIn(false);
  leader.SetCanMove(false);
  OnUsed.Raise();
  squad.SetFriendlyRespawnEnabled(false);
  // Nobody fights or falls on the way to a seat.
  squad.SetFightEnabled(false);
  ZorbelController::TrackEvent(AnalyticKeys::VEHICLE_UNIT_USED, isRewarded ? 1 : 0, 0,
                               vehicleUnit->UnitKey());
  // The base version calls back at once, so a vehicle without a sit animation is entered within
  // this call. The leader is held by a Ref while a longer animation runs.
  StartSitAnimation({this, [this, leader = Ref(leader)] { GetInVehicle(*leader); }});
}

void VehicleActivator::GetInVehicle(PointToFollow& character) {
  character.Object().SetPosition(Object().Position());
  character.SetColliderRadius(pointToFollowColliderRadius);
  character.SetCanMove(true);
  SetParked(false);
  ZorbelController::TrackItem(vehicleUnit->UnitKey(), 0,
                              isRewarded ? UsualSourceType::Ads : UsualSourceType::Free);
  PlayerController::Instance().GetIntoVehicle(*vehicleUnit);
}

void VehicleActivator::Vehicle_OnKill() {
  PlayerController::Instance().GetFromVehicle();
  OnVehicleKill.Raise();
  // isAutoSpawn is read at the death, so a change made during the ride still counts.
  if (isAutoSpawn) SpawnAfter(delayToReSpawn);
}

// ---- CarVehicleActivator

void CarVehicleActivator::Validate(Validator& validator) const {
  VehicleActivator::Validate(validator);
  validator.Require(vehicleSoldier, "vehicleSoldier is missing");
}

void CarVehicleActivator::WhenCreated() {
  VehicleActivator::WhenCreated();
  // The raised position, read before the first drop lowers the gunner.
  startSoldierLocalPosition = vehicleSoldier->LocalPosition();
}

void CarVehicleActivator::SpawnUnit(Callback<> callback) {
  VehicleActivator::SpawnUnit(std::move(callback));
  // Measured from the stored position, so repeated drops do not sink him further. With a start
  // height of 1.2 and an amplitude of 1.5 he waits at -0.3, and GetInVehicle brings him back to
  // 1.2.
  vehicleSoldier->SetLocalPosition(startSoldierLocalPosition - UP * showSoldierAmplitude);
}

// The living soldiers set off one after another and the dead take no turn. With three alive and a
// soldierDelayToSit of 0.3 they start at 0, 0.3 and 0.6 seconds, and the sequence ends at 0.9,
// since an interval also follows the last one.
void CarVehicleActivator::StartSitAnimation(Callback<> callback) {
  SwingDoors(openDoorAngle);
  const Tween boarding = Sequence(this);
  for (const auto& soldier : PlayerController::Instance().AllCharacters()) {
    if (!soldier->IsAlive()) continue;
    // Done for everybody while the sequence is built, not at each soldier's turn, so those still
    // waiting do not block the others.
    soldier->Collider()->SetEnabled(false);
    const auto takeTurn = [this, soldier] {
      // The soldier may be gone by the time his turn comes.
      if (soldier) SendToSeat(*soldier);
    };
    boarding.AppendCallback(this, takeTurn).AppendInterval(soldierDelayToSit);
  }
  boarding.OnComplete(std::move(callback)).OnComplete(this, [this] { SwingDoors(0); });
}

// Both sides get the same angle with opposite signs: 60 turns the left doors by -60 and the right
// ones by 60, while 0 closes both.
void CarVehicleActivator::SwingDoors(float angle) {
  const auto swing = [this](const std::vector<Ref<SceneObject>>& doors, float roll) {
    for (const auto& door : doors) {
      // Ends a swing that is still running, or two tweens would turn the same door.
      Tweens::Kill(door);
      RotateLocalTo(*door, FromEuler(doorStartRotation + FORWARD * roll), openDoorTime);
    }
  };
  swing(leftDoors, -angle);
  swing(rightDoors, angle);
}

void CarVehicleActivator::SendToSeat(FollowerPlayer& soldier) {
  std::vector<Vec3> path;
  for (const auto& point : transformsToSit) path.push_back(Flat(point->Position()));
  soldier.SetFollowerPath(std::move(path),
                          {this, [](FollowerPlayer& seated) { seated.SetFollowerActive(false); }});
  // This timer does not depend on the path's callback, so a soldier who gets stuck on the way is
  // hidden too.
  After(soldierDelayToHide, soldier, [&soldier] { soldier.Object().SetActive(false); }).OnRealTime();
}

void CarVehicleActivator::GetInVehicle(PointToFollow& character) {
  VehicleActivator::GetInVehicle(character);
  // OutBack carries the gunner a little past his place before he settles.
  MoveLocalTo(*vehicleSoldier, startSoldierLocalPosition, showSoldierTime).SetEase(Ease::OutBack);
}

// ---- MotorcycleVehicleActivator

void MotorcycleVehicleActivator::WhenCreated() {
  VehicleActivator::WhenCreated();
  // Has to happen before the first SpawnUnit, which sets these scales to zero. Entry i belongs to
  // rider i, and GetInVehicle relies on that order.
  for (const auto& rider : soldiersTransforms) soldiersStartScales.push_back(rider->LocalScale());
}

void MotorcycleVehicleActivator::SpawnUnit(Callback<> callback) {
  VehicleActivator::SpawnUnit(std::move(callback));
  for (const auto& rider : soldiersTransforms) rider->SetLocalScale(ZERO);
}

void MotorcycleVehicleActivator::GetInVehicle(PointToFollow& character) {
  VehicleActivator::GetInVehicle(character);
  const AnimationInfo& info = scaleSoldiersAnimationInfo;
  for (std::size_t i = 0; i < soldiersTransforms.size(); i++) {
    info.Scale(*soldiersTransforms[i], soldiersStartScales[i]).LinkTo(Object());
  }
}

}  // namespace game
