#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/gl/Handle.h"

namespace tumble::gl {

// A linked GLSL ES 3.00 program.
class Shader {
 public:
  Shader() = default;
  // The version line and the default precisions are put in front of both sources. Throws the compiler's log.
  Shader(std::string_view vertexSource, std::string_view fragmentSource);

  explicit operator bool() const { return bool(_program); }
  void Use() const;

  // For the program in use. A uniform that it does not have is ignored.
  void Set(std::string_view name, int value) const;
  void Set(std::string_view name, float value) const;
  void Set(std::string_view name, Vec2 value) const;
  void Set(std::string_view name, Vec3 value) const;
  void Set(std::string_view name, Vec4 value) const;
  void Set(std::string_view name, Color value) const { Set(name, Vec4(value.R, value.G, value.B, value.A)); }
  void Set(std::string_view name, const glm::mat3& value) const;
  void Set(std::string_view name, const Mat4& value) const;

 private:
  int Location(std::string_view name) const;

  Handle _program;
  mutable std::map<std::string, int, std::less<>> _locations;
};

}  // namespace tumble::gl
