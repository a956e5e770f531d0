#include "engine/core/Systems.h"

#include <vector>

namespace tumble {
namespace {
std::vector<std::function<void()>> destroyers;
}

void detail::AtSystemsEnd(std::function<void()> destroy) { destroyers.push_back(std::move(destroy)); }

void EndSystems() {
  // A destructor may call a system back into being, which then joins the list.
  while (!destroyers.empty()) {
    const auto destroy = std::move(destroyers.back());
    destroyers.pop_back();
    destroy();
  }
}

}  // namespace tumble
