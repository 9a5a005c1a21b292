#pragma once

#include "foundation/animation/AnimationInfo.h"
#include "shell/data/GameTypes.h"

namespace engine {
class Animator;
}

namespace game {

class BaseAnimation;
class Parashute;
class UnitCard;
class UpgradedSkinComponent;

/// The figure of an equipped card on the squad field. It lives until it is killed, also while another tab is
/// shown.
class CardVisualUnit : public Component {
 public:
  Event<CardVisualUnit&> OnKilled;
  /// With the new level.
  Event<int> OnUpgraded;
  Event<> OnGrabbed;

  int Level() const { return level; }
  void UpgradeApplied(int upgradeLevel, bool isWithEffect);

  void Show(bool isImmediately = false, Callback<> callback = {});
  void Hide(bool isImmediately = false, Callback<> callback = {});
  /// Hides it, and then destroys it.
  void Kill();
  void Grab();
  /// Slides to the origin of its place, at that many metres a second, unless it is grabbed on the way.
  void MoveHome(float speed, const Curve& ease);
  /// It cannot be grabbed until it has landed.
  void LandOnParachute();

 private:
  void OpenParachute();
  void TouchDown();

  /// On the model, which is what drops.
  Ref<Animator> animator;
  Ref<Collider> grabCollider;
  Ref<UpgradedSkinComponent> upgradedSkinComponent;
  Ref<BaseAnimation> showHideAnimation;
  WeatherType weatherType = WeatherType::Default;
  /// Optional.
  Ref<SceneObject> weapon;
  /// None for what flies by itself.
  Ref<Parashute> parachutePrefab;
  Ref<SceneObject> parachutePlace;
  float respawnOffset = 5;
  float respawnFlyDuration = 3;
  Curve flyCurve = Ease::Linear;
  /// Degrees.
  float respawnRotationStrength = 30;
  int respawnRotationVibrato = 3;
  AnimationInfo showGunAnimation;

  int level = 0;
  Tween homeTween;
  Ref<Parashute> parachute;
  Vec3 weaponScale = ONE;

  STEELHOLD_FIELDS(CardVisualUnit, Component, animator, grabCollider, upgradedSkinComponent,
                   showHideAnimation, weatherType, weapon, parachutePrefab, parachutePlace, respawnOffset,
                   respawnFlyDuration, flyCurve, respawnRotationStrength, respawnRotationVibrato,
                   showGunAnimation)
};

/// Makes one figure for each card, and hands that one out again until it is killed.
class CardVisualUnitCreator : public Component {
 public:
  /// Only a new figure lands on a parachute.
  CardVisualUnit& CreateCardVisualUnit(const UnitCard& unitCard, SceneObject& parent,
                                       bool shouldLandOnParachute);

 private:
  OrderedMap<std::string, Ref<CardVisualUnit>> createdUnitsByKey;

  STEELHOLD_FIELDS(CardVisualUnitCreator, Component)
};

}  // namespace game
