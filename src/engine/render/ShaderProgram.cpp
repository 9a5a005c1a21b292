/*
 * Builds the forms of each shader on demand, keeps them by the shader's identity and feeds their
 * uniforms. `Of` returns a kept form or makes one, and Compile lets equal defines and fragment
 * files share a linked program. To draw, UseFor comes first, as it selects the program and sets
 * what holds for the whole list; SetStyle and SetInstances then set what changes between draws.
 */
#include "engine/render/ShaderProgram.h"

#include <map>

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

using gl::Program;

/// Surfaces look their shadow up this share of the map's span along their normal, so none shades itself.
constexpr float SHADOW_OFFSET = 1.6f / 1024;

struct Compiled {
  // Indexed by the value of Form, so its size must match that enum.
  std::array<std::optional<ShaderProgram>, 3> forms;
  bool isBroken = false;
};

Global<std::map<Id, Compiled>> compiled;
/// Shaders that differ only in their kind of surface, or forms that come to the same files and defines,
/// share one program: a software driver keeps a megabyte or so for each.
Global<std::map<std::vector<std::string>, std::weak_ptr<const Program>>> linked;
Global<gl::Texture> whiteTexture;

const gl::Texture& White() {
  if (!*whiteTexture) *whiteTexture = gl::Texture(Picture{1, 1, {255, 255, 255, 255}});
  return *whiteTexture;
}

std::shared_ptr<const Program> Compile(const Shader& shader, ShaderProgram::Form form) {
  std::vector<std::string> defines = shader.defines;
  if (form == ShaderProgram::Form::Loose) defines.emplace_back("LOOSE");
  if (form == ShaderProgram::Form::Shadow) defines.emplace_back("SHADOW_PASS");
  // The two choices differ in type, so this is a temporary string in either case, which the
  // reference keeps alive.
  const std::string& fragment = form == ShaderProgram::Form::Shadow ? "shadow.frag" : shader.fragment;
  // The defines keep their order in the key, so the same ones in another order make another
  // program.
  std::vector<std::string> key = defines;
  key.push_back(fragment);
  // Only a weak pointer is kept here: the program goes with the last ShaderProgram that shares it.
  // One that is gone or empty is linked anew.
  std::weak_ptr<const Program>& known = (*linked)[key];
  std::shared_ptr<const Program> program = known.lock();
  if (!program || !*program)
    known = program = std::make_shared<const Program>("world.vert", fragment, defines);
  return program;
}

}  // namespace

const ShaderProgram* ShaderProgram::Of(const Shader& shader, Form form) {
  Compiled& known = (*compiled)[shader.Identity()];
  // One failed form turns off all forms of the shader, even those that compiled, and keeps the
  // error from being logged again.
  if (known.isBroken) return nullptr;
  std::optional<ShaderProgram>& slot = known.forms[static_cast<int>(form)];
  // A form whose program has become empty is built again in the same place.
  if (slot && slot->program) return &*slot;
  try {
    return &slot.emplace(shader, form);
  } catch (const std::runtime_error& error) {
    known.isBroken = true;
    LogError("{}", error.what());
    return nullptr;
  }
}

// The initialisers depend on the order of the members: `shared` must exist before `program` refers
// to it, and `program` before the locations are looked up.
ShaderProgram::ShaderProgram(const Shader& shader, Form form)
    : form(form),
      shared(Compile(shader, form)),
      program(*shared),
      viewProjection(program.Location("uViewProjection")),
      sunViewProjection(program.Location("uSunViewProjection")),
      eye(program.Location("uEye")),
      towardsSun(program.Location("uTowardsSun")),
      fog(program.Location("uFog")),
      shadowOffset(program.Location("uShadowOffset")),
      time(program.Location("uTime")),
      color(program.Location("_Color")),
      firstTexel(program.Location("uFirstTexel")),
      stride(program.Location("uStride")),
      readsShadowMap(program.Location("uShadowMap") >= 0) {
  // Adds a location for each default, used or not, because SetStyle walks both lists in step.
  for (const MaterialProperty& property : shader.Defaults()) {
    propertyLocations.push_back(program.Location(property.id.Name().c_str()));
  }
  program.Use();
  // The texture units of these two are fixed, so they are set once, which needs the program in
  // use.
  Program::Set(program.Location("uInstances"), INSTANCE_UNIT);
  Program::Set(program.Location("uShadowMap"), SHADOW_UNIT);
}

void ShaderProgram::UseFor(const DrawList& list) const {
  const View& view = list.GetView();
  program.Use();
  // The shadow form draws as the sun sees the scene, the others as the camera does.
  Program::Set(viewProjection, form == Form::Shadow ? list.SunViewProjection() : view.viewProjection);
  Program::Set(sunViewProjection, list.SunViewProjection());
  Program::Set(eye, view.position);
  Program::Set(towardsSun, view.lighting.towardsSun);
  Program::Set(fog, view.lighting.fog);
  // A span of 64 gives an offset of 0.1.
  Program::Set(shadowOffset, list.ShadowSpan() * SHADOW_OFFSET);
  Program::Set(time, Time::Now());
}

void ShaderProgram::SetStyle(const TriangleStyle& style) const {
  const Material& material = *style.material;
  Program::Set(color, material.MainColor());
  int unit = FIRST_MATERIAL_UNIT;
  const int* location = propertyLocations.data();
  // The default's type decides which getter is called. The material must belong to the shader this
  // program was made from, or the locations would not fit.
  for (const auto& [id, value] : material.GetShader().Defaults()) {
    if (std::holds_alternative<float>(value)) {
      Program::Set(*location, material.GetFloat(id));
    } else if (std::holds_alternative<Color>(value)) {
      Program::Set(*location, material.GetColor(id));
    } else if (std::holds_alternative<Mat4>(value)) {
      Program::Set(*location, material.GetMatrix(id));
    } else {
      const Texture* own = material.GetTexture(id);
      // `unit` rises only with textures, so it still has its first value just at the first
      // texture, whatever floats or colours came before. Two textures take units 2 and 3.
      const bool isReplaced = style.texture && unit == FIRST_MATERIAL_UNIT;
      (isReplaced ? style.texture->DeviceTexture() : own ? own->OnDevice() : White()).Bind(unit);
      Program::Set(*location, unit++);
    }
    location++;
  }
}

void ShaderProgram::SetInstances(int first, int texelsEach) const {
  Program::Set(firstTexel, first);
  Program::Set(stride, texelsEach);
}

}  // namespace engine
