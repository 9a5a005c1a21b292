#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace game {

struct CharInfo {
  /// One character.
  std::string number;
  Ref<MeshRenderer> meshFilterPrefab;

  STEELHOLD_RECORD(CharInfo, number, meshFilterPrefab)
};

/// Spells a text with one mesh for each character, in a row along the world's x axis about its parent object.
/// A character that has no template is left out.
class String3D : public Component {
 public:
  void SetString(std::string_view text) { SetString(text, defaultMaterial); }
  /// Without a material, the characters keep their templates'.
  void SetString(std::string_view text, Ref<Material> material);

  /// Whether the next text is spelt backwards.
  bool IsInverse() const { return isInverse; }
  void SetInverse(bool inverse) { isInverse = inverse; }

 protected:
  void WhenLoaded() override;

 private:
  std::vector<Ref<MeshRenderer>> TemplatesFor(std::string_view text) const;

  std::vector<CharInfo> allChars;
  /// Its own object unless set.
  Ref<SceneObject> meshParentTransform;
  float charScaleCoefficient = 1;
  float distanceBetweenChars = 0.2f;
  Ref<Material> defaultMaterial;

  std::vector<Ref<MeshRenderer>> existedMeshs;
  bool isInverse = false;

  STEELHOLD_FIELDS(String3D, Component, allChars, meshParentTransform, charScaleCoefficient,
                   distanceBetweenChars, defaultMaterial)
};

}  // namespace game
