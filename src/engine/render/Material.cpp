/*
 * Keeps a material's property values and answers lookups by id. A `PropertyId` turns a name into
 * an index in one shared table, so that later comparisons are between integers. Reads try the
 * material's own values, then the shader's defaults, then an empty value of the type asked for.
 * The main color stands apart in its own field, and `WhenLoaded` moves the values read from
 * content into the list that lookups search.
 */
#include "engine/render/Material.h"

#include <deque>

#include "engine/assets/Content.h"
#include "engine/core/Global.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

/// Ids are made before any application and stay good after it, so this is not a `Global`.
std::deque<std::string>& PropertyNames() {
  // Made on first use, so ids at namespace scope can be built in whatever order source files
  // initialize. A deque keeps its strings in place as it grows, which the references given out by
  // `Name` rely on.
  static std::deque<std::string> names;
  return names;
}

const PropertyId MAIN_COLOR("_Color");

Global<Ref<Material>> litMaterial, spriteMaterial;

Material& LoadOnce(Ref<Material>& kept, std::string_view name) {
  if (!kept) kept = Content::LoadAsset<Material>(name);
  return *kept;
}

template <class Properties>
auto* Find(Properties& properties, PropertyId id) {
  const auto found = std::find_if(properties.begin(), properties.end(),
                                  [id](const MaterialProperty& property) { return property.id == id; });
  return found == properties.end() ? nullptr : &*found;
}

}  // namespace

PropertyId::PropertyId(std::string_view name) {
  auto& names = PropertyNames();
  // A name not found yields the table's size, which is the index it gets when appended: the first
  // name is 0, the next new one 1, and repeating the first gives 0 again.
  index = static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
  if (index == std::ssize(names)) names.emplace_back(name);
}

const std::string& PropertyId::Name() const { return PropertyNames()[index]; }

STEELHOLD_REGISTER(Material)

Material& Material::Default() { return LoadOnce(*litMaterial, "lit"); }
Material& Material::ForSprites() { return LoadOnce(*spriteMaterial, "sprite"); }

std::unique_ptr<Material> Material::Copy() const {
  auto copy = std::make_unique<Material>();
  copy->shader = shader;
  copy->color = color;
  copy->properties = properties;
  // Taken through `SourceName()`, so a copy of a copy still names the material that the chain
  // began with. The three maps are left out because `WhenLoaded` has already put their values into
  // `properties`.
  copy->sourceName = SourceName();
  return copy;
}

const Shader& Material::GetShader() const { return *shader; }
void Material::SetShader(Shader& newShader) { shader = newShader; }

template <class T>
T Material::Get(PropertyId id) const {
  const MaterialProperty* property = Find(properties, id);
  if (!property && shader) property = Find(shader->Defaults(), id);
  // A value of another kind reads as `T{}`, even if the shader has a default of the right kind:
  // the search stops at the first entry with this id.
  const T* value = property ? std::get_if<T>(&property->value) : nullptr;
  return value ? *value : T{};
}

void Material::Set(MaterialProperty property) {
  if (MaterialProperty* known = Find(properties, property.id)) {
    *known = property;
  } else {
    properties.push_back(property);
  }
}

float Material::GetFloat(PropertyId id) const { return Get<float>(id); }
void Material::SetFloat(PropertyId id, float value) { Set({id, value}); }
// The main color is read from its field alone, so neither `properties` nor the shader's default
// for it is consulted.
Color Material::GetColor(PropertyId id) const { return id == MAIN_COLOR ? color : Get<Color>(id); }
void Material::SetColor(PropertyId id, Color value) {
  id == MAIN_COLOR ? SetMainColor(value) : Set({id, value});
}
Mat4 Material::GetMatrix(PropertyId id) const { return Get<Mat4>(id); }
void Material::SetMatrix(PropertyId id, const Mat4& value) { Set({id, value}); }
Texture* Material::GetTexture(PropertyId id) const { return Get<Ref<Texture>>(id).Get(); }
// Null is stored as an empty reference, which hides the shader's default texture instead of
// bringing it back.
void Material::SetTexture(PropertyId id, Texture* value) { Set({id, Ref(value)}); }

// Goes through the setters, so a "_Color" among `colors` replaces the `color` field, and a name
// found in several maps keeps the value set last, textures after colors after floats.
void Material::WhenLoaded() {
  for (const auto& [name, value] : floats) SetFloat(PropertyId(name), value);
  for (const auto& [name, value] : colors) SetColor(PropertyId(name), value);
  for (const auto& [name, value] : textures) SetTexture(PropertyId(name), value.Get());
}

void Material::Validate(Validator& validator) const {
  validator.Require(shader, "a material needs a shader");
  if (!shader) return;
  for (const MaterialProperty& property : properties) {
    const MaterialProperty* known = Find(shader->Defaults(), property.id);
    // Compares which alternative the variants hold, not their values: a float (index 0) set where
    // the shader's default is a texture (index 3) does not pass.
    validator.Require(known && known->value.index() == property.value.index(),
                      fmt::format("the shader has no property '{}' of that kind", property.id.Name()));
  }
}

}  // namespace engine
