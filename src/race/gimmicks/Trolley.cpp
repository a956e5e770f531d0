/*
 * Binds the cart and the rail points to their scene fields, and replaces the base painting: only
 * material slot 1 of the rail renderer gets the lane's material, chosen by CharacterID.
 */
#include "race/gimmicks/Trolley.h"

#include "engine/render/MeshRenderer.h"
#include "race/course/Lanes.h"

namespace tumble {
namespace {

constexpr size_t LaneMaterialSlot = 1;

}  // namespace

void Trolley::Describe(Fields& fields) {
  BaseAfterGimmick::Describe(fields);
  fields("first_trn", FirstTrn);
  fields("middle_trn", MiddleTrn);
  fields("end_trn", EndTrn);
  fields("trolley_trn", TrolleyTrn);
  fields("rail_renderer", _railRenderer);
}

void Trolley::SetMaterial() { _railRenderer->SetMaterial(LoadLaneMaterial(CharacterID), LaneMaterialSlot); }

}  // namespace tumble
