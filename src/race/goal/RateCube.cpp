#include "race/goal/RateCube.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Fields.h"
#include "framework/ResourcesData.h"
#include "race/Tuning.h"

namespace tumble {
namespace {

constexpr int ColorCount = 5;

}  // namespace

void RateCube::Describe(Fields& fields) {
  fields("renderer", _renderer);
  fields("rate_text", _rateText);
}

void RateCube::Init(int index) {
  _renderer->SetMaterial(Resources::Load<Material>(
      fmt::format("{}RateCube{}", ResourcesData::RateCubeMaterialPath, index % ColorCount)));
  _rate = 1 + Param("normal_goal_rate_interval") * index;
  // Left to itself, fmt rounds a half to the even digit, and would show 1.25 as 1.2 but 1.75 as 1.8.
  _rateText->SetText(fmt::format("×{:.1f}", std::round(_rate * 10) / 10));
}

}  // namespace tumble
