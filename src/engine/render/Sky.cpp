/*
 * Hands the ten values of a sky to a Fields object, each under a fixed key that ties the two
 * together.
 */
#include "engine/render/Sky.h"

#include "engine/scene/Fields.h"

namespace tumble {

void Sky::Describe(Fields& fields) {
  fields("top", Top);
  fields("horizon", Horizon);
  fields("bottom", Bottom);
  fields("clouds", Clouds);
  fields("stars", Stars);
  fields("toward_sun", TowardSun);
  fields("sunlight", Sunlight);
  fields("skylight", Skylight);
  fields("groundlight", Groundlight);
  fields("haze", Haze);
}

}  // namespace tumble
