#include "engine/render/SnowTrail.h"

#include "engine/scene/Fields.h"

namespace tumble {

void SnowTrail::Describe(Fields& fields) { fields("ball", _ball); }

}  // namespace tumble
