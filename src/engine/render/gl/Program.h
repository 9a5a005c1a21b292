#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/gl/Device.h"

namespace engine::gl {

/// A linked pair of shaders from content/shaders. Their files leave out the version and precision lines, and
/// may say `#include "other.glsl"`. A default one is empty and tests false.
class Program {
 public:
  Program() = default;
  /// Takes file names such as "model.vert". Throws a `GraphicsError` that names the file at fault.
  Program(std::string_view vertexFile, std::string_view fragmentFile,
          const std::vector<std::string>& defines = {});

  explicit operator bool() const { return static_cast<bool>(handle); }
  void Use() const;
  /// Look a uniform up once. One that the shaders lack is -1, which the setters ignore.
  int Location(const char* uniform) const;

  // These act on the program in use. A sampler is set to its unit.
  static void Set(int location, int value);
  static void Set(int location, float value);
  static void Set(int location, Vec2 value);
  static void Set(int location, Vec3 value);
  static void Set(int location, Vec4 value);
  static void Set(int location, Color value);
  static void Set(int location, const Mat4& value);

 private:
  Handle handle;
};

}  // namespace engine::gl
