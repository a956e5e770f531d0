/*
 * Turns a style of play into a stick direction. Steer answers at once for the idle and forward
 * styles; for the others it keeps the last direction until the next decision falls due, where
 * Flail picks blindly and Think looks at the race. On a field, RunOnField estimates the snow that
 * the obstacle still needs and either heads for it or wanders to gather more, and a rival nearby
 * may override that heading. Leaving the field drops the plan, so the next trip draws a new one.
 */
#include "autoplay/Driver.h"

#include "engine/core/GameTime.h"
#include "race/Tuning.h"
#include "race/course/Field.h"
#include "race/gimmicks/RoadGimmick.h"
#include "race/gimmicks/StepGimmick.h"
#include "race/racers/CharacterManager.h"
#include "race/racers/CharacterPresenter.h"

namespace tumble {
namespace {

// A person looks again only this often, and holds the stick up to this many degrees off.
constexpr float MinReactionTime = 0.1f;
constexpr float MaxReactionTime = 0.3f;
constexpr float AimError = 10;
// Nobody counts snow exactly, so a player mostly takes more than is needed, and now and then too little.
constexpr int LeastSpareSnow = -1;
constexpr int MostSpareSnow = 6;

constexpr float RivalNoticeDistance = 4;
constexpr float WaypointReach = 2;
// Wandering keeps away from the far edge, where the obstacle would take the player in too early.
constexpr float FarEdgeMargin = 3.5f;

constexpr float LongestFlail = 1.5f;
constexpr float FlailRestChance = 0.15f;

const Vec2 Forward{0, 1};

Vec2 OnGround(const Node& node) { return {node.Position().x, node.Position().z}; }

Vec2 Turned(Vec2 direction, float degrees) {
  const Vec3 turned = FromEuler(AxisY * degrees) * Vec3(direction.x, 0, direction.y);
  return {turned.x, turned.z};
}

// The z position up to which the gimmick is built. Throws std::bad_cast for one that is neither a
// road nor made of steps.
float BuiltEnd(const BaseGimmick& gimmick) {
  if (const auto* road = dynamic_cast<const RoadGimmick*>(&gimmick)) return road->MaxPosZ();
  return dynamic_cast<const StepGimmick&>(gimmick).LimitPosZ();
}

float LengthPerSnow(const BaseGimmick& gimmick) {
  // A lambda, so that the cast is made just for the two kinds that are counted in pieces. A Depth
  // of 10 with a StairCount of 20 gives 0.5.
  const auto pieceDepth = [&] {
    return gimmick.Depth / dynamic_cast<const StepGimmick&>(gimmick).StairCount;
  };
  switch (gimmick.GimmickType) {
    case GimmickType::Bridge: return Param("bridge_gimmick_consume_distance");
    case GimmickType::SkateWater: return Param("skate_water_gimmick_consume_distance");
    case GimmickType::SkateMagma: return Param("skate_magma_gimmick_consume_distance");
    case GimmickType::CircusMagma: return Param("circus_magma_gimmick_consume_distance");
    case GimmickType::Stair: return pieceDepth() * Param("stair_gimmick_consume_count");
    case GimmickType::Slope: return pieceDepth() * Param("slope_gimmick_consume_count");
  }
  return 0;
}

int SnowToFinish(const BaseGimmick& gimmick) {
  if (gimmick.IsComplete()) return 0;
  // With 10 units left and 0.5 units per snow the result is 20. An unfinished gimmick needs at
  // least 1, and limit_snow_count is applied last, so it caps everything.
  const float left = gimmick.StartPosZ() + gimmick.Depth - BuiltEnd(gimmick);
  return Truncate(
      std::round(std::min(std::max(left / LengthPerSnow(gimmick), 1.0f), Param("limit_snow_count"))));
}

// At a smaller rival that is close, or out of the way of a bigger one.
std::optional<Vec2> ReactToRivals(CharacterPresenter& player, Vec2 heading) {
  const int mine = player.Model().SnowCount().Value();
  for (const auto& rival : CharacterManager::I()->CharacterList()) {
    const int theirs = rival->Model().SnowCount().Value();
    const Vec2 way = OnGround(rival->GetNode()) - OnGround(player.GetNode());
    // Should the list hold the player too, its equal count drops it here.
    if (theirs == mine || !rival->Model().IsIn(CharacterStateType::Normal)) continue;
    if (glm::length(way) > RivalNoticeDistance) continue;
    // The double weight lets the rival outweigh the heading: for one straight ahead, (0, 1) - (0,
    // 2) turns the player right round, where a single weight would leave zero. The first rival in
    // the list that qualifies decides, not the nearest.
    if (theirs > mine) return NormalizeOrZero(heading - NormalizeOrZero(way) * 2.0f);
    if (theirs > 0 && glm::dot(way, heading) > 0) return NormalizeOrZero(way);
  }
  return std::nullopt;
}

}  // namespace

Vec2 Driver::Steer(CharacterPresenter& player) {
  if (_style == Style::Idle) return Vec2(0);
  if (_style == Style::Forward) return Forward;
  if (GameTime::HasReached(_nextDecision)) _direction = _style == Style::Random ? Flail() : Think(player);
  return _direction;
}

Vec2 Driver::Flail() {
  _nextDecision = GameTime::Now() + _random.Real(0, LongestFlail);
  if (_random.Real(0, 1) < FlailRestChance) return Vec2(0);
  // The sum of two draws leans forward, which takes the player onto the obstacles.
  return Turned(Forward, _random.Real(-120, 120) + _random.Real(-120, 120));
}

Vec2 Driver::Think(CharacterPresenter& player) {
  _nextDecision = GameTime::Now() + _random.Real(MinReactionTime, MaxReactionTime);
  const CharacterModel& model = player.Model();
  if (model.IsIn(CharacterStateType::Normal))
    return Turned(RunOnField(player), _random.Real(-AimError, AimError));
  _hasPlan = false;
  // Without snow on an unfinished obstacle there is no way on, so the player turns back towards
  // the field.
  return model.HasSnow() || model.CurrentGimmick->IsComplete() ? Forward : -Forward;
}

Vec2 Driver::RunOnField(CharacterPresenter& player) {
  const CharacterModel& model = player.Model();
  if (!std::exchange(_hasPlan, true)) {
    // The upper bound is exclusive, hence the 1.
    _spareSnow = _random.Integer(LeastSpareSnow, MostSpareSnow + 1);
    _waypoint.reset();
  }

  const Vec2 toEntry = OnGround(*model.CurrentGimmick->StartTransform) - OnGround(player.GetNode());
  // Counts the snow picked up on the way as well: 10 held, 6 units to go and one more for every
  // 0.5 units make 22.
  const float onArrival = model.SnowCount().Value() + glm::length(toEntry) / Param("snow_increase_distance");
  const double needed = SnowToFinish(*model.CurrentGimmick);
  // Without the cap, a wish above the limit could keep the player wandering and away from the
  // obstacle.
  const double wanted = std::min<double>(needed + _spareSnow, CountParam("limit_snow_count"));
  const Vec2 heading = onArrival >= wanted ? NormalizeOrZero(toEntry) : Wander(player);
  return ReactToRivals(player, heading).value_or(heading);
}

Vec2 Driver::Wander(CharacterPresenter& player) {
  const Field& field = *player.Model().CurrentField;
  const Vec2 position = OnGround(player.GetNode());
  // The target stays the same between decisions until it is nearly reached, which makes for long
  // runs across the field.
  if (!_waypoint || glm::distance(*_waypoint, position) < WaypointReach) {
    _waypoint = {_random.Real(field.MinX, field.MaxX), _random.Real(field.MinZ, field.MaxZ - FarEdgeMargin)};
  }
  return NormalizeOrZero(*_waypoint - position);
}

}  // namespace tumble
