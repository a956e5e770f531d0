/*
 * Walks the nodes of each active canvas from back to front and turns what their widgets paint into
 * triangles, then draws them all in one go. Visit calls the widgets, their shapes come back
 * through AddRectangle and AddConvex to Add, and Flush uploads and draws the batches once the walk
 * is over. Order in the buffers is the only thing that decides what lies on top. Colours are
 * premultiplied from Add onwards, and the blending in Flush depends on that.
 */
#include "engine/ui/Painter.h"

#include <GLES3/gl3.h>

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"

namespace tumble {
namespace {

// Maps pixels from the bottom left to clip space, so 0 becomes -1 and the screen's size becomes 1.
// The grade can be flat because all corners of a shape share one brush and one placement.
constexpr std::string_view VertexSource = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerTint;
layout(location = 3) in vec4 cornerGrade;
uniform vec2 screenSize;
out vec2 uv;
out vec4 tint;
flat out vec4 grade;
void main() {
  gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
  uv = cornerUv;
  tint = cornerTint;
  grade = cornerGrade;
})";

// Dims and backdrops cover the whole screen, so they get a shader that does next to nothing.
constexpr std::string_view PlainSource = R"(
in vec4 tint;
out vec4 result;
void main() { result = tint; })";

// Of two mipmaps this takes the larger one: the smaller would be stretched and look blurred.
constexpr std::string_view OneSampleSource = R"(
vec4 Sample(sampler2D picture, vec2 uv) { return texture(picture, uv, -0.5); })";

// The derivatives are the step in uv from one pixel to the next, so the four samples lie a quarter
// of a pixel off the centre both ways.
constexpr std::string_view FourSamplesSource = R"(
vec4 Sample(sampler2D picture, vec2 uv) {
  vec2 right = dFdx(uv) / 4.0;
  vec2 up = dFdy(uv) / 4.0;
  return (texture(picture, uv - right - up) + texture(picture, uv + right - up) +
          texture(picture, uv - right + up) + texture(picture, uv + right + up)) / 4.0;
})";

// Follows one of the two above.
constexpr std::string_view TexturedSource = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 tint;
flat in vec4 grade;
out vec4 result;
void main() {
  vec4 color = Sample(picture, uv) * tint;
  // A pale, cool grey, since a neutral one looks dirty beside snow.
  vec3 grey = dot(color.rgb, vec3(0.22, 0.43, 0.08)) + vec3(0.2, 0.25, 0.33) * color.a;
  result = vec4(mix(grey, color.rgb, grade.w) + grade.rgb * color.a, color.a);
})";

// White at alpha 0.5 becomes 0.5 in all four channels. The product of two such colours is again
// premultiplied, which Add relies on.
Vec4 Premultiplied(Color color) { return {Vec3(color.R, color.G, color.B) * color.A, color.A}; }

// Unlike glm::round, this treats every half alike, so that a rectangle keeps its size wherever it lies.
Vec2 Snap(Vec2 pixels) { return glm::floor(pixels + 0.5f); }

// Goes in the order of the components, so of two widgets on one node the later one paints on top.
template <class F>
void ForEachWidget(const Node& node, F visit) {
  for (const auto& component : node.Components()) {
    const auto* widget = dynamic_cast<const Widget*>(component.get());
    if (widget && widget->IsEnabled()) visit(*widget);
  }
}

}  // namespace

// The batches keep bare pointers to textures, which must stay alive until Flush has drawn them.
void Painter::DrawCanvases() {
  _vertices.clear();
  _indices.clear();
  _batches.clear();
  for (const Canvas* canvas : Canvas::InOrder()) Visit(canvas->GetNode(), Placement::Of(canvas->GetNode()));
  if (!_batches.empty()) Flush();
}

// The placement is a copy, so what Restyle changes reaches this node and those below it but not
// its siblings. All widgets restyle before the first one paints, so a Group also fades a Graphic
// that comes before it on the same node.
void Painter::Visit(const Node& node, Placement placement) {
  ForEachWidget(node, [&](const Widget& widget) { widget.Restyle(placement); });
  // Alpha is only multiplied on the way down by a Group, so the whole branch is skipped here.
  if (placement.Tint.A <= 0) return;
  ForEachWidget(node, [&](const Widget& widget) { widget.Paint(*this, placement); });
  for (const auto& child : node.Children()) {
    // A nested canvas gets its own turn from InOrder; visiting it here too would draw it twice.
    if (child->IsActive() && !child->Get<Canvas>()) Visit(*child, placement.OfChild(*child));
  }
}

void Painter::AddRectangle(const Placement& placement, const Brush& brush, const Area& box, const Area& uv) {
  const Corner corners[] = {{box.Min, uv.Min},
                            {{box.Max.x, box.Min.y}, {uv.Max.x, uv.Min.y}},
                            {box.Max, uv.Max},
                            {{box.Min.x, box.Max.y}, {uv.Min.x, uv.Max.y}}};
  Add(placement, brush, corners, placement.IsPixelAligned());
}

void Painter::AddConvex(const Placement& placement, const Brush& brush, std::span<const Corner> corners) {
  Add(placement, brush, corners, false);
}

void Painter::Add(const Placement& placement, const Brush& brush, std::span<const Corner> corners,
                  bool snaps) {
  // Cutting a sector can leave no polygon at all, and fewer than three corners make no triangle.
  if (corners.size() < 3 || brush.Tint.A <= 0) return;
  // Only the last batch is compared. Joining an earlier one would draw this shape beneath whatever
  // was added in between.
  if (_batches.empty() || _batches.back().Texture != brush.Texture ||
      _batches.back().Clip != placement.Clip) {
    _batches.push_back({brush.Texture, brush.IsOversampled, placement.Clip, _indices.size()});
  }

  const auto first = static_cast<uint32_t>(_vertices.size());
  const Vec4 tint = Premultiplied(brush.Tint) * Premultiplied(placement.Tint);
  for (const Corner& corner : corners) {
    const Vec2 position = placement.ToScreen(corner.Position);
    _vertices.push_back({snaps ? Snap(position) : position, corner.Uv, tint * corner.Alpha,
                         Vec4(brush.Added, placement.Saturation)});
  }
  // A fan around the first corner, which is why the shape must be convex: four corners give the
  // triangles 0 1 2 and 0 2 3.
  for (uint32_t i = 2; i < corners.size(); ++i)
    _indices.insert(_indices.end(), {first, first + i - 1, first + i});
  _batches.back().IndexCount = _indices.size() - _batches.back().FirstIndex;
}

// The buffer and shaders are made at the first Flush that has something to draw. The attributes
// are listed in the order of the vertex shader's locations 0 to 3. The screen's size is set on
// each program every time, as it may have changed since.
void Painter::Prepare() {
  if (!_buffer) {
    _buffer = gl::TriangleBuffer(sizeof(Vertex), {{2, offsetof(Vertex, Position)},
                                                  {2, offsetof(Vertex, Uv)},
                                                  {4, offsetof(Vertex, Tint)},
                                                  {4, offsetof(Vertex, Grade)}});
    _plainShader = gl::Shader(VertexSource, PlainSource);
    _texturedShader = gl::Shader(VertexSource, std::string(OneSampleSource).append(TexturedSource));
    _oversamplingShader = gl::Shader(VertexSource, std::string(FourSamplesSource).append(TexturedSource));
  }
  _buffer.Upload(std::as_bytes(std::span(_vertices)), _indices);
  for (const gl::Shader* shader : {&_plainShader, &_texturedShader, &_oversamplingShader}) {
    shader->Use();
    shader->Set("screenSize", Screen::Size());
  }
}

void Painter::Flush() {
  Prepare();
  // Depth must not override the order of painting, and a node mirrored by a negative scale has its
  // triangles wound the other way, so culling would drop it.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);
  for (const Batch& batch : _batches) {
    const gl::Shader& textured = batch.IsOversampled ? _oversamplingShader : _texturedShader;
    (batch.Texture ? textured : _plainShader).Use();
    if (batch.Texture) batch.Texture->Bind();
    const glm::ivec2 corner = Snap(batch.Clip.Min);
    // Clips that do not overlap leave Max below Min. From 300 to 200 would be a width of -100,
    // which glScissor rejects, so it becomes 0 and nothing is drawn.
    const glm::ivec2 size = glm::max(glm::ivec2(Snap(batch.Clip.Max)) - corner, 0);
    glScissor(corner.x, corner.y, size.x, size.y);
    _buffer.Draw(batch.FirstIndex, batch.IndexCount);
  }
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
}

}  // namespace tumble
