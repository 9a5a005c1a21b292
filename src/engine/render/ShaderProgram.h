#pragma once

#include <memory>

#include "engine/render/DrawList.h"
#include "engine/render/Shader.h"
#include "engine/render/gl/Program.h"

namespace engine {

/// One compiled form of a `Shader`, with its uniforms looked up. Each is made on first use and then kept.
class ShaderProgram {
 public:
  enum class Form { Model, Loose, Shadow };
  static constexpr int INSTANCE_UNIT = 0, SHADOW_UNIT = 1, FIRST_MATERIAL_UNIT = 2;

  /// Null when the shader does not compile, which is logged the first time.
  static const ShaderProgram* Of(const Shader& shader, Form form);

  ShaderProgram(const Shader& shader, Form form);

  /// Makes it the program in use. The setters below need that.
  void UseFor(const DrawList& list) const;
  /// The style's texture takes the place of the shader's first.
  void SetStyle(const TriangleStyle& style) const;
  void SetInstances(int firstTexel, int stride) const;
  bool ReadsShadowMap() const { return readsShadowMap; }

 private:
  Form form;
  /// Others made from the same files and defines share it. Each sets all it draws with before it draws.
  std::shared_ptr<const gl::Program> shared;
  const gl::Program& program;
  int viewProjection, sunViewProjection, eye, towardsSun, fog, shadowOffset, time, color, firstTexel, stride;
  bool readsShadowMap;
  /// In the order of the shader's defaults.
  std::vector<int> propertyLocations;
};

}  // namespace engine
