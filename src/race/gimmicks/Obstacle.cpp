/*
 * Lists the scene fields common to obstacles and paints their renderers in the lane colour of
 * CharacterID, which Init must have set.
 */
#include "race/gimmicks/Obstacle.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Fields.h"
#include "race/course/Lanes.h"

namespace tumble {

void Obstacle::Describe(Fields& fields) {
  fields("depth", Depth);
  fields("height", Height);
  fields("end_transform", EndTransform);
  fields("renderers", _renderers);
}

void Obstacle::SetMaterial() { PaintInLaneColor(_renderers, CharacterID); }

}  // namespace tumble
