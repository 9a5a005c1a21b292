/*
 * Tints the materials of a renderer that it is handed, and moves an object after its target each
 * frame. Both colour calls end in `Change`, which differs only by shader property.
 */
#include "foundation/scene/SceneHelpers.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace game {

STEELHOLD_REGISTER(MaterialColorChanger)
STEELHOLD_REGISTER(ObjectFollower)

void MaterialColorChanger::ChangeColor(std::string_view hexColor, Renderer& renderer) const {
  Change(PropertyId("_ColorTint"), hexColor, renderer);
}

void MaterialColorChanger::ChangeEmission(std::string_view hexColor, Renderer& renderer) const {
  Change(PropertyId("_EmissionColor"), hexColor, renderer);
}

void MaterialColorChanger::Change(PropertyId property, std::string_view hexColor, Renderer& renderer) const {
  // The added "FF" makes the colour opaque: "FF8800" is read as "#FF8800FF".
  const std::optional<Color> color = Color::FromHex(fmt::format("#{}FF", hexColor));
  if (!color) return;
  for (int slot = 0; slot < renderer.MaterialCount(); slot++) {
    const std::string name = renderer.GetMaterial(slot).SourceName();
    const auto isThis = [&](const Ref<Material>& saved) { return saved->SourceName() == name; };
    // Source names are compared, not pointers, so copies of a saved material match as well.
    // `OwnMaterial` is asked only for the slots that will be recoloured.
    if (std::ranges::none_of(materialsToSave, isThis)) renderer.OwnMaterial(slot).SetColor(property, *color);
  }
}

void ObjectFollower::EachFrame() {
  if (targetTransform) Object().SetPosition(targetTransform->Position() + offset);
}

}  // namespace game
