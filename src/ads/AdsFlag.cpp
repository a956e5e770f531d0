/*
 * Passes the renderers that Describe binds to the lane painter, together with the racer's id.
 */
#include "ads/AdsFlag.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Fields.h"
#include "race/course/Lanes.h"

namespace tumble {

void AdsFlag::Describe(Fields& fields) { fields("renderers", _renderers); }

void AdsFlag::Init(int id) { PaintInLaneColor(_renderers, id); }

}  // namespace tumble
