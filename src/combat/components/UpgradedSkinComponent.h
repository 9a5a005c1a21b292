#pragma once

#include <vector>

#include "combat/effects/EffectGenerateInfo.h"

namespace engine {
class Material;
class Mesh;
class MeshRenderer;
}  // namespace engine

namespace game {

struct ChangePositionsInfo {
  Ref<SceneObject> changePositionTransform;
  /// Local.
  Vec3 newPosition = ZERO;

  STEELHOLD_RECORD(ChangePositionsInfo, changePositionTransform, newPosition)
};

/// One change of a unit's look: another mesh, objects shown and hidden, parts moved.
struct SkinInfo {
  void ApplySkin() const;

  /// Whether the renderer, if there is one, gets the mesh and any materials.
  bool isChangeVisual = true;
  Ref<MeshRenderer> renderer;
  Ref<Mesh> skinMesh;
  std::vector<Ref<Material>> materials;
  std::vector<Ref<SceneObject>> objectToActive;
  std::vector<Ref<SceneObject>> objectToDisable;
  bool shouldChangeTransformPosition = false;
  std::vector<ChangePositionsInfo> changePositionsInfo;

  STEELHOLD_RECORD(SkinInfo, isChangeVisual, renderer, skinMesh, materials, objectToActive, objectToDisable,
                   shouldChangeTransformPosition, changePositionsInfo)
};

/// Content may write just the list.
struct SkinsList {
  void Apply() const;
  static DataNode ExpandData(const DataNode& data);

  std::vector<SkinInfo> skins;

  STEELHOLD_RECORD(SkinsList, skins)
};

/// Changes a unit's look as its upgrade level rises. A level without a skin wears that of the nearest level
/// below, and one below them all changes nothing.
class UpgradedSkinComponent : public Component {
 public:
  void UpgradeApplied(int upgradeLevel, bool isWithEffect);
  void SetDefaultSkin();
  void PlayUpgradeEffect() const { upgradeEffectGenerationInfo.CreateAndPlayEffect(); }

 protected:
  void Validate(Validator& validator) const override;

 private:
  /// By ascending level.
  OrderedMap<int, SkinsList> skinsByUpgradeInfo;
  SkinsList defaultSkin;
  EffectGenerateInfo upgradeEffectGenerationInfo;

  int currentUpgradeLevelForSkin = -1;

  STEELHOLD_FIELDS(UpgradedSkinComponent, Component, skinsByUpgradeInfo, defaultSkin,
                   upgradeEffectGenerationInfo)
};

/// The last entry, in a table by ascending level, whose level has been reached; null when none has.
template <class T>
const std::pair<int, T>* FindReachedLevel(const OrderedMap<int, T>& byLevel, int level) {
  const std::pair<int, T>* reached = nullptr;
  for (const auto& entry : byLevel) {
    if (entry.first > level) break;
    reached = &entry;
  }
  return reached;
}

}  // namespace game
