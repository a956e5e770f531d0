#include "race/course/Field.h"

#include "engine/core/Random.h"
#include "race/course/StageManager.h"

namespace tumble {
namespace {

constexpr float SideMargin = 1;

}  // namespace

void Field::Describe(Fields& fields) {
  fields("depth", Depth);
  fields("width", Width);
  fields("snow_particle", SnowParticle);
}

void Field::Init() {
  const Vec3 origin = GetNode().Position();
  MinX = origin.x - Width / 2 + SideMargin;
  MaxX = origin.x + Width / 2 - SideMargin;
  MinZ = origin.z;
  MaxZ = origin.z + Depth;
  if (SnowParticle) StageManager::I()->SetSnowParent(*SnowParticle);
}

Vec2 Field::GetRandomPosition() const { return {Random::Real(MinX, MaxX), Random::Real(MinZ, MaxZ)}; }

Vec3 Field::Clamp(Vec3 position) const {
  return {glm::clamp(position.x, MinX, MaxX), position.y, glm::clamp(position.z, MinZ, MaxZ)};
}

void Goal::Init() {
  Field::Init();
  IsGoal = true;
}

}  // namespace tumble
