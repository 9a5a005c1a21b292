/*
 * Draws a sector with two layers and animates its growth by tweening material properties and
 * object scale. SetReach must come before ChangeRadiusScale, which multiplies the stored base
 * scale. Both kinds of change prepare the second layer in BeginChange, narrow it to the gained
 * strip, and hand three tweens to PlayChange.
 */
#include "battlefield/towers/AttackArea.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "level/run/LevelManager.h"
#include "level/run/SaveBaseLevel.h"

namespace game {
namespace {

const PropertyId ANGLE("_Angle"), MIN_ANGLE("_MinAngle"), RADIUS("_Radius"), MIN_RADIUS("_MinRadius");

void Tint(MeshRenderer& renderer, const Color* color) {
  if (color) renderer.OwnMaterial().SetMainColor(*color);
}

// Reads and writes go straight to the material, so a tween that is cut short leaves its last value
// there for the next change to start from.
Tween ChangeFloatProperty(MeshRenderer& renderer, PropertyId property, float value,
                          const AnimationInfo& info) {
  const auto read = [&renderer, property] { return renderer.OwnMaterial().GetFloat(property); };
  const auto write = [&renderer, property](float now) { renderer.OwnMaterial().SetFloat(property, now); };
  return TweenValue(renderer, read, write, value, info.duration).SetEase(info.curve);
}

}  // namespace

STEELHOLD_REGISTER(AttackArea)

void AttackArea::Validate(Validator& validator) const {
  validator.Require(fireAreaRenderer && additionalAnimatedFireAreaRenderer,
                    "an attack area needs its two layers");
}

void AttackArea::WhenCreated() {
  // Without a running level the default weather's colours are used.
  const SaveBaseLevel* level = LevelManager::RunningLevel();
  const WeatherType weather = level ? level->WeatherType() : WeatherType::Default;
  Tint(*fireAreaRenderer, materialsByWeather.Find(weather));
  Tint(*additionalAnimatedFireAreaRenderer, animatedMaterialColorByWeather.Find(weather));
  additionalAnimatedFireAreaRenderer->SetEnabled(false);
}

void AttackArea::SetReach(float radius) {
  // The mesh is one metre across.
  startAreaScale = radius * 2;
  fireAreaRenderer->Object().SetLocalScale(Vec3(startAreaScale));
}

void AttackArea::ChangeAngle(float newDeactivateAngle, bool isImmediate) {
  MeshRenderer &sector = *fireAreaRenderer, &gain = *additionalAnimatedFireAreaRenderer;
  if (isImmediate) return sector.OwnMaterial().SetFloat(ANGLE, newDeactivateAngle);

  BeginChange(sector.Object().LocalScale().x);
  // From 45 to 60, the second layer starts as an empty strip at 45 and opens to 60. Then the
  // sector widens to 60 while the strip's inner edge follows, closing it.
  gain.OwnMaterial().SetFloat(MIN_ANGLE, sector.OwnMaterial().GetFloat(ANGLE));
  PlayChange(ChangeFloatProperty(gain, ANGLE, newDeactivateAngle, showAnimatedFireAreaInfo),
             ChangeFloatProperty(sector, ANGLE, newDeactivateAngle, changeZoneAnimationInfo),
             ChangeFloatProperty(gain, MIN_ANGLE, newDeactivateAngle, changeZoneAnimationInfo));
}

void AttackArea::ChangeRadiusScale(float newRadiusScale) {
  MeshRenderer &sector = *fireAreaRenderer, &gain = *additionalAnimatedFireAreaRenderer;
  const float scale = startAreaScale * newRadiusScale;
  const float radius = sector.OwnMaterial().GetFloat(RADIUS);
  // The second layer takes the final scale at once, so the sector's present edge must be converted
  // to that scale. With RADIUS 0.5, growing from scale 16 to 24 gives 0.5 * 16 / 24, about 0.33,
  // and the strip then opens from there to 0.5. The new scale must not be zero.
  const float presentEdge = radius * sector.Object().LocalScale().x / scale;

  BeginChange(scale);
  gain.OwnMaterial().SetFloat(MIN_RADIUS, presentEdge);
  gain.OwnMaterial().SetFloat(RADIUS, presentEdge);
  PlayChange(ChangeFloatProperty(gain, RADIUS, radius, showAnimatedFireAreaInfo),
             ScaleTo(sector.Object(), scale, changeZoneAnimationInfo.duration)
                 .SetEase(changeZoneAnimationInfo.curve),
             ChangeFloatProperty(gain, MIN_RADIUS, radius, changeZoneAnimationInfo));
}

// The old tween is killed first, or it would go on writing over these values. Copying all four
// edges clears what an earlier change left behind, such as a raised MIN_RADIUS.
void AttackArea::BeginChange(float scale) {
  changeZoneTween.Kill();
  additionalAnimatedFireAreaRenderer->SetEnabled(true);
  additionalAnimatedFireAreaRenderer->Object().SetLocalScale(Vec3(scale));
  Material& gain = additionalAnimatedFireAreaRenderer->OwnMaterial();
  for (const PropertyId edge : {ANGLE, MIN_ANGLE, RADIUS, MIN_RADIUS})
    gain.SetFloat(edge, fireAreaRenderer->OwnMaterial().GetFloat(edge));
}

// Join runs closeGain alongside growSector, so the strip shrinks just as the sector fills it.
void AttackArea::PlayChange(Tween showGain, Tween growSector, Tween closeGain) {
  changeZoneTween = Sequence(this)
                        .AppendInterval(showAnimatedFireAreaInfo.delay)
                        .Append(showGain)
                        .AppendInterval(changeZoneAnimationInfo.delay)
                        .Append(growSector)
                        .Join(closeGain)
                        .OnComplete(this, [this] { additionalAnimatedFireAreaRenderer->SetEnabled(false); });
}

}  // namespace game
