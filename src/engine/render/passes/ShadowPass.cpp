#include "engine/render/passes/ShadowPass.h"

#include <GLES3/gl3.h>
#include <glm/ext/matrix_clip_space.hpp>

namespace tumble {

namespace {

// The map covers a ball of this radius, this far ahead of the camera, and what stands between it and the sun.
constexpr float Radius = 25;
constexpr float Ahead = 24;
constexpr float HalfDepth = 50;

constexpr std::string_view VertexSource = R"(
layout(location = 0) in vec3 position;
uniform mat4 toMap;
void main() { gl_Position = toMap * vec4(position, 1.0); }
)";

}  // namespace

ShadowPass::ShadowPass()
    : _map({.Width = MapSize, .Height = MapSize, .Format = gl::PixelFormat::Depth}),
      _shader(VertexSource, "void main() {}") {}

Mat4 ShadowPass::SunProjection(const View& view) {
  const Quat toSunSpace = glm::inverse(LookRotation(-view.Light.TowardSun));
  // Moving by whole texels keeps the shadows' edges from crawling as the camera moves.
  constexpr float Texel = 2 * Radius / MapSize;
  const Vec3 center = glm::round(toSunSpace * (view.Eye() + view.Forward() * Ahead) / Texel) * Texel;
  return glm::orthoLH_NO(-Radius, Radius, -Radius, Radius, -HalfDepth, HalfDepth) *
         PoseMatrix(-center, toSunSpace, Vec3(1));
}

void ShadowPass::Draw(const DrawList& list) const {
  _map.Bind();
  glClear(GL_DEPTH_BUFFER_BIT);
  // Pushing the depths back keeps a lit surface from shadowing itself.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(2, 24);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  _shader.Use();
  const Mat4 projection = SunProjection(list.GetView());
  for (const DrawItem& item : list.ShadowCasters()) {
    glFrontFace(IsMirroring(item.Model) ? GL_CCW : GL_CW);
    _shader.Set("toMap", projection * item.Model);
    item.ShadowShape->Draw();
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
}

}  // namespace tumble
