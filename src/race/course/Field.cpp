#include "race/course/Field.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "race/course/Lanes.h"
#include "race/course/StageManager.h"
#include "race/racers/CharacterManager.h"

namespace tumble {
namespace {

// Between a bank and a racer's body.
constexpr float SideMargin = 1;
// A ball rolls as far as the rounded lip of the near edge, where the last row's posts stand a little further
// out.
constexpr float NearOverhang = 0.1f;
// A ball stops short of the posts that stand beside the pads, 0.3 beyond the far edge.
constexpr float FarOverhang = 0.05f;
// Half the gap that the far bank leaves in front of each lane's pad, which is 3.3 wide.
constexpr float PadGap = 1.6f;
// Out over the far edge, a ball stays between the posts at the sides of its pad, whose inner faces stand this
// far from the pad's middle.
constexpr float PadClearance = 1.38f;
// The far bank is laid in pieces of about this length, each overlapping the next by this share of its own.
constexpr float BankPieceLength = 2.2f;
constexpr float BankPieceOverlap = 0.3f;
// A stretch of the far edge too short for a piece of bank.
constexpr float ShortestBank = 0.2f;

// The value within [low, high] nearest to `value`, or the middle when the range is empty.
float Within(float value, float low, float high) {
  return low <= high ? std::clamp(value, low, high) : (low + high) / 2;
}

}  // namespace

void Field::Describe(Fields& fields) {
  fields("depth", Depth);
  fields("width", Width);
  fields("snow_particle", SnowParticle);
  fields("bank_piece", _bankPiece);
  fields("banks", _banks);
}

void Field::Init() {
  const Vec3 origin = GetNode().Position();
  MinX = origin.x - Width / 2 + SideMargin;
  MaxX = origin.x + Width / 2 - SideMargin;
  MinZ = origin.z;
  MaxZ = origin.z + Depth;
  if (SnowParticle) StageManager::I()->SetSnowParent(*SnowParticle);
  LayFarBank();
}

Area Field::BallArea() const {
  const float x = GetNode().Position().x;
  return {{x - Width / 2, MinZ - NearOverhang}, {x + Width / 2, MaxZ + FarOverhang}};
}

Area Field::ReachableArea(float ballReach) const {
  const Area balls = BallArea();
  // A reach beyond all measure leaves only the middle, as does one longer than the field.
  const float longest = Width + Depth;
  const float reach = std::isfinite(ballReach) ? std::clamp(ballReach, 0.0f, longest) : longest;
  const auto span = [](float low, float high) {
    return low <= high ? Vec2(low, high) : Vec2((low + high) / 2);
  };
  const Vec2 xs = span(std::max(MinX, balls.Min.x + reach), std::min(MaxX, balls.Max.x - reach));
  const Vec2 zs = span(std::max(MinZ, balls.Min.y + reach), std::min(MaxZ, balls.Max.y - reach));
  return {{xs.x, zs.x}, {xs.y, zs.y}};
}

Vec2 Field::GetRandomPosition(float ballReach) const {
  const Area area = ReachableArea(ballReach);
  return {Random::Real(area.Min.x, area.Max.x), Random::Real(area.Min.y, area.Max.y)};
}

Vec3 Field::Clamp(Vec3 position) const {
  return {glm::clamp(position.x, MinX, MaxX), position.y, glm::clamp(position.z, MinZ, MaxZ)};
}

Vec3 Field::HoldBall(Vec3 center, float radius, std::optional<float> padX) const {
  const Area balls = BallArea();
  const Vec3 inside{Within(center.x, balls.Min.x + radius, balls.Max.x - radius), center.y,
                    Within(center.z, balls.Min.y + radius, balls.Max.y - radius)};
  if (!padX) return inside;
  // Out over the far edge, but no further aside than the side banks allow.
  const float play = std::max(0.0f, PadClearance - radius);
  const float low = std::max(*padX - play, balls.Min.x + radius);
  const float high = std::min(*padX + play, balls.Max.x - radius);
  const Vec3 out{Within(center.x, low, high), center.y, std::max(center.z, balls.Max.y - radius)};
  if (SquaredLength(out - center) < SquaredLength(inside - center)) return out;

  // A ball pushed against the far edge beside its pad rolls along it toward the pad, as far as it was pushed,
  // the way the posts would turn it. So a big ball finds its way in, rather than stick between two pads.
  const float pushed = center.z - inside.z;
  if (pushed <= 0 || std::abs(center.x - *padX) >= FunnelReach(*padX, radius)) return inside;
  return {inside.x + std::clamp(Within(center.x, low, high) - inside.x, -pushed, pushed), inside.y, inside.z};
}

float Field::FunnelReach(float padX, float radius) const {
  float reach = PadGap + radius;
  // Halfway to the next pad, beyond which a ball is in front of that one.
  for (const float x : _pads) {
    if (std::abs(x - padX) > PadGap) reach = std::min(reach, std::abs(x - padX) / 2);
  }
  return reach;
}

void Field::LayFarBank() {
  if (!CharacterManager::I()) return;
  _pads.clear();
  for (const Lane& lane : LayOutLanes(CharacterManager::I()->CharacterIdList())) _pads.push_back(lane.X);
  std::ranges::sort(_pads);
  if (!_bankPiece || !_banks) return;
  const Area balls = BallArea();

  float start = balls.Min.x;
  const auto lay = [&](float end) {
    const float length = end - start;
    if (length < ShortestBank) return;
    const int count = std::max(1, static_cast<int>(std::round(length / BankPieceLength)));
    const float piece = length / (1 + (count - 1) * (1 - BankPieceOverlap));
    for (int i = 0; i < count; ++i) {
      const float x = start + piece / 2 + i * piece * (1 - BankPieceOverlap);
      Node& bank = _bankPiece->InstantiateAt({x, GetNode().Position().y, balls.Max.y}, _banks);
      bank.SetLocalScale(bank.LocalScale() * Vec3(piece, 1, 1));
    }
  };
  for (const float x : _pads) {
    lay(std::min(x - PadGap, balls.Max.x));
    start = std::max(start, x + PadGap);
  }
  lay(balls.Max.x);
}

void Goal::Init() {
  Field::Init();
  IsGoal = true;
}

}  // namespace tumble
