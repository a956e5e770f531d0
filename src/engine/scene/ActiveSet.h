#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Systems.h"

namespace tumble {

// The active components of one kind, in the order in which they became active. A component adds itself in
// OnEnable and removes itself in OnDisable, which it may do in the middle of a ForEach.
template <class T>
class ActiveSet {
 public:
  static void Add(T& member) {
    ActiveSet& set = System<ActiveSet>();
    if (set._members.size() == set._members.capacity()) set.CloseGaps();
    set._members.push_back(&member);
  }

  static void Remove(T& member) {
    ActiveSet& set = System<ActiveSet>();
    const auto place = std::find(set._members.rbegin(), set._members.rend(), &member);
    if (place == set._members.rend()) return;
    *place = nullptr;
    set._hasGaps = true;
  }

  // Members added meanwhile are left for the next round.
  template <class F>
  static void ForEach(F&& visit) {
    ActiveSet& set = System<ActiveSet>();
    set.CloseGaps();
    ++set._visitors;
    for (size_t i = 0, count = set._members.size(); i < count; ++i) {
      if (T* member = set._members[i]) visit(*member);
    }
    --set._visitors;
  }

 private:
  void CloseGaps() {
    if (!_hasGaps || _visitors > 0) return;
    std::erase(_members, nullptr);
    _hasGaps = false;
  }

  std::vector<T*> _members;
  int _visitors = 0;
  bool _hasGaps = false;
};

}  // namespace tumble
