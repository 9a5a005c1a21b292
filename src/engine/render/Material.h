#pragma once

#include <variant>

#include "engine/scene/Reflected.h"

namespace engine {

class Shader;
class Texture;

/// The name of a shader's property, looked up once: `const PropertyId ANGLE("_Angle");`.
class PropertyId {
 public:
  explicit PropertyId(std::string_view name);

  const std::string& Name() const;
  int Index() const { return index; }
  bool operator==(const PropertyId&) const = default;

 private:
  int index;
};

struct MaterialProperty {
  PropertyId id;
  std::variant<float, Color, Mat4, Ref<Texture>> value;
};

/// A shader and values for its properties, from content/materials. What it leaves unset has the shader's
/// default, and a property that nobody set reads as 0, white, the identity or no texture. One from content is
/// shared by all that use it: change a `Copy`, or a renderer's `OwnMaterial`.
class Material : public Asset {
 public:
  static constexpr std::string_view CONTENT_FOLDER = "materials";
  /// "lit", which a renderer uses for a slot that has no other.
  static Material& Default();
  /// "sprite", the same for sprites and loose triangles.
  static Material& ForSprites();

  /// Renderers only refer to a copy, so keep it for as long as they use it.
  std::unique_ptr<Material> Copy() const;
  /// The name of the material in content that this is, or descends from by copying.
  std::string SourceName() const { return sourceName.empty() ? Name() : sourceName; }

  const Shader& GetShader() const;
  void SetShader(Shader& newShader);

  /// "_Color", which multiplies all that is drawn.
  Color MainColor() const { return color; }
  void SetMainColor(Color newColor) { color = newColor; }

  float GetFloat(PropertyId id) const;
  void SetFloat(PropertyId id, float value);
  Color GetColor(PropertyId id) const;
  void SetColor(PropertyId id, Color value);
  Mat4 GetMatrix(PropertyId id) const;
  void SetMatrix(PropertyId id, const Mat4& value);
  Texture* GetTexture(PropertyId id) const;
  void SetTexture(PropertyId id, Texture* value);

  const std::vector<MaterialProperty>& Properties() const { return properties; }

 protected:
  void WhenLoaded() override;
  void Validate(Validator& validator) const override;

 private:
  template <class T>
  T Get(PropertyId id) const;
  void Set(MaterialProperty property);

  Ref<Shader> shader;
  Color color;
  OrderedMap<std::string, float> floats;
  OrderedMap<std::string, Color> colors;
  OrderedMap<std::string, Ref<Texture>> textures;

  std::vector<MaterialProperty> properties;
  std::string sourceName;

  STEELHOLD_FIELDS(Material, Asset, shader, color, floats, colors, textures)
};

}  // namespace engine
