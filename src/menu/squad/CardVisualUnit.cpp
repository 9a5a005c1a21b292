/*
 * Makes the squad's figures and moves them through their life in the menu. The creator keeps one
 * figure for each card key, and either moves the kept one to the new parent or instantiates
 * another, which may then drop in by parachute. A kill tells the listeners first, which makes the
 * creator forget the figure, and destroys the object only once it has been hidden.
 */
#include "menu/squad/CardVisualUnit.h"

#include "combat/components/UpgradedSkinComponent.h"
#include "combat/units/Parashute.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "foundation/animation/BaseAnimation.h"
#include "foundation/audio/SoundManager.h"
#include "menu/cards/UnitCard.h"
#include "shell/data/CommonObjectsData.h"

namespace game {
namespace {

constexpr AnimatorKey RESPAWN_KEY("Respawn");
constexpr AnimatorKey WEATHER_KEY("WeatherType");

}  // namespace

STEELHOLD_REGISTER(CardVisualUnit)
STEELHOLD_REGISTER(CardVisualUnitCreator)

void CardVisualUnit::UpgradeApplied(int upgradeLevel, bool isWithEffect) {
  upgradedSkinComponent->UpgradeApplied(upgradeLevel, isWithEffect);
  level = upgradeLevel;
  OnUpgraded.Raise(level);
}

void CardVisualUnit::Show(bool isImmediately, Callback<> callback) {
  showHideAnimation->Show(isImmediately, std::move(callback));
}

void CardVisualUnit::Hide(bool isImmediately, Callback<> callback) {
  showHideAnimation->Hide(isImmediately, std::move(callback));
}

void CardVisualUnit::Kill() {
  // Raised while the figure still exists. As the creator drops its key here, the same card can get
  // a new figure while this one is still hiding.
  OnKilled.Raise(*this);
  grabCollider->SetEnabled(false);
  Hide(false, {this, [this] { Object().Destroy(); }});
}

void CardVisualUnit::Grab() {
  homeTween.Kill();
  OnGrabbed.Raise();
}

void CardVisualUnit::MoveHome(float speed, const Curve& ease) {
  homeTween.Kill();
  // The duration follows from the distance: 3 metres at a speed of 6 take half a second.
  homeTween = MoveLocalTo(Object(), ZERO, Length(Object().LocalPosition()) / speed).SetEase(ease);
}

void CardVisualUnit::LandOnParachute() {
  animator->SetInteger(WEATHER_KEY, static_cast<int>(weatherType));
  animator->SetTrigger(RESPAWN_KEY);
  grabCollider->SetEnabled(false);
  if (weapon) {
    // Kept before the scale is zeroed, because `TouchDown` grows the weapon back to this size.
    weaponScale = weapon->LocalScale();
    weapon->SetLocalScale(ZERO);
  }

  SceneObject& model = animator->Object();
  // Only the model is raised. The figure's own object stays at its place, so the drop ends at the
  // model's local origin: with an offset of 5 it falls 5 metres in `respawnFlyDuration` seconds.
  model.SetLocalPosition(UP * respawnOffset);
  if (parachutePrefab) OpenParachute();
  ShakeRotation(model, ONE * respawnRotationStrength, respawnFlyDuration, respawnRotationVibrato);
  MoveLocalTo(model, ZERO, respawnFlyDuration).SetEase(flyCurve).OnComplete(this, &CardVisualUnit::TouchDown);
}

void CardVisualUnit::OpenParachute() {
  parachute = Instantiate(*parachutePrefab, *parachutePlace);
  parachute->Enter();
  parachute->Show();
}

void CardVisualUnit::TouchDown() {
  if (parachute) parachute->Hide({parachute, [this] { parachute->Object().Destroy(); }});
  grabCollider->SetEnabled(true);
  if (weapon) showGunAnimation.Setup(ScaleTo(*weapon, weaponScale, showGunAnimation.duration), *weapon);
  SoundManager::Instance().Play("battle/land");
}

CardVisualUnit& CardVisualUnitCreator::CreateCardVisualUnit(const UnitCard& unitCard, SceneObject& parent,
                                                            bool shouldLandOnParachute) {
  const std::string key = unitCard.SavedCardKey();
  if (const Ref<CardVisualUnit> kept = createdUnitsByKey.ValueOr(key)) {
    kept->Object().SetParent(&parent);
    kept->Object().SetLocalPosition(ZERO);
    return *kept;
  }

  const SceneObject& figureTemplate = *unitCard.CommonUnitCardData()->cardVisualUnitPrefab;
  CardVisualUnit& figure = *Instantiate(figureTemplate, parent).GetComponent<CardVisualUnit>();
  createdUnitsByKey[key] = figure;
  // The key is captured by value, as the local one is gone by the time the figure is killed.
  figure.OnKilled.Subscribe(this, [this, key] { createdUnitsByKey.Remove(key); });
  if (shouldLandOnParachute) figure.LandOnParachute();
  return figure;
}

}  // namespace game
