/*
 * Gathers a shader's floats, colours, matrices and textures, in that order, into one list of
 * defaults, to which ShaderProgram matches its uniform locations by position.
 */
#include "engine/render/Shader.h"

#include "engine/assets/Content.h"
#include "engine/render/Texture.h"

namespace engine {

STEELHOLD_REGISTER(Shader)

void Shader::WhenLoaded() {
  for (const auto& [name, value] : floats) defaults.push_back({PropertyId(name), value});
  for (const auto& [name, value] : colors) defaults.push_back({PropertyId(name), value});
  // Matrices and textures are listed by name alone, so they get a placeholder value whose type
  // tells their kind.
  for (const std::string& name : matrices) defaults.push_back({PropertyId(name), Mat4()});
  for (const std::string& name : textures) defaults.push_back({PropertyId(name), Ref<Texture>()});
}

void Shader::Validate(Validator& validator) const {
  validator.Require(
      surface == Surface::Hidden || (!fragment.empty() && Content::FindFile("shaders/" + fragment)),
      fmt::format("there is no fragment file '{}'", fragment));
}

}  // namespace engine
