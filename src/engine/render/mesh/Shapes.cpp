/*
 * Builds the triangles of a single part in its own space, before deformation and placement. Round
 * shapes revolve a profile about y, boxes and grids are made of faces, an extrusion sweeps an edge
 * profile around its outline and closes both ends, and a tube carries rings along its path.
 * Vertices are laid out in rows for JoinRows, so the counts given to it must match what was
 * pushed. Points that share a place but not a normal make a sharp edge.
 */
#include "engine/render/mesh/Shapes.h"

#include <algorithm>

#include <glm/gtc/constants.hpp>
#include <glm/gtx/component_wise.hpp>

#include "engine/render/mesh/Outline.h"

namespace tumble {

namespace {

using Profile = std::vector<OutlinePoint>;

constexpr float FullTurn = glm::two_pi<float>();
constexpr float QuarterTurn = glm::half_pi<float>();
constexpr int MostSegments = 96;
// Below this a shape is meant to be angular, and keeps its segments at any fineness.
constexpr int FewestRoundSegments = 6;

Vec2 Direction(float radians) { return {std::cos(radians), std::sin(radians)}; }

class ShapeMaker {
 public:
  ShapeMaker(const MeshPart& part, float fineness)
      : _part(part), _half(part.Size / 2.0f), _fineness(fineness) {}

  Geometry Make() {
    switch (_part.Kind) {
      case Shape::Group: break;
      case Shape::Box: Box(); break;
      case Shape::Sphere: Sphere(); break;
      // A capsule is a cylinder rounded as far as it goes: at size [1, 3, 1] the radius is 0.5 and
      // the flat ends vanish.
      case Shape::Capsule: Cylinder(std::min(_half.x, _half.y)); break;
      case Shape::Cylinder: Cylinder(std::min({_part.Round.x, _half.x, _half.y})); break;
      case Shape::Cone: Cone(); break;
      case Shape::Torus: Torus(); break;
      case Shape::Lathe: Lathe(); break;
      case Shape::Extrude: Extrude(); break;
      case Shape::Tube: Tube(); break;
      case Shape::Grid: Grid(); break;
    }
    return std::move(_shape);
  }

 private:
  // Segments of a full circle: a big one needs more, but not in proportion.
  int Segments(float diameter) const {
    // Diameter 1 gives 18 segments; diameter 4 would give 30 and is held to 28. The part's own
    // scale counts, since it enlarges the shape later.
    const float natural = 6 + 12 * std::sqrt(std::abs(diameter) * glm::compMax(glm::abs(_part.Scale)));
    const int wanted =
        std::clamp(_part.Detail > 0 ? _part.Detail : Truncate(std::min(natural, 28.0f)), 3, MostSegments);
    if (_part.IsFlat) return wanted;
    // At fineness 0.35, 18 segments become 6, while a four-sided shape keeps its 4.
    return std::max(Truncate(float(wanted) * _fineness), std::min(wanted, FewestRoundSegments));
  }

  int EdgeSteps(float radius) const { return radius > 0 ? std::max(1, Segments(2 * radius) / 4) : 0; }

  int Cells(float length) const {
    // A length of 2.5 with cells of 1 makes three pieces. No length at all still makes one, which
    // preserves doubled points.
    return _part.Cell > 0 ? std::clamp(Truncate(std::ceil(length / _part.Cell)), 1, MostSegments) : 1;
  }

  // Needs at least one step. With radius 0 the points coincide while their normals still turn.
  static void AddArc(Profile& profile, Vec2 center, float radius, float from, float to, int steps) {
    for (int step = 0; step <= steps; ++step) {
      const Vec2 direction = Direction(glm::mix(from, to, float(step) / float(steps)));
      profile.push_back({center + direction * radius, direction});
    }
  }

  Profile CutIntoCells(const Profile& profile) const {
    Profile cut{profile.front()};
    for (const OutlinePoint& to : std::span(profile).subspan(1)) {
      const OutlinePoint from = cut.back();
      const int cells = Cells(glm::distance(from.Position, to.Position));
      for (int cell = 1; cell <= cells; ++cell) {
        const float share = float(cell) / float(cells);
        cut.push_back({glm::mix(from.Position, to.Position, share), glm::mix(from.Normal, to.Normal, share)});
      }
    }
    return cut;
  }

  // Turns a profile of [radius, y] about y, and then stretches the result.
  void Revolve(const Profile& profile, float diameter, Vec3 stretch) {
    // An arc of 90 degrees takes a quarter of the full circle's segments, rounded up: 18 become 5.
    const int segments =
        std::max(1, Truncate(std::ceil(float(Segments(diameter)) * std::abs(_part.Arc) / 360)));
    const Profile rows = CutIntoCells(profile);
    Geometry round;
    for (const auto& [position, normal, miter] : rows) {
      for (int segment = 0; segment <= segments; ++segment) {
        const Vec2 around = Direction(glm::radians(_part.Arc) * float(segment) / float(segments));
        round.Vertices.push_back({{around.x * position.x, position.y, around.y * position.x},
                                  {around.x * normal.x, normal.y, around.y * normal.x}});
      }
    }
    round.JoinRows(rows.size(), segments + 1);
    _shape.Append(round, PoseMatrix(Vec3(0), NoRotation, stretch));
  }

  void RevolveToSize(const Profile& profile) {
    // The profile holds the width in x, and z follows by stretching: size [2, 1, 4] doubles it.
    // Without a width, z is left as it is.
    Revolve(profile, std::max(_part.Size.x, _part.Size.z), {1, 1, _half.x > 0 ? _half.z / _half.x : 1});
  }

  void Sphere() {
    const float diameter = glm::compMax(_part.Size);
    Profile profile;
    // Starts as a ball as wide as the largest extent, then is squeezed: size [1, 2, 4] scales it
    // by 0.25, 0.5 and 1.
    AddArc(profile, Vec2(0), diameter / 2, -QuarterTurn, QuarterTurn, (Segments(diameter) + 1) / 2);
    if (diameter > 0) Revolve(profile, diameter, _part.Size / diameter);
  }

  void Cylinder(float round) {
    const Vec2 corner = Vec2(_half) - round;
    // One step even without rounding, so that a sharp rim gets both the normal of the end and that
    // of the side.
    const int steps = std::max(1, EdgeSteps(round));
    Profile profile{{{0, -_half.y}, {0, -1}}};
    AddArc(profile, {corner.x, -corner.y}, round, -QuarterTurn, 0, steps);
    AddArc(profile, corner, round, 0, QuarterTurn, steps);
    profile.push_back({{0, _half.y}, {0, 1}});
    RevolveToSize(profile);
  }

  void Cone() {
    const float round = std::min(_part.Round.x, std::min(_half.x, _half.y) / 2);
    const Vec2 rim(_half.x - round, round - _half.y);
    const Vec2 tip(0, _half.y - round);
    // The angle of the side's normal. Both arcs have the same radius, so the line from rim to tip
    // touches both at this angle. For a sharp cone of size 1 it is about 27 degrees.
    const float slope = std::atan2(rim.x, tip.y - rim.y);
    const int steps = std::max(1, EdgeSteps(round));
    Profile profile{{{0, -_half.y}, {0, -1}}};
    AddArc(profile, rim, round, -QuarterTurn, slope, steps);
    AddArc(profile, tip, round, slope, QuarterTurn, steps);
    RevolveToSize(profile);
  }

  void Torus() {
    Profile profile;
    AddArc(profile, {_half.x, 0}, _part.Thickness / 2, 0, FullTurn, std::min(Segments(_part.Thickness), 10));
    RevolveToSize(profile);
  }

  void Lathe() {
    std::vector<Vec2> points = _part.IsSmooth ? CurveThrough(_part.Points, false) : _part.Points;
    const float radius = std::ranges::max(points, {}, [](Vec2 point) { return point.x; }).x;
    Revolve(WithNormals(points, false), 2 * radius, Vec3(1));
  }

  // Where the lines of a box's face lie along one axis: close together over the rounded edges.
  std::vector<float> BoxLines(float half, float round) const {
    // A face covers half of a rounded edge, and its neighbour the other half. A sharp edge has no
    // steps, so overEdge is not called and does not divide by zero.
    const int steps = (EdgeSteps(round) + 1) / 2;
    const float inner = half - round;
    const auto overEdge = [&](int step) {
      // The tangent gives equal angles once BoxFace bends the lines onto the curve: with round 0.2
      // and two steps, they lie 0.083 and 0.2 beyond the inner part.
      return inner + round * std::tan(QuarterTurn / 2 * float(step) / float(steps));
    };
    std::vector<float> lines;
    for (int step = steps; step > 0; --step) lines.push_back(-overEdge(step));
    const int cells = Cells(2 * inner);
    for (int cell = 0; cell <= cells; ++cell)
      lines.push_back(glm::mix(-inner, inner, float(cell) / float(cells)));
    for (int step = 1; step <= steps; ++step) lines.push_back(overEdge(step));
    return lines;
  }

  void BoxFace(int axis, float side, Vec3 round) {
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    const std::vector<float> rows = BoxLines(_half[u], round[u]), columns = BoxLines(_half[v], round[v]);
    for (const float row : rows) {
      for (const float column : columns) {
        Vertex vertex{.Normal = Vec3(0)};
        vertex.Position[axis] = side * _half[axis];
        vertex.Position[u] = row;
        vertex.Position[v] = column;
        vertex.Normal[axis] = side;
        if (round.x > 0) {
          // The core is the nearest point of the box without its rounding. Measured in units of
          // round, the offset becomes a direction on a sphere; scaling it back gives an ellipsoid
          // when the radii differ, which is why the normal is divided by round.
          const Vec3 core = glm::clamp(vertex.Position, round - _half, _half - round);
          const Vec3 outward = glm::normalize((vertex.Position - core) / round);
          vertex = {core + outward * round, glm::normalize(outward / round)};
        }
        _shape.Vertices.push_back(vertex);
      }
    }
    _shape.JoinRows(rows.size(), columns.size());
  }

  void Box() {
    Vec3 round = glm::min(_part.Round, _half);
    // BoxFace divides by all three radii but tests x alone, so a single zero makes the whole box
    // sharp.
    if (glm::compMin(round) <= 0) round = Vec3(0);
    for (int axis = 0; axis < 3; ++axis) {
      for (const float side : {-1.0f, 1.0f}) BoxFace(axis, side, round);
    }
  }

  void Grid() {
    // Brings the box's upper face down to the origin's height.
    _half.y = 0;
    BoxFace(1, 1, Vec3(0));
  }

  void Extrude() {
    std::vector<Vec2> polygon = _part.IsSmooth ? CurveThrough(_part.Points, true) : _part.Points;
    // Counter-clockwise order makes the normals point outward, and is what Triangulate expects.
    if (IsClockwise(polygon)) std::ranges::reverse(polygon);
    const Profile outline = WithNormals(polygon, true);

    // The way over the side from the back to the front, as [outward, z].
    const float round = std::min(_part.Round.x, _part.Thickness / 2);
    const float straight = _part.Thickness / 2 - round;
    const int steps = std::max(1, EdgeSteps(round));
    Profile side;
    // The bevel goes inward from the outline, so rounding does not widen the shape.
    AddArc(side, {-round, -straight}, round, -QuarterTurn, 0, steps);
    AddArc(side, {-round, straight}, round, 0, QuarterTurn, steps);
    for (const OutlinePoint& across : side) {
      for (const OutlinePoint& along : outline) {
        _shape.Vertices.push_back({Vec3(along.Position + along.Miter * across.Position.x, across.Position.y),
                                   Vec3(along.Normal * across.Normal.x, across.Normal.y)});
      }
    }
    _shape.JoinRows(side.size(), outline.size());

    std::vector<Vec2> face;
    // Moved in by the same miter as the bevel's ends, so that face and side meet. Sharp corners
    // come twice and the first point returns at the end; both repeats are removed before
    // Triangulate.
    for (const OutlinePoint& point : outline) face.push_back(point.Position - point.Miter * round);
    face.erase(std::unique(face.begin(), face.end()), face.end());
    face.pop_back();
    for (const float facing : {-1.0f, 1.0f}) AddFace(face, facing);
  }

  void AddFace(std::span<const Vec2> polygon, float facing) {
    const auto first = uint32_t(_shape.Vertices.size());
    for (const Vec2 point : polygon)
      _shape.Vertices.push_back({Vec3(point, facing * _part.Thickness / 2), AxisZ * facing});
    // The same triangles serve both faces, as AddTriangle turns them by their normals.
    for (const auto& [a, b, c] : Triangulate(polygon)) _shape.AddTriangle(first + a, first + b, first + c);
  }

  void Tube() {
    const std::vector<Vec3> path = _part.IsSmooth ? CurveThrough(_part.Path, false) : _part.Path;
    const int segments = Segments(_part.Thickness);
    const int endSteps = std::max(1, segments / 4);
    const size_t last = path.size() - 1;

    // The frame is carried along the path, so that the tube does not twist.
    Quat frame = NoRotation;
    for (size_t i = 0; i <= last; ++i) {
      const Vec3 ahead = NormalizeOrZero(path[std::min(i + 1, last)] - path[i]);
      const Vec3 behind = NormalizeOrZero(path[i] - path[i > 0 ? i - 1 : 0]);
      // Takes the smallest rotation onto the new way. At the path's ends one of the two directions
      // is zero and the other decides; where the path doubles straight back, the old frame stays.
      if (const Vec3 way = NormalizeOrZero(ahead + behind); way != Vec3(0))
        frame = Quat(frame * AxisZ, way) * frame;
      // Thins by point, not by length: thickness 0.2 and taper 0.5 over three points give radii
      // 0.1, 0.075 and 0.05.
      const float radius = _part.Thickness / 2 * glm::mix(1.0f, _part.Taper, float(i) / float(last));
      for (int step = i == 0 ? -endSteps : 0; step <= (i == last ? endSteps : 0); ++step) {
        const Vec2 tilt = Direction(QuarterTurn * float(step) / float(endSteps));
        for (int segment = 0; segment <= segments; ++segment) {
          const Vec3 normal =
              frame * Vec3(Direction(FullTurn * float(segment) / float(segments)) * tilt.x, tilt.y);
          _shape.Vertices.push_back({path[i] + normal * radius, normal});
        }
      }
    }
    // One row per path point, and endSteps more at either end for its half ball.
    _shape.JoinRows(path.size() + 2 * size_t(endSteps), segments + 1);
  }

  const MeshPart& _part;
  Vec3 _half;
  float _fineness;
  Geometry _shape;
};

}  // namespace

Geometry MakeShape(const MeshPart& part, float fineness) { return ShapeMaker(part, fineness).Make(); }

}  // namespace tumble
