/*
 * Plays a chest's descent: shuts it, lifts it, then lets it sway down until the end of the tween
 * makes it usable again. An optional parachute from the pool hangs on the chest as its child and
 * is returned once it has hidden.
 */
#include "battlefield/chests/ParachuteDrop.h"

#include "battlefield/chests/BaseChest.h"
#include "combat/units/Parashute.h"

namespace game {

void ParachuteDrop::Play(BaseChest& chest) const {
  SceneObject& object = chest.Object();
  // Read before the lift, since the tween has to end here.
  const Vec3 landingPoint = object.Position();
  chest.PrepareToLandOnParachute();
  object.SetPosition(landingPoint + UP * flyAmplitude);

  Ref<Parashute> parachute;
  if (parachutePrefab) {
    parachute = Pool::Take(*parachutePrefab, {.rotation = NO_ROTATION, .parent = &object});
    parachute->Show();
    parachute->Object().SetPosition(object.Position() + parachuteAdditionalOffset);
  }

  ShakeRotation(object, Vec3(respawnRotationStrength), respawnFlyDuration, respawnRotationVibrato);
  MoveTo(object, landingPoint, respawnFlyDuration).SetEase(flyCurve).OnComplete(chest, [&chest, parachute] {
    if (parachute) parachute->Hide({parachute, [parachute] { Pool::Return(*parachute); }});
    chest.OnLandParachute();
  });
}

}  // namespace game
