/*
 * Fetches numbers from the parameter service; CountParam passes them through Truncate for whole
 * counts.
 */
#include "race/Tuning.h"

#include "engine/core/Math.h"
#include "framework/Service.h"

namespace tumble {

float Param(std::string_view key) { return Service::Param()->GetParam(key); }

int CountParam(std::string_view key) { return Truncate(Param(key)); }

}  // namespace tumble
