/*
 * Builds a GL program from two sources and sets its uniforms by name. The constructor compiles
 * both stages, links them, and throws with the driver's log at the first failure. Use has to come
 * before Set, because the glUniform calls act on the current program and not on this object.
 */
#include "engine/render/gl/Shader.h"

#include <array>
#include <stdexcept>

#include <GLES3/gl3.h>

namespace tumble::gl {

namespace {

// The version has to open a GLSL ES source, so the bodies must not bring their own. Floats in
// fragment shaders and sampler2DShadow have no default precision in the language, and a body that
// uses them would not compile without these lines.
constexpr std::string_view Preamble =
    "#version 300 es\n"
    "precision highp float;\n"
    "precision highp sampler2D;\n"
    "precision highp sampler2DShadow;\n";

using Log = std::array<char, 2048>;

void Attach(GLuint program, GLenum stage, std::string_view body) {
  // Deleted at the end of this function, though GL keeps an attached shader until its program lets
  // go of it.
  const Handle shader(glCreateShader(stage), glDeleteShader);
  const std::string source = std::string(Preamble).append(body);
  const char* text = source.c_str();
  // Without a length GL reads up to the terminating zero, which a string_view does not promise;
  // the joined string has one.
  glShaderSource(shader.Id(), 1, &text, nullptr);
  glCompileShader(shader.Id());

  GLint isCompiled = GL_FALSE;
  glGetShaderiv(shader.Id(), GL_COMPILE_STATUS, &isCompiled);
  if (!isCompiled) {
    Log log{};
    glGetShaderInfoLog(shader.Id(), log.size(), nullptr, log.data());
    throw std::runtime_error(std::string("a shader does not compile: ") + log.data());
  }
  glAttachShader(program, shader.Id());
}

}  // namespace

Shader::Shader(std::string_view vertexSource, std::string_view fragmentSource)
    : _program(glCreateProgram(), glDeleteProgram) {
  Attach(_program.Id(), GL_VERTEX_SHADER, vertexSource);
  Attach(_program.Id(), GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(_program.Id());

  GLint isLinked = GL_FALSE;
  glGetProgramiv(_program.Id(), GL_LINK_STATUS, &isLinked);
  // On a throw the program is still deleted, as its Handle is already complete.
  if (!isLinked) {
    Log log{};
    glGetProgramInfoLog(_program.Id(), log.size(), nullptr, log.data());
    throw std::runtime_error(std::string("a shader does not link: ") + log.data());
  }
}

void Shader::Use() const { glUseProgram(_program.Id()); }

void Shader::Set(std::string_view name, int value) const { glUniform1i(Location(name), value); }
void Shader::Set(std::string_view name, float value) const { glUniform1f(Location(name), value); }
void Shader::Set(std::string_view name, Vec2 value) const { glUniform2fv(Location(name), 1, &value.x); }
void Shader::Set(std::string_view name, Vec3 value) const { glUniform3fv(Location(name), 1, &value.x); }
void Shader::Set(std::string_view name, Vec4 value) const { glUniform4fv(Location(name), 1, &value.x); }

void Shader::Set(std::string_view name, const glm::mat3& value) const {
  // GLM stores columns one after another, as GL expects, so nothing is transposed.
  glUniformMatrix3fv(Location(name), 1, GL_FALSE, &value[0].x);
}

void Shader::Set(std::string_view name, const Mat4& value) const {
  glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x);
}

// Asks GL once per name and remembers the answer. That includes the -1 for a uniform the program
// lacks, which glUniform calls silently ignore.
int Shader::Location(std::string_view name) const {
  if (const auto known = _locations.find(name); known != _locations.end()) return known->second;
  const std::string key(name);
  return _locations[key] = glGetUniformLocation(_program.Id(), key.c_str());
}

}  // namespace tumble::gl
