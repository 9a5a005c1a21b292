#pragma once

#include "foundation/Prelude.h"
#include "foundation/animation/AnimationInfo.h"

// Small things that a level places outside its waves.
namespace engine {
class Renderer;
}

namespace game {

class EffectHandler;
class Enemy;
class TriggerCollisionChecker;

/// A place where the squad can start. With a trigger on its object, it reports the members who pass.
class CheckPoint : public Component {
 public:
  Event<CheckPoint&> OnPlayerCollided;

  Vec3 StartPosition() const { return (startTransform ? *startTransform : Object()).Position(); }
  bool IsSavedCheckPoint() const { return isSavedCheckPoint; }
  /// One that serves only once goes away as it becomes the active one.
  void SetCheckPointActive(bool isActive);

 protected:
  void WhenTriggerEntered(Collider& other) override;

 private:
  /// Its own object unless set.
  Ref<SceneObject> startTransform;
  bool isOneOffCheckPoint = false;
  bool isSavedCheckPoint = true;

  STEELHOLD_FIELDS(CheckPoint, Component, startTransform, isOneOffCheckPoint, isSavedCheckPoint)
};

/// A mound that an enemy bursts out of, once, when the squad's leader comes near. That enemy joins no wave.
class SnowAmbush : public Component {
 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;

 private:
  void Spring(Collider& other);

  Ref<Enemy> enemyToSpawn;
  Vec3 spawnEulerAngles = ZERO;
  Ref<TriggerCollisionChecker> collisionChecker;
  Ref<EffectHandler> explodeEffect;
  Ref<SceneObject> model;

  STEELHOLD_FIELDS(SnowAmbush, Component, enemyToSpawn, spawnEulerAngles, collisionChecker, explodeEffect,
                   model)
};

/// Makes roads blink, to show where a wave will come from.
class StartWaveNotificationController : public Component {
 public:
  void EnableRoadNotification(std::vector<Ref<Renderer>> roadMeshes);
  void DisableRoadNotification();

 private:
  Tween Tint(Renderer& road, Color color, float seconds, const AnimationInfo& timing);

  Color modifiedRoadColor;
  Color modifiedRoadSaturatedColor;
  AnimationInfo changeColorToModifiedAnimationInfo;
  AnimationInfo changeColorToNormalAnimationInfo;
  AnimationInfo blinkAnimationInfo;

  std::optional<Color> roadDefaultColor;
  std::vector<Ref<Renderer>> modifiedRoadMeshes;

  STEELHOLD_FIELDS(StartWaveNotificationController, Component, modifiedRoadColor, modifiedRoadSaturatedColor,
                   changeColorToModifiedAnimationInfo, changeColorToNormalAnimationInfo, blinkAnimationInfo)
};

/// Keeps its object turned the way the level's camera is.
class LookAtCamera : public Component {
 protected:
  void WhenStarted() override;
  void AfterFrame() override;

 private:
  Vec3 additionalEulerAngles = ZERO;

  Ref<SceneObject> cameraTransform;

  STEELHOLD_FIELDS(LookAtCamera, Component, additionalEulerAngles)
};

}  // namespace game
