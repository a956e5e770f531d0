#include "screens/skins/SkinScrollView.h"

#include "engine/scene/Fields.h"

namespace tumble {

void SkinScrollView::OnFirstFrame() {
  _scroller->OnValueChanged([this](float position) { UpdatePosition(position); });
  _scroller->OnSelectionChanged([this](int index) { UpdateSelection(index); });
}

void SkinScrollView::UpdateData(std::vector<SkinData> items) {
  const auto count = static_cast<int>(items.size());
  UpdateContents(std::move(items));
  _scroller->SetTotalCount(count);
  DestoryIndex();
  GenerateIndex(count);
}

void SkinScrollView::SelectCell(int index) {
  _scroller->JumpTo(index);
  // The scroller reports only from the first frame on, and the scene is drawn once before that.
  UpdatePosition(_scroller->Position());
  UpdateSelection(index);
}

void SkinScrollView::UpdateSelection(int index) {
  for (int page = 0; const auto& dot : _pageList) dot->Tint = page++ == index ? Colors::White : Colors::Gray;
}

void SkinScrollView::GenerateIndex(int count) {
  for (int i = 0; i < count; ++i) _pageList.emplace_back(_skinIndex->Instantiate(_pageGroup).Get<Image>());
}

void SkinScrollView::DestoryIndex() {
  for (const auto& dot : _pageGroup->Children()) {
    // Out of the row at once: it is destroyed only at the end of the frame.
    dot->SetActive(false);
    dot->Destroy();
  }
  _pageList.clear();
}

void SkinScrollView::Describe(Fields& fields) {
  fields("scroller", _scroller);
  fields("cell_prefab", _cellPrefab);
  fields("skin_index", _skinIndex);
  fields("page_group", _pageGroup);
}

}  // namespace tumble
