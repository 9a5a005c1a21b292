#pragma once

#include "engine/render/Material.h"

namespace engine {

// clang-format off
STEELHOLD_ENUM(Surface,
               Opaque,
               Decal,       // transparent, and lies on the ground under everything else that is
               Transparent,
               Glass,       // transparent, but hides its own far side
               Additive,
               Hidden);
// clang-format on

/// A way to draw, described by content/shaders/<name>.yaml: its fragment file, its kind of surface and the
/// defaults of its properties. Find one with `Content::LoadAsset<Shader>("litCut")`. One that does not
/// compile is logged once and draws nothing.
class Shader : public Asset {
 public:
  static constexpr std::string_view CONTENT_FOLDER = "shaders";

  bool IsOpaque() const { return surface == Surface::Opaque; }
  const std::vector<MaterialProperty>& Defaults() const { return defaults; }

  std::string fragment;
  std::vector<std::string> defines;
  Surface surface = Surface::Opaque;
  bool isTwoSided = false;
  bool castsShadows = false;

 protected:
  void WhenLoaded() override;
  void Validate(Validator& validator) const override;

 private:
  OrderedMap<std::string, float> floats;
  OrderedMap<std::string, Color> colors;
  std::vector<std::string> matrices;
  std::vector<std::string> textures;

  std::vector<MaterialProperty> defaults;

  STEELHOLD_FIELDS(Shader, Asset, fragment, defines, surface, isTwoSided, castsShadows, floats, colors,
                   matrices, textures)
};

}  // namespace engine
