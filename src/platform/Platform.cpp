/*
 * Tracks the current platform and gives its services their turn each frame.
 */
#include "platform/Platform.h"

#include <stdexcept>

namespace tumble {
namespace {
Platform* current = nullptr;
}

Platform& Platform::Current() {
  if (!current) throw std::logic_error("no platform has been set up");
  return *current;
}

Platform::Platform() { current = this; }

Platform::~Platform() {
  // A newer platform may have taken over, and must stay current when an older one goes.
  if (current == this) current = nullptr;
}

void Platform::Poll(float realSeconds) {
  // The clock moves first, so that callbacks from the polls below find it already advanced.
  Clock->Advance(realSeconds);
  RemoteConfig->Poll();
  Analytics->Poll();
}

}  // namespace tumble
