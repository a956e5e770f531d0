#include "engine/core/Ref.h"

#include <stdexcept>

namespace tumble {

// Throws from here so that the Ref template's header needs no stdexcept.
void ThrowEmptyRef() { throw std::logic_error("an empty reference was used"); }

}  // namespace tumble
