#pragma once

#include "engine/ui/Scroller.h"
#include "screens/skins/SkinList.h"

namespace tumble {

// The pages of the collection, with a dot for each.
class SkinScrollView : public PagedView<SkinData> {
 public:
  void UpdateData(std::vector<SkinData> items);
  // Jumps to a page.
  void SelectCell(int index);
  // Lights the dot of a page.
  void UpdateSelection(int index);
  void GenerateIndex(int count);
  void DestoryIndex();

  void Describe(Fields& fields) override;

 protected:
  Asset<Template> CellPrefab() const override { return _cellPrefab; }
  void OnFirstFrame() override;

 private:
  Ref<Scroller> _scroller;
  Asset<Template> _cellPrefab;
  Asset<Template> _skinIndex;
  Ref<Node> _pageGroup;
  std::vector<Ref<Image>> _pageList;
};

}  // namespace tumble
