#include "engine/render/SnowTrail.h"

#include "engine/core/GameTime.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"

namespace tumble {

namespace {

constexpr float MarkSpacing = 0.35f;
// A ball that gets this far in one frame was put there, and did not roll.
constexpr float LongestRoll = 3;
constexpr float Lifetime = 6;
constexpr float FadeTime = 2.5f;
// The ribbon lies just under the snow and is drawn where snow hides it, so it never overhangs an edge.
constexpr float Burial = 0.06f;

// The groove's cross-section from its left to its right: a raised lip, a wall, and the pressed floor.
struct Rib {
  float Offset;
  float Tilt;
  float Depth;
  float Opacity;
};
constexpr Rib Ribs[] = {{-0.6f, -0.3f, 0, 0},         {-0.5f, 0, 0, 0.9f},
                        {-0.42f, 0.7f, 1, 0.9f},      {-0.2f, 0.15f, 0.62f, 0.85f},
                        {0.2f, -0.15f, 0.62f, 0.85f}, {0.42f, -0.7f, 1, 0.9f},
                        {0.5f, 0, 0, 0.9f},           {0.6f, 0.3f, 0, 0}};

const Material GrooveMaterial{.Blends = true, .IsTwoSided = true};

}  // namespace

void SnowTrail::OnLateFrame() {
  while (!_marks.empty() && GameTime::Now() - _marks.front().Time > Lifetime) _marks.pop_front();
  if (!IsDrawing || !_ball) {
    _isInStroke = false;
    return;
  }
  const Vec3 position(_ball->Position().x, GetNode().Position().y - Burial, _ball->Position().z);
  const bool goesOn =
      _isInStroke && !_marks.empty() && glm::distance(position, _marks.back().Position) < LongestRoll;
  Extend({position, _ball->WorldScale().x, GameTime::Now(), !goesOn});
  _isInStroke = true;
}

void SnowTrail::Extend(Mark mark) {
  // The last mark moves along with the ball until it is far enough from the one before to stay.
  const bool canMoveLast = !mark.StartsStroke && _marks.size() >= 2 && !_marks.back().StartsStroke;
  if (canMoveLast && glm::distance(_marks.back().Position, _marks.end()[-2].Position) < MarkSpacing)
    _marks.pop_back();
  _marks.push_back(mark);
}

void SnowTrail::AddRow(Geometry& ribbon, size_t index) const {
  const Mark& mark = _marks[index];
  const bool isFirst = index == 0 || mark.StartsStroke;
  const Vec3 way =
      _marks[EndsStroke(index) ? index : index + 1].Position - _marks[isFirst ? index : index - 1].Position;
  const Vec3 right = NormalizeOrZero(glm::cross(AxisY, way));
  const float fade = std::min(1.0f, (Lifetime - float(GameTime::Now() - mark.Time)) / FadeTime);
  const float opacity = isFirst || EndsStroke(index) ? 0 : fade;
  for (const Rib& rib : Ribs) {
    const Vec3 color = glm::mix(Vec3(1), Vec3(ToVector(_color)), rib.Depth);
    ribbon.Vertices.push_back({mark.Position + right * (rib.Offset * mark.Width), AxisY + right * rib.Tilt,
                               Vec4(color, rib.Opacity * opacity)});
  }
}

void SnowTrail::Submit(DrawList& list, const Mat4&) const {
  Geometry ribbon;
  for (size_t i = 0; i < _marks.size(); ++i) {
    AddRow(ribbon, i);
    if (i > 0 && !_marks[i].StartsStroke) ribbon.JoinRows(2, std::size(Ribs));
  }
  _surface.Replace(std::move(ribbon));
  list.Add({.Shape = &_surface, .Look = &GrooveMaterial, .IsTrail = true});
}

void SnowTrail::Describe(Fields& fields) {
  fields("ball", _ball);
  fields("color", _color);
}

}  // namespace tumble
