#pragma once

#include <array>

#include "engine/render/Sky.h"
#include "engine/render/mesh/Geometry.h"

namespace tumble {

// The part of space that a projection shows.
class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection);

  // May say yes for a box that is just outside.
  bool Touches(const Bounds& box) const;

 private:
  std::array<Vec4, 6> _planes;
};

// One camera's look at the world in this frame.
struct View {
  Vec3 Eye() const { return Pose[3]; }
  Vec3 Forward() const { return Pose[2]; }

  // The camera's place and rotation.
  Mat4 Pose;
  Mat4 ViewProjection;
  Sky Light;
};

}  // namespace tumble
