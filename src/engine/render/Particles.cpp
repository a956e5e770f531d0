/*
 * Works out a swarm of particles afresh for each drawing, from the clock, a seed and the
 * particle's place. OnEnable sets the start time and the seed; LifeOf turns the time into an age
 * and a generation, from which AddParticle derives everything else about a particle. For swarms
 * left behind, OnLateFrame records where the node has been and ModelAt looks up the pose at a
 * particle's birth. Submit gathers all of them into one surface.
 */
#include "engine/render/Particles.h"

#include <algorithm>

#include <glm/gtc/constants.hpp>

#include "engine/core/GameTime.h"
#include "engine/core/Random.h"
#include "engine/core/Systems.h"
#include "engine/render/DrawList.h"
#include "engine/render/Noise.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/scene/Fields.h"

namespace tumble {

namespace {

// The shares of its life in which a particle grows to its size, and shrinks away.
constexpr float GrowingShare = 0.06f;
constexpr float ShrinkingShare = 0.35f;
constexpr float SwayRadiansPerSecond = 2.2f;

// Apart from the game's random source, so that decoration cannot change the course of a game.
struct ParticleSeeds {
  RandomSource Source;
};

// How far a unit of starting speed and a unit of acceleration have carried a body against its drag.
Vec2 Travel(float seconds, float drag) {
  // Without drag the formula below would divide by zero. With a drag of 2, one second gives 0.432
  // and 0.284 in place of 1 and 0.5.
  if (drag <= 0) return {seconds, seconds * seconds / 2};
  const float coasted = (1 - std::exp(-drag * seconds)) / drag;
  return {coasted, (seconds - coasted) / drag};
}

}  // namespace

void Particles::OnEnable() {
  Renderer::OnEnable();
  _startTime = GameTime::Now();
  _seed = System<ParticleSeeds>().Source.Next();
  // Poses from an earlier run must not be blended with those of the new one.
  _history.clear();
}

void Particles::OnLateFrame() {
  if (!_isLeftBehind) return;
  const double now = GameTime::Now();
  // Times have to rise strictly, since ModelAt searches by them and divides by their difference.
  // The trimming below keeps one moment from before the oldest birth, so that ModelAt has a pose
  // on either side of it.
  if (_history.empty() || _history.back().Time < now) _history.push_back({now, GetNode().WorldMatrix()});
  while (_history.size() > 1 && _history[1].Time < now - _lifetime) _history.pop_front();
}

Particles::Life Particles::LifeOf(int place) const {
  double elapsed = GameTime::Now() - _startTime;
  if (_emission == Emission::Burst) return {elapsed < _lifetime ? float(elapsed) : -1, 0};
  // Places start evenly spaced over a lifetime. With 4 places and a lifetime of 2, place 1 lags by
  // 0.5: at 0.3 seconds its age is -0.2, so it is not born yet, and at 2.7 it is 0.2 in generation
  // 1. Steady adds a whole lifetime, so that no place starts out negative.
  elapsed += (_emission == Emission::Steady ? _lifetime : 0) - double(_lifetime) * place / _count;
  return {float(std::fmod(elapsed, _lifetime)), int64_t(elapsed / _lifetime)};
}

Mat4 Particles::ModelAt(double time) const {
  // Needs at least one moment. Times outside the history take the pose at its nearer end.
  const auto after = std::ranges::lower_bound(_history, time, {}, &Moment::Time);
  if (after == _history.end()) return _history.back().Model;
  if (after == _history.begin()) return after->Model;
  const Moment& before = after[-1];
  const auto share = float((time - before.Time) / (after->Time - before.Time));
  return before.Model * (1 - share) + after->Model * share;
}

Bounds Particles::Reach(const Mat4& model) const {
  const Vec2 travel = Travel(_lifetime, _drag);
  const Vec3 reach = _box / 2.0f + (glm::abs(_velocity) + _scatter) * travel.x;
  Bounds box = Bounds{-reach, reach}.Transformed(model);
  for (const Moment& moment : _history) box.Include(moment.Model[3]);
  // Gravity, sway and size are added after the transform because they do not turn or scale with
  // the node. Gravity may be negative, so it counts both up and down.
  const Vec3 margin = Vec3(_sway + _size.y) + AxisY * std::abs(_gravity) * travel.y;
  return {box.Min - margin, box.Max + margin};
}

void Particles::AddParticle(Geometry& swarm, int place, const Mat4& model, Quat facing) const {
  const auto [age, generation] = LifeOf(place);
  if (age < 0) return;
  // Each birth has its own number, such as 2 * 20 + 3 = 43 for place 3 in generation 2 of 20. The
  // same draws therefore come back in every frame, and a particle keeps its path, size and colour
  // as long as the order of the draws below does not vary during its life.
  RandomSource random(_seed + uint64_t(generation * _count + place));
  const Vec2 travel = Travel(age, _drag);

  const Vec3 start = Within(random, _box / 2.0f);
  const Vec3 flight = (_velocity + Within(random, _scatter)) * travel.x;
  const float swing = random.Real(0, glm::two_pi<float>()) + age * SwayRadiansPerSecond;
  const Vec3 drift(_sway * std::sin(swing), -_gravity * travel.y, _sway * std::cos(swing / 2));
  // The age leads back to the time of birth, and so to the pose that the node had then.
  const Mat4 origin = _history.empty() ? model : ModelAt(GameTime::Now() - age);
  const Vec3 position = Vec3(origin * Vec4(start + flight, 1)) + drift;

  const float share = age / _lifetime;
  // Half size is reached at 3% of the life, and again on the way out at 82.5%.
  const float size =
      random.Real(_size.x, _size.y) * std::min({1.0f, share / GrowingShare, (1 - share) / ShrinkingShare});
  const Vec3 tilt = Within(random, Vec3(180));
  const Quat rotation = _spin > 0 ? FromEuler(tilt + Within(random, Vec3(_spin)) * age) : facing;
  const Color color = _colors.empty() ? Colors::White : _colors[random.Integer(0, int(_colors.size()))];
  for (const auto& [slot, surface] : _mesh->Surfaces()) {
    swarm.Append(surface.Triangles(), PoseMatrix(position, rotation, Vec3(size)), ToVector(color));
  }
}

void Particles::Submit(DrawList& list, const Mat4& model) const {
  // A lifetime of 0 has to stop here, as LifeOf and AddParticle divide by it.
  if (!_mesh || _lifetime <= 0 || !list.IsInSight(Reach(model))) return;
  const Quat facing = glm::quat_cast(list.GetView().Pose);
  Geometry swarm;
  for (int place = 0; place < _count; ++place) AddParticle(swarm, place, model, facing);
  _surface.Replace(std::move(swarm));
  // The vertices are already in world space, so Model stays the identity. The list points to
  // _surface, which the next Submit overwrites.
  list.Add({.Shape = &_surface, .Look = _material.get()});
}

void Particles::Describe(Fields& fields) {
  fields("mesh", _mesh);
  fields("material", _material);
  fields("count", _count);
  fields("lifetime", _lifetime);
  fields("emission", _emission);
  fields("box", _box);
  fields("velocity", _velocity);
  fields("scatter", _scatter);
  fields("gravity", _gravity);
  fields("drag", _drag);
  fields("sway", _sway);
  fields("size", _size);
  fields("spin", _spin);
  fields("colors", _colors);
  fields("left_behind", _isLeftBehind);
}

}  // namespace tumble
