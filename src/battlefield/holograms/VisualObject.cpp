/*
 * Gives a display model its look and materials of its own, so that changing a property here
 * doesn't touch the source materials. The look is set first, then the visible slots get either a
 * clone each or one shared copy. The renderers only refer to these materials, while
 * currentMaterials owns them, so a replacement must be in every visible slot before the old ones
 * are released.
 */
#include "battlefield/holograms/VisualObject.h"

#include "combat/components/UpgradedSkinComponent.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

namespace game {
namespace {

/// Each shader that models are drawn with, and its variant that ends at a height.
constexpr std::pair<std::string_view, std::string_view> REPLACED_SHADERS_NAMES[] = {{"lit", "litCut"}};

}  // namespace

STEELHOLD_REGISTER(VisualObject)

VisualObject::VisualObject() = default;
// Defined here, where Material is a complete type; the header only declares it, and a unique_ptr
// can't delete an incomplete type.
VisualObject::~VisualObject() = default;

void VisualObject::WhenLoaded() {
  // References that are already filled in are kept; the search covers only what was left empty.
  if (!upgradedSkinComponent)
    upgradedSkinComponent = GetComponentInChildren<UpgradedSkinComponent>(Search::All);
  if (!renderers.empty()) return;
  for (const auto& renderer : GetComponentsInChildren<MeshRenderer>(Search::All))
    renderers.emplace_back(renderer);
}

void VisualObject::Initialize(bool isNeedReplaceMaterials, int upgradeNumber) {
  ChangeUpgrade(upgradeNumber);
  CloneMaterials(isNeedReplaceMaterials);
}

void VisualObject::ChangeUpgrade(int upgradeNumber) {
  if (upgradeNumber == 0) return SetDefaultSkin();
  if (upgradedSkinComponent) upgradedSkinComponent->UpgradeApplied(upgradeNumber, false);
}

void VisualObject::SetDefaultSkin() {
  if (upgradedSkinComponent) upgradedSkinComponent->SetDefaultSkin();
}

template <class Function>
void VisualObject::ForEachShownSlot(Function function) {
  for (const auto& renderer : renderers) {
    for (int slot = 0; slot < renderer->MaterialCount(); slot++) {
      // The shader is read afresh on each pass, so a slot that a change of look has hidden or
      // shown is judged by its present state.
      if (renderer->GetMaterial(slot).GetShader().Name() != DISABLE_MESH_SHADER_NAME)
        function(*renderer, slot);
    }
  }
}

void VisualObject::CloneMaterials(bool isNeedReplaceMaterials) {
  // The clones gather in a local list because a source may itself belong to currentMaterials, when
  // the model is cloned a second time. Releasing the old list before the loop ends would leave
  // renderers and sources pointing at freed materials.
  std::vector<std::unique_ptr<Material>> clones;
  ForEachShownSlot([&](Renderer& renderer, int slot) {
    const Material& source = renderer.GetMaterial(slot);
    clones.push_back(isNeedReplaceMaterials ? TryGetDiscardMaterialBySource(source) : source.Copy());
    renderer.SetMaterial(*clones.back(), slot);
  });
  currentMaterials = std::move(clones);
}

std::unique_ptr<Material> VisualObject::TryGetDiscardMaterialBySource(const Material& source) {
  std::unique_ptr<Material> copy = source.Copy();
  for (const auto& [plain, cut] : REPLACED_SHADERS_NAMES) {
    // A "lit" source becomes "litCut". A shader that isn't in the table, "litCut" included, is
    // kept, so cloning a cut model again leaves it cut.
    if (source.GetShader().Name() == plain) copy->SetShader(*Ref(Content::LoadAsset<Shader>(cut)));
  }
  return copy;
}

void VisualObject::SetMaterial(const Material& material) {
  // Copied before the list is cleared, since the argument may be one of the materials in it. All
  // visible slots share this one copy, so a single property write reaches them all.
  std::unique_ptr<Material> copy = material.Copy();
  ForEachShownSlot([&](Renderer& renderer, int slot) { renderer.SetMaterial(*copy, slot); });
  currentMaterials.clear();
  currentMaterials.push_back(std::move(copy));
}

void VisualObject::SetMaterialProperty(PropertyId property, float value) {
  for (const auto& material : currentMaterials) material->SetFloat(property, value);
}

}  // namespace game
