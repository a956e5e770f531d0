/*
 * Keeps ad listeners by weak reference and calls those of the raised format.
 */
#include "platform/AdMediation.h"

namespace tumble {

AdMediation::Listening AdMediation::Listen(AdFormat format, Listener listener) {
  std::erase_if(_listeners, [](const auto& entry) { return entry.second.expired(); });
  auto listening = std::make_shared<const Listener>(std::move(listener));
  _listeners.emplace_back(format, listening);
  return listening;
}

void AdMediation::Raise(AdFormat format, AdEvent event) {
  // A listener may add or drop listeners.
  for (const auto& [wanted, entry] : std::vector(_listeners)) {
    // The lock keeps a listener alive through its own call; one dropped earlier in the round is
    // skipped, and one added waits for the next event.
    if (const Listening listener = entry.lock(); listener && wanted == format) (*listener)(event);
  }
}

}  // namespace tumble
