#include "autoplay/BallAudit.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/mesh/Mesh.h"
#include "race/course/Field.h"
#include "race/course/StageManager.h"
#include "race/racers/CharacterManager.h"
#include "race/racers/CharacterPresenter.h"
#include "race/racers/CharacterView.h"

namespace tumble {
namespace {

// Nothing that a ball rolls on lies this far below its centre; the floor of a chasm, if any, is further.
constexpr float HangingDepth = 3;
// Lets a ball brush past the scenery by rounding errors.
constexpr float Graze = 0.02f;

// A field's ground, which its balls roll on, and its marks on the ground, which are no higher than this.
// Whatever else stands on a field is its scenery.
constexpr std::string_view GroundNames[] = {"Slab", "Banks"};
constexpr float MarkHeight = 0.1f;

// What an obstacle puts into the lowest 30 % of a ball's height is ground that the ball rolls on or is
// about to climb: a deck, a kerb, the next step. Above that it is a post, a rail or a wall.
constexpr float GroundShareOfHeight = 0.3f;
// However small the ball, the nose of the next step is ground too: a step rises 0.25, and balls roll on the
// incline through the middle of the risers, 0.125 below the noses.
constexpr float ClimbHeight = 0.4f;

// Where a racer pushes its ball along the ground. Rides carry it as they please, and the fallen have none.
using enum CharacterStateType;
constexpr CharacterStateType RollingStates[] = {Normal,      Bridge, SkateWater, SkateMagma,
                                                CircusMagma, Stair,  Slope};
// Where it sits in a carriage that rides along with it.
constexpr CharacterStateType CarriedStates[] = {Trolley};
// Where it is held up in a cabin, or carried out of it: nothing may reach into it, though nothing need be
// under it.
constexpr CharacterStateType HeldStates[] = {Gondora};

// Water, magma and see-through sheets, which show where something will be, hold no ball up.
bool HoldsNoBall(const Material* material) {
  return material && (material->Shader == Shading::Water || material->Shader == Shading::Magma ||
                      material->IsTranslucent());
}

bool IsScenery(const Node& node, const Bounds& box) {
  const Field* field = node.GetInParents<Field>();
  if (!field || box.Max.y < field->GetNode().Position().y + MarkHeight) return false;
  return std::ranges::none_of(GroundNames, [&](std::string_view name) {
    const Node* ground = field->GetNode().Find(name);
    return ground && (&node == ground || node.IsBelow(*ground));
  });
}

// The height of the triangle at (x, z) seen from straight above, if it is there.
std::optional<float> HeightAt(const std::array<Vec3, 3>& t, Vec2 point) {
  const Vec2 a{t[0].x, t[0].z}, b{t[1].x, t[1].z}, c{t[2].x, t[2].z};
  const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
  if (std::abs(area) < 1e-8f) return std::nullopt;
  const float u = ((b.x - point.x) * (c.y - point.y) - (c.x - point.x) * (b.y - point.y)) / area;
  const float v = ((c.x - point.x) * (a.y - point.y) - (a.x - point.x) * (c.y - point.y)) / area;
  const float w = 1 - u - v;
  if (u < 0 || v < 0 || w < 0) return std::nullopt;
  return u * t[0].y + v * t[1].y + w * t[2].y;
}

// The point of the triangle nearest to p.
Vec3 ClosestPoint(const std::array<Vec3, 3>& t, Vec3 p) {
  const Vec3 ab = t[1] - t[0], ac = t[2] - t[0], ap = p - t[0];
  const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
  if (d1 <= 0 && d2 <= 0) return t[0];
  const Vec3 bp = p - t[1];
  const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
  if (d3 >= 0 && d4 <= d3) return t[1];
  const float vc = d1 * d4 - d3 * d2;
  if (vc <= 0 && d1 >= 0 && d3 <= 0) return t[0] + ab * (d1 / (d1 - d3));
  const Vec3 cp = p - t[2];
  const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
  if (d6 >= 0 && d5 <= d6) return t[2];
  const float vb = d5 * d2 - d1 * d6;
  if (vb <= 0 && d2 >= 0 && d6 <= 0) return t[0] + ac * (d2 / (d2 - d6));
  const float va = d3 * d6 - d5 * d4;
  if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0)
    return t[1] + (t[2] - t[1]) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
  const float denominator = 1 / (va + vb + vc);
  return t[0] + ab * (vb * denominator) + ac * (vc * denominator);
}

}  // namespace

void BallAudit::Watch() {
  const StageManager* stage = StageManager::I();
  if (!stage || stage->FieldList().empty() || !CharacterManager::I()) return;
  Node* course = stage->FieldList().front()->GetNode().Parent();
  if (!course) return;
  if (_course.Get() != course) Survey(*course);

  bool isFaulty = false;
  for (const auto& racer : CharacterManager::I()->CharacterList()) {
    const CharacterModel& model = racer->Model();
    const auto isIn = [&](CharacterStateType state) { return model.IsIn(state); };
    const bool isRolling = std::ranges::any_of(RollingStates, isIn);
    const bool isHeld = std::ranges::any_of(HeldStates, isIn);
    if (!isRolling && !isHeld && std::ranges::none_of(CarriedStates, isIn)) continue;
    const Node* ball = racer->GetNode().Get<CharacterView>()->SnowBallTrn().Find("BallModel");
    if (!ball || !ball->IsActiveInWorld() || ball->WorldScale().y <= 0) continue;
    const Ball shape{ball->Position(), ball->WorldScale().y / 2};
    isFaulty |= isRolling ? IsFaulty(shape)
                : isHeld  ? IsInScenery(shape)
                          : IsInCarriage(shape, racer->GetNode());
  }
  if (isFaulty) ++_faults;
}

void BallAudit::Survey(Node& course) {
  _course = course;
  _pieces.clear();
  for (MeshRenderer* renderer : course.GetAllInChildren<MeshRenderer>()) {
    if (!renderer->GetMesh()) continue;
    Piece& piece = _pieces.emplace_back(Piece{.Renderer = *renderer});
    Refresh(piece);
    piece.IsScenery = IsScenery(renderer->GetNode(), piece.Box);
    piece.IsObstacle = !renderer->GetNode().GetInParents<Field>();
  }
}

void BallAudit::Refresh(Piece& piece) {
  const Node& node = piece.Renderer->GetNode();
  if (!piece.Triangles.empty() && piece.PoseVersion == node.PoseVersion()) return;
  piece.PoseVersion = node.PoseVersion();
  piece.Triangles.clear();
  piece.Box = {};
  const Mat4& matrix = node.WorldMatrix();
  for (const auto& [slot, surface] : piece.Renderer->GetMesh()->Surfaces()) {
    if (HoldsNoBall(piece.Renderer->GetMaterial(slot).get())) continue;
    const Geometry& geometry = surface.Triangles();
    for (size_t i = 0; i + 2 < geometry.Indices.size(); i += 3) {
      std::array<Vec3, 3> triangle;
      for (size_t corner = 0; corner < 3; ++corner) {
        triangle[corner] = Vec3(matrix * Vec4(geometry.Vertices[geometry.Indices[i + corner]].Position, 1));
        piece.Box.Include(triangle[corner]);
      }
      piece.Triangles.push_back(triangle);
    }
  }
}

bool BallAudit::IsFaulty(Ball ball) { return !IsOverGround(ball) || IsInScenery(ball); }

bool BallAudit::IsOverGround(Ball ball) {
  const Vec2 point{ball.Center.x, ball.Center.z};
  const float lowest = ball.Center.y - HangingDepth;
  for (Piece& piece : _pieces) {
    if (piece.IsScenery || !piece.Renderer || !piece.Renderer->IsActiveAndEnabled()) continue;
    Refresh(piece);
    const Bounds& box = piece.Box;
    if (point.x < box.Min.x || point.x > box.Max.x || point.y < box.Min.z || point.y > box.Max.z) continue;
    if (box.Max.y < lowest || box.Min.y > ball.Center.y) continue;
    for (const auto& triangle : piece.Triangles) {
      const auto height = HeightAt(triangle, point);
      if (height && *height >= lowest && *height <= ball.Center.y) return true;
    }
  }
  return false;
}

bool BallAudit::IsInScenery(Ball ball) {
  return std::ranges::any_of(
      _pieces, [&](Piece& piece) { return (piece.IsScenery || piece.IsObstacle) && Reaches(piece, ball); });
}

bool BallAudit::IsInCarriage(Ball ball, const Node& racer) {
  return std::ranges::any_of(_pieces, [&](Piece& piece) {
    return piece.IsObstacle && piece.Renderer && piece.Renderer->GetNode().IsBelow(racer) &&
           Reaches(piece, ball);
  });
}

bool BallAudit::Reaches(Piece& piece, Ball ball) {
  if (!piece.Renderer || !piece.Renderer->IsActiveAndEnabled()) return false;
  Refresh(piece);
  const float touch = ball.Radius - Graze;
  const Vec3 nearest = glm::clamp(ball.Center, piece.Box.Min, piece.Box.Max);
  if (glm::distance(nearest, ball.Center) >= touch) return false;
  // Below this, an obstacle is ground; the scenery is never ground.
  const float ground = std::max(2 * ball.Radius * GroundShareOfHeight, ClimbHeight);
  const float lowest = piece.IsObstacle ? ball.Center.y - ball.Radius + ground : -INFINITY;
  return std::ranges::any_of(piece.Triangles, [&](const std::array<Vec3, 3>& triangle) {
    const Vec3 point = ClosestPoint(triangle, ball.Center);
    return point.y > lowest && glm::distance(point, ball.Center) < touch;
  });
}

}  // namespace tumble
