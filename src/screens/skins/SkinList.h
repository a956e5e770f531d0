#pragma once

#include <vector>

#include "engine/motion/Animator.h"
#include "engine/ui/PagedView.h"
#include "screens/skins/SkinCell.h"

namespace tumble {

// What one page of the collection shows.
struct SkinData {
  std::vector<Record<SkinDTO>> SkinList;
  SkinAction OnClick;
};

// One page of thumbnails. Its "scroll" animation carries it across the view.
class SkinList : public PagedCell<SkinData> {
 public:
  void UpdateContent(const SkinData& itemData) override;
  void UpdatePosition(float position) override;

  void Describe(Fields& fields) override;

 protected:
  // An animator starts over when it is enabled.
  void OnEnable() override { UpdatePosition(_currentPosition); }

 private:
  Ref<Animator> _animator;
  std::vector<Ref<SkinCell>> _skinCells;
  float _currentPosition = 0;
};

}  // namespace tumble
