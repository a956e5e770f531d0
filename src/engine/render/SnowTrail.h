#pragma once

#include <deque>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/mesh/Surface.h"
#include "engine/scene/Node.h"

namespace tumble {

// The groove that a rolling ball leaves in ground whose material takes trails; it fades after a while. Its
// own node is at the height of the ground. The groove runs beneath the ball and is as wide as the ball's node
// is scaled in the world.
//
//   "SnowTrail": { "ball": "SnowBall", "color": "#B0D0FA" }
class SnowTrail : public Renderer {
 public:
  void Submit(DrawList& list, const Mat4& model) const override;
  void Describe(Fields& fields) override;

  bool IsDrawing = false;

 protected:
  void OnLateFrame() override;

 private:
  struct Mark {
    Vec3 Position;
    float Width;
    double Time;
    bool StartsStroke;
  };

  void Extend(Mark mark);
  void AddRow(Geometry& ribbon, size_t index) const;
  bool EndsStroke(size_t index) const { return index + 1 == _marks.size() || _marks[index + 1].StartsStroke; }

  Ref<Node> _ball;
  Color _color = Color::FromBytes(0xB0, 0xD0, 0xFA);
  std::deque<Mark> _marks;
  bool _isInStroke = false;
  mutable Surface _surface;
};

}  // namespace tumble
