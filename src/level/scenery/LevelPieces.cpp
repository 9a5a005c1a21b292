/*
 * Runs four small parts of a level that share no state: a start place that reports who passes, an
 * ambush, roads that blink and an object that turns with the camera. The first two answer to
 * trigger zones, the roads change on request, and the last copies the camera's angles over and
 * over.
 */
#include "level/scenery/LevelPieces.h"

#include "combat/camera/CameraController.h"
#include "combat/effects/EffectHandler.h"
#include "combat/squad/FollowerPlayer.h"
#include "combat/squad/PointToFollow.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "foundation/scene/Relays.h"
#include "level/enemies/Enemy.h"
#include "level/run/LevelManager.h"
#include "level/run/SaveBaseLevel.h"

namespace game {

STEELHOLD_REGISTER(CheckPoint)
STEELHOLD_REGISTER(SnowAmbush)
STEELHOLD_REGISTER(StartWaveNotificationController)
STEELHOLD_REGISTER(LookAtCamera)

void CheckPoint::SetCheckPointActive(bool isActive) {
  if (isActive && isOneOffCheckPoint) Object().SetActive(false);
}

void CheckPoint::WhenTriggerEntered(Collider& other) {
  if (other.GetComponent<FollowerPlayer>()) OnPlayerCollided.Raise(*this);
}

void SnowAmbush::Validate(Validator& validator) const {
  validator.Require(enemyToSpawn && collisionChecker && model,
                    "an ambush needs an enemy, a zone and a mound");
}

void SnowAmbush::WhenCreated() { collisionChecker->OnEnter.Subscribe(this, &SnowAmbush::Spring); }

void SnowAmbush::Spring(Collider& other) {
  if (!IsSquadLeader(other)) return;
  model->SetActive(false);
  // The zone goes off with the mound, so that the ambush springs only once.
  collisionChecker->Object().SetActive(false);
  const Vec3 position = Object().Position();
  EffectHandler::PlayFromPool(explodeEffect, {position, NO_ROTATION});
  Instantiate(*enemyToSpawn, {position, FromEuler(spawnEulerAngles),
                              &LevelManager::Instance().CurrentLevel().EnemiesRoot()});
}

void StartWaveNotificationController::EnableRoadNotification(std::vector<Ref<Renderer>> roadMeshes) {
  // Roads lit earlier are sent back to normal first, as the list that remembers them is about to
  // be replaced.
  DisableRoadNotification();
  modifiedRoadMeshes = std::move(roadMeshes);
  const AnimationInfo& timing = changeColorToModifiedAnimationInfo;
  for (const auto& road : modifiedRoadMeshes) {
    // Read once, before the first tint starts, so that a later call can't take a colour in
    // mid-change for the default. One colour stands for all the roads.
    if (!roadDefaultColor) roadDefaultColor = road->GetMaterial().MainColor();
    // The blink follows the fade and swings between the two modified colours until Tint kills it.
    // The callback can hold timing by reference because that is a field of this component, not a
    // local.
    Tint(*road, modifiedRoadColor, timing.duration, timing).OnComplete(this, [this, road, &timing] {
      Tint(*road, modifiedRoadSaturatedColor, blinkAnimationInfo.duration, timing)
          .SetLoops(Tween::FOREVER, LoopType::Yoyo);
    });
  }
}

void StartWaveNotificationController::DisableRoadNotification() {
  const AnimationInfo& timing = changeColorToNormalAnimationInfo;
  // The list is emptied as it is read, so a second call does nothing. The default colour is set
  // whenever the list holds a road.
  for (const auto& road : std::exchange(modifiedRoadMeshes, {})) {
    if (road) Tint(*road, *roadDefaultColor, timing.duration, timing);
  }
}

/// In place of whatever change that road is going through.
Tween StartWaveNotificationController::Tint(Renderer& road, Color color, float seconds,
                                            const AnimationInfo& timing) {
  Tweens::Kill(road);
  const auto paint = [&road](Color now) { road.OwnMaterial().SetMainColor(now); };
  // Starts from the colour the road has now, so that an interrupted fade or blink turns without a
  // jump.
  return timing.Setup(TweenBetween(road, road.GetMaterial().MainColor(), color, seconds, paint), Object());
}

void LookAtCamera::WhenStarted() {
  if (CameraController::IsInstanceExist())
    cameraTransform = CameraController::Instance().MainCamera().Object();
}

void LookAtCamera::AfterFrame() {
  // The angles add up axis by axis: a camera at (50, 0, 0) with an extra (0, 180, 0) gives (50,
  // 180, 0).
  if (cameraTransform) Object().SetEuler(cameraTransform->Euler() + additionalEulerAngles);
}

}  // namespace game
