/*
 * Checks what the player sees of towers and building places: the sector drawn on the ground,
 * objects cut at a height, the fill of a price icon and tinted models. The tests read shader names
 * and material properties instead of pixels. Two of them also check that the default material
 * keeps its own look, since a change to it could spread to other objects.
 */
#include "battlefield/TowerTest.h"
#include "battlefield/holograms/BaseVisualController.h"
#include "battlefield/holograms/VisualObject.h"
#include "battlefield/towers/AngledPlayer.h"
#include "combat/targeting/PlayerActivator.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/scene/SceneHelpers.h"

namespace game {
namespace {

using TowerLooksTest = TowerTest;

TEST_F(TowerLooksTest, TheSectorOnTheGroundEndsUpAtTheTowersRealReachAfterQuickUpgrades) {
  UpgradedTowerController& place = Build(TowerUnitType::MachineGun, 2);
  RunSeconds(0.9f);
  // The upgrade comes only 0.9 s after the build, so the sector must end at the new reach whatever
  // it was showing by then.
  place.SpawnAllResourcesDebug();
  RunSeconds(2);

  const auto& tower = dynamic_cast<AngledPlayer&>(*place.SpawnedUnit());
  const auto& sector = *tower.Object().Find("Area/Sector")->GetComponent<MeshRenderer>();
  // The scale is a diameter and the tower's reach a radius, hence the half.
  EXPECT_NEAR(sector.Object().WorldScale().x / 2, tower.PlayerActivator().Radius(), 1e-3f);
  EXPECT_EQ(sector.GetMaterial().GetFloat(PropertyId("_Angle")), tower.DeactivateGunAngle());
  EXPECT_FALSE(tower.Object().Find("Area/Gain")->GetComponent<MeshRenderer>()->IsEnabled());
}

TEST_F(TowerLooksTest, AVisualObjectIsCutWithoutTouchingSharedOrHiddenMaterials) {
  auto& visual = Spawn<VisualObject>(R"(
components: {VisualObject: {}}
children: {Shown: {model: world/crate}, Hidden: {model: world/crate, material: hidden}})");
  // Fetches the material anew on each call, because the calls below may replace it.
  const auto materialOf = [&](const char* name) -> Material& {
    return visual.Object().Find(name)->GetComponent<MeshRenderer>()->GetMaterial();
  };
  const PropertyId height("_YPosition");
  visual.Initialize(true, 0);
  visual.SetMaterialProperty(height, 0.5f);

  EXPECT_EQ(materialOf("Shown").GetShader().Name(), "litCut");
  EXPECT_EQ(materialOf("Shown").GetFloat(height), 0.5f);
  EXPECT_EQ(Material::Default().GetShader().Name(), "lit");
  visual.SetMaterial(*Content::LoadAsset<Material>("hologram"));
  // Even after the whole object has been given another material, the hidden part must keep its
  // own, or it would become visible.
  EXPECT_EQ(materialOf("Hidden").GetShader().Name(), "hidden");
}

TEST_F(TowerLooksTest, ASpriteLooksFullOnlyWhenAllIsPaid) {
  auto& fill = Spawn<FillSpriteVisualController>(R"(
components:
  SpriteRenderer: {sprite: icon_steel, materials: [spriteFill]}
  FillSpriteVisualController: {sprite: ., endValue: 0.8})");
  // Below full payment the fill is scaled by endValue, so 0.99 gives 0.99 * 0.8 = 0.792. Full
  // payment jumps to 1 instead of 0.8, and a negative factor is held at 0.
  for (const auto& [paid, shown] : {std::pair(0.99f, 0.792f), {1.0f, 1.0f}, {-1.0f, 0.0f}}) {
    fill.ChangeFactor(paid);
    EXPECT_FLOAT_EQ(fill.GetComponent<SpriteRenderer>()->GetMaterial().GetFloat(PropertyId("_YUvFactor")),
                    shown);
  }
}

TEST_F(TowerLooksTest, AColourChangerIgnoresWhatIsNoColour) {
  auto& changer = Spawn<MaterialColorChanger>("{model: world/crate, components: {MaterialColorChanger: {}}}");
  auto& renderer = *changer.GetComponent<MeshRenderer>();
  changer.ChangeColor("ff0000", renderer);
  // Six characters long like a colour code, but not hexadecimal, so the red from the call before
  // must stay.
  changer.ChangeColor("grass!", renderer);
  EXPECT_EQ(renderer.GetMaterial().GetColor(PropertyId("_ColorTint")), (Color{1, 0, 0, 1}));
  EXPECT_EQ(Material::Default().GetColor(PropertyId("_ColorTint")), WHITE);
}

}  // namespace
}  // namespace game
