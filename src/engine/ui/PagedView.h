#pragma once

#include <array>
#include <cmath>
#include <vector>

#include "engine/scene/Template.h"

namespace tumble {

// One page of a PagedView. It places itself.
template <class Item>
class PagedCell : public Component {
 public:
  virtual void UpdateContent(const Item& item) = 0;
  // 0 is one whole page to the left, 0.5 the middle, 1 one whole page to the right.
  virtual void UpdatePosition(float position) = 0;
};

// Shows a list of items a page each. No more than two pages are ever in view, so two cells, made below the
// view's node, take turns. Hand UpdatePosition to a Scroller's OnValueChanged.
template <class Item>
class PagedView : public Component {
 protected:
  // A template with a PagedCell<Item> on its root.
  virtual Asset<Template> CellPrefab() const = 0;

  void UpdateContents(std::vector<Item> items) {
    _items = std::move(items);
    for (Slot& slot : _slots) slot.Index = NoItem;
    UpdatePosition(_position);
  }

  void UpdatePosition(float position) {
    _position = position;
    const int left = Truncate(std::floor(position));
    for (const int index : {left, left + 1}) ShowPage(_slots[index & 1], index);
  }

 private:
  static constexpr int NoItem = -1;

  struct Slot {
    Ref<PagedCell<Item>> Cell;
    int Index = NoItem;
  };

  void ShowPage(Slot& slot, int index) {
    const float distance = static_cast<float>(index) - _position;
    const bool isInView = index >= 0 && index < std::ssize(_items) && std::abs(distance) < 1;
    if (isInView && !slot.Cell)
      slot.Cell = CellPrefab()->Instantiate(&GetNode()).template Get<PagedCell<Item>>();
    if (slot.Cell) slot.Cell->GetNode().SetActive(isInView);
    if (!isInView) return;
    if (std::exchange(slot.Index, index) != index) slot.Cell->UpdateContent(_items[index]);
    slot.Cell->UpdatePosition(0.5f + distance / 2);
  }

  std::vector<Item> _items;
  std::array<Slot, 2> _slots;
  float _position = 0;
};

}  // namespace tumble
