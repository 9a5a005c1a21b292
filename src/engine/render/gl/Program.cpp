/*
 * Builds a shader program from text files and sets its uniforms. Each stage's source is the
 * preamble, one `#define` per name, then the file with its includes pasted in; both stages are
 * compiled and attached, then linked. A failure to compile or link throws with the first line of
 * the driver's log.
 */
#include "engine/render/gl/Program.h"

#include <epoxy/gl.h>
#include <fmt/core.h>

#include "engine/assets/Content.h"
#include "engine/core/Text.h"

namespace engine::gl {
namespace {

constexpr std::string_view PREAMBLE =
    "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2DShadow;\n";
constexpr int MAX_INCLUDE_DEPTH = 8;

/// Keeps the line numbers of the driver's messages true to each file.
std::string ReadSource(std::string_view file, int depth = 0) {
  // Depths 0 to 8 pass, so a file may stand under eight others; one that includes itself is
  // stopped at depth 9.
  if (depth > MAX_INCLUDE_DEPTH) throw GraphicsError(fmt::format("shaders/{} includes itself.", file));
  const std::string text = Content::ReadText(fmt::format("shaders/{}", file));
  std::string source = "#line 1\n";
  int nextLine = 1;
  for (const std::string_view line : Split(text, '\n')) {
    nextLine++;
    if (const auto words = Split(line, '"'); line.starts_with("#include") && words.size() > 1) {
      source += fmt::format("{}#line {}\n", ReadSource(words[1], depth + 1), nextLine);
    } else {
      source += fmt::format("{}\n", line);
    }
  }
  return source;
}

std::string FirstComplaint(GLuint object, PFNGLGETSHADERINFOLOGPROC readLog) {
  char log[512]{};
  readLog(object, sizeof log, nullptr, log);
  const std::string_view text = log;
  return std::string(text.substr(0, text.find('\n')));
}

void Attach(GLuint program, GLenum stage, std::string_view file, const std::vector<std::string>& defines) {
  // The version line must open the source, and the defines must precede the conditions that test
  // them.
  std::string source(PREAMBLE);
  for (const std::string& name : defines) source += fmt::format("#define {}\n", name);
  source += ReadSource(file);

  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  // From here on the program keeps the shader, and frees it when it goes.
  glAttachShader(program, shader);
  glDeleteShader(shader);

  GLint isCompiled = GL_FALSE;
  // The shader is only marked for deletion while the program holds it, so its status and log can
  // still be read.
  glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
  if (!isCompiled) {
    throw GraphicsError(
        fmt::format("shaders/{} does not compile: {}", file, FirstComplaint(shader, glGetShaderInfoLog)));
  }
}

}  // namespace

Program::Program(std::string_view vertexFile, std::string_view fragmentFile,
                 const std::vector<std::string>& defines)
    : handle(Handle::Kind::Program) {
  // If this throws, `handle` is already built and its destructor deletes the program.
  Attach(handle.Name(), GL_VERTEX_SHADER, vertexFile, defines);
  Attach(handle.Name(), GL_FRAGMENT_SHADER, fragmentFile, defines);
  glLinkProgram(handle.Name());
  GLint isLinked = GL_FALSE;
  glGetProgramiv(handle.Name(), GL_LINK_STATUS, &isLinked);
  if (!isLinked) {
    throw GraphicsError(fmt::format("shaders/{} does not fit {}: {}", fragmentFile, vertexFile,
                                    FirstComplaint(handle.Name(), glGetProgramInfoLog)));
  }
}

void Program::Use() const { glUseProgram(handle.Name()); }
int Program::Location(const char* uniform) const { return glGetUniformLocation(handle.Name(), uniform); }

void Program::Set(int location, int value) { glUniform1i(location, value); }
void Program::Set(int location, float value) { glUniform1f(location, value); }
void Program::Set(int location, Vec2 value) { glUniform2f(location, value.x, value.y); }
void Program::Set(int location, Vec3 value) { glUniform3f(location, value.x, value.y, value.z); }
void Program::Set(int location, Vec4 value) { glUniform4f(location, value.x, value.y, value.z, value.w); }
void Program::Set(int location, Color value) { glUniform4f(location, value.r, value.g, value.b, value.a); }
void Program::Set(int location, const Mat4& value) {
  // Nothing is transposed, so the columns must lie one after another in memory.
  glUniformMatrix4fv(location, 1, GL_FALSE, &value[0][0]);
}

}  // namespace engine::gl
