#pragma once

#include <deque>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/mesh/Surface.h"

namespace tumble {

class Mesh;

// Many small copies of a mesh that fly, fall and shrink away. It starts anew whenever it becomes active.
// Where a particle is follows from the time alone, so nothing is simulated and only drawing costs anything.
//
//   "mesh", "material"   one particle, a unit wide; see MeshRenderer
//   "count"      how many there are at a time
//   "lifetime"   the seconds that each lives
//   "emission"   "stream" sends them out one after another for ever, "burst" all at once, and "steady" is
//                a stream that has always been running
//   "box"        the size of the space around the node in which they start
//   "velocity", "scatter"    their speed along the node's axes, and by how much each may differ from it
//   "gravity"    their downward acceleration; "drag" is the rate at which they lose speed
//   "sway"       how far they swing from side to side
//   "size"       [smallest, largest]
//   "spin"       the most degrees a second that they tumble; with 0 their -z side faces the camera
//   "colors"     each takes one of these
//   "left_behind"  true leaves them where they were born when the node moves on
class Particles : public Renderer {
 public:
  enum class Emission { Stream, Steady, Burst };

  void Submit(DrawList& list, const Mat4& model) const override;
  void Describe(Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnLateFrame() override;

 private:
  struct Moment {
    double Time;
    Mat4 Model;
  };

  // Of the particle that now holds a place. The age is negative when there is none.
  struct Life {
    float Age;
    int64_t Generation;
  };

  Life LifeOf(int place) const;
  Mat4 ModelAt(double time) const;
  Bounds Reach(const Mat4& model) const;
  void AddParticle(Geometry& swarm, int place, const Mat4& model, Quat facing) const;

  Asset<Mesh> _mesh;
  Asset<Material> _material;
  int _count = 20;
  float _lifetime = 1;
  Emission _emission = Emission::Stream;
  Vec3 _box{0};
  Vec3 _velocity{0};
  Vec3 _scatter{0};
  float _gravity = 0;
  float _drag = 0;
  float _sway = 0;
  Vec2 _size{0.2f};
  float _spin = 0;
  std::vector<Color> _colors;
  bool _isLeftBehind = false;

  double _startTime = 0;
  uint64_t _seed = 0;
  std::deque<Moment> _history;
  mutable Surface _surface;
};

constexpr auto EnumNames(Particles::Emission) {
  return std::to_array<std::string_view>({"stream", "steady", "burst"});
}

}  // namespace tumble
