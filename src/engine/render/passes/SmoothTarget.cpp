/*
 * Holds the main camera's picture and brings it to the window in one of two ways, fixed at
 * construction: several samples per pixel that are merged while copying, or a filter that blurs
 * along edges afterwards. Bind comes first in each frame, as it sets the size that ShowInWindow
 * and its helpers read back from the picture's settings. The extra framebuffer and the filter's
 * shader are made only when they are first needed.
 */
#include "engine/render/passes/SmoothTarget.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "engine/render/passes/ScreenTriangle.h"

namespace tumble {

namespace {

constexpr int Samples = 4;

// The triangle's corner at 3, -1 gets uv 2, 0, so that the visible part from -1 to 1 runs exactly
// from 0 to 1.
constexpr std::string_view VertexSource = R"(
layout(location = 0) in vec3 position;
out vec2 uv;
void main() {
  uv = position.xy * 0.5 + 0.5;
  gl_Position = vec4(position, 1.0);
}
)";

// Finds the direction of an edge from the brightness at a pixel's four corners, and blurs along it.
constexpr std::string_view FilterSource = R"(
uniform sampler2D picture;
uniform vec2 pixel;
in vec2 uv;
out vec4 result;

// Fainter edges, such as the grain of the snow, are left sharp.
const vec2 EdgeContrast = vec2(0.025, 0.07);
const float LongestBlur = 3.5;

vec3 At(vec2 offset) { return texture(picture, uv + offset * pixel).rgb; }
float Brightness(vec3 color) { return dot(color, vec3(0.45, 0.45, 0.1)); }

void main() {
  vec2 left = vec2(Brightness(At(vec2(-0.5, -0.5))), Brightness(At(vec2(-0.5, 0.5))));
  vec2 right = vec2(Brightness(At(vec2(0.5, 0.5))), Brightness(At(vec2(0.5, -0.5))));
  vec2 diagonals = right - left;
  vec2 along = vec2(diagonals.y - diagonals.x, diagonals.y + diagonals.x);
  float contrast = max(abs(along.x), abs(along.y));
  along /= contrast + 1e-4;
  // The stairs of an edge that is nearly upright or level are long, and so is its blur.
  float reach = min(0.5 / (min(abs(along.x), abs(along.y)) + 1e-4), LongestBlur);
  along *= smoothstep(EdgeContrast.x, EdgeContrast.y, contrast);

  vec3 near = 0.5 * (At(along * 0.5) + At(along * -0.5));
  vec3 far = 0.5 * near + 0.25 * (At(along * reach) + At(along * -reach));
  // The long blur is of no use where it has run off the edge into something else.
  vec2 low = min(left, right), high = max(left, right);
  float own = Brightness(near), found = Brightness(far);
  bool isOnEdge = found >= min(own, min(low.x, low.y)) && found <= max(own, max(high.x, high.y));
  result = vec4(isOnEdge ? far : near, 1.0);
}
)";

// Needs a current graphics context, since glGetString answers null without one.
bool DrawsInSoftware() {
  const std::string_view driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  constexpr std::string_view Names[] = {"llvmpipe", "softpipe", "SwiftShader"};
  return std::ranges::any_of(Names, [&](std::string_view name) { return driver.find(name) != driver.npos; });
}

}  // namespace

// The driver is asked only for Automatic: software rendering then gets the filter, and other
// drivers get multisampling.
SmoothTarget::SmoothTarget(EdgeSmoothing smoothing)
    : _isMultisampled(smoothing == EdgeSmoothing::Automatic ? !DrawsInSoftware()
                                                            : smoothing == EdgeSmoothing::Multisampling),
      _screen(ScreenTriangle()) {}

void SmoothTarget::Bind(int width, int height) {
  const gl::FramebufferSettings settings{.Width = width,
                                         .Height = height,
                                         .Format = gl::PixelFormat::Rgb,
                                         .DepthBits = 24,
                                         .Samples = _isMultisampled ? Samples : 1};
  // A new size needs a new framebuffer. The resolved copy goes with it, since samples can be
  // resolved only into a picture of equal size.
  if (_picture.Settings() != settings) {
    _picture = gl::Framebuffer(settings);
    _resolved = {};
  }
  _picture.Bind();
}

void SmoothTarget::ShowInWindow() { _isMultisampled ? Resolve() : Filter(); }

void SmoothTarget::BindWindow() const {
  gl::Framebuffer::BindWindow(_picture.Settings().Width, _picture.Settings().Height);
}

// Samples can be resolved only into their own format. A window of another one costs a second copy.
void SmoothTarget::Resolve() {
  if (!_resolved) {
    BindWindow();
    _picture.CopyToBound();
    // When the direct copy succeeds, `_resolved` stays empty and the next frame copies directly
    // again. After a failure the framebuffer made below lasts until Bind drops it, so that the
    // failing attempt isn't repeated each frame.
    if (glGetError() == GL_NO_ERROR) return;
    const gl::FramebufferSettings& settings = _picture.Settings();
    _resolved =
        gl::Framebuffer({.Width = settings.Width, .Height = settings.Height, .Format = settings.Format});
  }
  _resolved.Bind();
  _picture.CopyToBound();
  BindWindow();
  _resolved.CopyToBound();
}

void SmoothTarget::Filter() {
  if (!_filter) _filter = gl::Shader(VertexSource, FilterSource);
  BindWindow();
  _filter.Use();
  // The size of a pixel in uv: 1 / 800 = 0.00125 for a width of 800.
  _filter.Set("pixel", 1.0f / Vec2(_picture.Settings().Width, _picture.Settings().Height));
  _picture.Picture().Bind();
  _screen.Draw();
}

}  // namespace tumble
