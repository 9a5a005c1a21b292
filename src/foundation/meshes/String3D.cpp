/*
 * Builds a row of character meshes from templates. `SetString` removes the previous row, asks
 * `TemplatesFor` for the template of each known character, places a copy of each by the running
 * length, and at the end shifts the row back by half of that length. `existedMeshs` holds the
 * current row so that the next call can remove it.
 */
#include "foundation/meshes/String3D.h"

#include "engine/core/Utf8.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/core/Extensions.h"

namespace game {
namespace {

/// Along x, as the template is turned and scaled.
float WidthOf(const MeshRenderer& character) {
  const SceneObject& object = character.Object();
  const Vec3 size = character.GetMesh()->LocalBounds().Size() * object.LocalScale();
  // The inverse rotation tells which of the template's own axes lie along x. After a quarter turn
  // about y that is its z axis, so the z size is returned.
  return Dot(glm::abs(Inverse(object.LocalRotation()) * RIGHT), size);
}

}  // namespace

STEELHOLD_REGISTER(String3D)

void String3D::SetString(std::string_view text, Ref<Material> material) {
  Extensions::DestroyAllFromScene(existedMeshs);
  float length = 0;
  for (const Ref<MeshRenderer>& source : TemplatesFor(text)) {
    if (!existedMeshs.empty()) length += distanceBetweenChars;
    length += WidthOf(*source) * charScaleCoefficient;
    MeshRenderer& character = Instantiate(
        *source,
        {.position = meshParentTransform->Position() + RIGHT * length, .parent = meshParentTransform.Get()});
    character.Object().SetLocalScale(source->Object().LocalScale() * charScaleCoefficient);
    if (material) character.SetMaterial(*material);
    existedMeshs.emplace_back(character);
  }
  for (const Ref<MeshRenderer>& character : existedMeshs) {
    // The shift needs the full length, which is known only once the last character is measured.
    character->Object().SetPosition(character->Object().Position() - RIGHT * (length / 2));
  }
}

void String3D::WhenLoaded() {
  if (!meshParentTransform) meshParentTransform = Object();
}

std::vector<Ref<MeshRenderer>> String3D::TemplatesFor(std::string_view text) const {
  std::vector<Ref<MeshRenderer>> templates;
  for (std::size_t at = 0; at < text.size();) {
    std::string character;
    // The loop has no step of its own: `ReadUtf8` moves `at` past a whole character, even one of
    // several bytes.
    AppendUtf8(character, ReadUtf8(text, at));
    const auto info = std::ranges::find(allChars, character, &CharInfo::number);
    if (info != allChars.end()) templates.push_back(info->meshFilterPrefab);
  }
  // Reversing the templates instead of the text keeps characters of several bytes whole.
  if (isInverse) std::ranges::reverse(templates);
  return templates;
}

}  // namespace game
