#pragma once

#include <set>
#include <string>

namespace tumble {

class Node;

// Notes which skins have been on the screen: as a racer's model, in a race, on the collection screen or in a
// popup, or as a thumbnail of the collection. A model is known by its name, which is its skin's.
class SkinWatch {
 public:
  // Call after every frame that is shown.
  void Watch();
  // All skins seen so far.
  const std::set<std::string>& Seen() const { return _seen; }

 private:
  void Look(const Node& node);

  std::set<std::string> _seen;
};

}  // namespace tumble
