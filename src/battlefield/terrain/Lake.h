#pragma once

#include <vector>

#include "combat/components/LakeUnitComponent.h"
#include "foundation/animation/AnimationInfo.h"

namespace engine {
class Renderer;
class RigidBody;
}  // namespace engine

namespace game {

class BaseCharacter;
class LocalTrigger;

/// Water, in the shape of the triggers that report to this object. A character that enters drowns and
/// floats until its body hides, unless it flies, hangs from a glider or is in a rush. Loose things float too,
/// and pickups go straight to the squad. The lake leaves every body as it found it, for its next life.
class Lake : public Component {
 public:
  /// Seconds for which a lasting push of death goes on.
  static constexpr float FORCE_OBJECT_TIME = 1;

 protected:
  void Validate(Validator& validator) const override;
  void WhenCreated() override;
  void EachPhysicsStep() override;
  void WhenTriggerEntered(Collider& other) override;
  void WhenTriggerLeft(Collider& other) override;

 private:
  struct WaterUnitInfo {
    /// Moves on by that distance, and turns round at the ends of the range.
    void Shake(float distance, MinMaxValue range);

    Ref<RigidBody> rigidbody;
    /// None for a loose thing.
    Ref<BaseCharacter> character;
    /// Metres below the surface at which it floats.
    float bodyHeaviness = 0;
    float currentWaveYShake = 0;
    bool isAddToShakeYWave = true;
    bool usedGravity = true;
    float dryAngularDrag = 0;
  };
  struct WaterBodyEffectInfo {
    Ref<EffectHandler> effectPrefabHandlerPrefab;
    Ref<RigidBody> rigidbody;
  };

  void Meet(BaseCharacter& character);
  bool SpareForRush(BaseCharacter& character);
  void RushModeController_OnRushModeStop();
  bool SpareForGlider(BaseCharacter& character);
  void Drown(BaseCharacter& character);
  void Kill(BaseCharacter& character, const LakeUnitComponent* traits);
  void Push(BaseCharacter& character, bool isForceOverTime);
  void Forget(BaseCharacter& character);

  void StartFloating(WaterUnitInfo info);
  template <class Predicate>
  void StopFloating(Predicate isDone);
  void LetThroughBed(const RigidBody& body, bool isLetThrough) const;
  void MoveWave(float offset);
  void EffectTrigger_OnEnterTrigger(Collider& surface, Collider& other);

  Ref<EffectHandler> characterInWaterEffectPrefab;
  /// A drowned body splashes when it reaches this.
  Ref<LocalTrigger> effectTrigger;
  /// Its height is that of the surface.
  Ref<SceneObject> lakePlanePoint;
  float pushForce = 0;
  MinMaxValue waveByY;
  /// Half a wave.
  AnimationInfo changeForceAnimationInfo;
  BodyToWaterContactInfo defaultBodyToWaterContactInfo;
  /// For each physics step under water: the share of level speed that is lost, and the factor on angular
  /// drag.
  float liquidDrag = 0;
  float liquidAngularDrag = 1;
  /// The floor under the lake. Levels are flat, so what floats has to sink through it.
  LayerMask bedMask;

  Ref<Collider> bed;
  std::vector<WaterUnitInfo> waterUnitInfos;
  std::vector<WaterBodyEffectInfo> spawnEffectFor;
  std::vector<Ref<BaseCharacter>> charactersInside;
  /// Those whom a glider holds up.
  std::vector<Ref<BaseCharacter>> charactersAboveLake;
  float currentWaveYOffset = 0;
  bool isPlayerInRushModeOnLake = false;

  STEELHOLD_FIELDS(Lake, Component, characterInWaterEffectPrefab, effectTrigger, lakePlanePoint, pushForce,
                   waveByY, changeForceAnimationInfo, defaultBodyToWaterContactInfo, liquidDrag,
                   liquidAngularDrag, bedMask)
};

/// Turns the pattern of water or ice by a random angle, so that no two surfaces look alike.
class PassUVRotationToMaterial : public Component {
 public:
  static constexpr std::string_view ROTATION_MATERIAL_KEY = "_Rotation";

 protected:
  void WhenLoaded() override;
  void Validate(Validator& validator) const override;
  void WhenCreated() override;

 private:
  /// The one on its object, unless set.
  Ref<Renderer> renderer;
  MinMaxVector3 rotationAngle{ZERO, {0, 0, 360}};
  Vec2 pivot{0.5f, 0.5f};

  STEELHOLD_FIELDS(PassUVRotationToMaterial, Component, renderer, rotationAngle, pivot)
};

}  // namespace game
