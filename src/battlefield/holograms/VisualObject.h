#pragma once

#include <memory>
#include <vector>

#include "foundation/Prelude.h"

namespace engine {
class Material;
class PropertyId;
class Renderer;
}  // namespace engine

namespace game {

class UpgradedSkinComponent;

/// A model that is only for looking at: a tower in a hologram or on the menu's pedestal. It can wear any of
/// its looks, and takes materials of its own so that it can be recoloured or cut. A slot that is drawn with
/// the hiding shader stays hidden.
class VisualObject : public Component {
 public:
  static constexpr std::string_view DISABLE_MESH_SHADER_NAME = "hidden";

  VisualObject();
  ~VisualObject() override;

  /// `isNeedReplaceMaterials` swaps each shader for its variant that is cut at a height.
  void Initialize(bool isNeedReplaceMaterials, int upgradeNumber);
  /// 0 is the plain model.
  void ChangeUpgrade(int upgradeNumber);
  void SetDefaultSkin();
  void CloneMaterials(bool isNeedReplaceMaterials);
  void SetMaterial(const Material& material);
  /// Reaches only the materials that it has cloned or been given.
  void SetMaterialProperty(PropertyId property, float value);
  static std::unique_ptr<Material> TryGetDiscardMaterialBySource(const Material& source);

 protected:
  void WhenLoaded() override;

 private:
  template <class Function>
  void ForEachShownSlot(Function function);

  std::vector<Ref<Renderer>> renderers;
  Ref<UpgradedSkinComponent> upgradedSkinComponent;

  std::vector<std::unique_ptr<Material>> currentMaterials;

  STEELHOLD_FIELDS(VisualObject, Component, renderers, upgradedSkinComponent)
};

}  // namespace game
