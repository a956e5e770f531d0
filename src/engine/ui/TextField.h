#pragma once

#include <string>

#include "engine/ui/Pressable.h"
#include "engine/ui/Text.h"

namespace tumble {

// One line of text to edit. What its label shows is its value. A click begins the edit; Enter, Escape, a
// press elsewhere, being hidden and going to the background end it.
//
//   "TextField": { "label": "Value", "placeholder": "Hint", "max_length": 12 }
class TextField : public Pressable {
 public:
  const std::string& GetText() const { return _label->GetText(); }
  void SetText(std::string text) { _label->SetText(std::move(text)); }
  bool IsEditing() const { return _caret.has_value(); }
  const Subject<std::string>& OnEndEdit() const { return _editEnded; }

  void OnPointerUp(const PointerEvent& event) override;
  void Restyle(Placement&) const override {}
  void Describe(Fields& fields) override;

 private:
  friend class UiInput;

  void OnCreate() override;
  void OnLateFrame() override;
  void OnApplicationPause(bool) override { ReleaseKeyboard(); }
  void OnDisable() override { ReleaseKeyboard(); }

  void Click() override;
  void Insert(std::string_view typed);
  void PressKey(Key key);
  void EndEdit();
  void ReleaseKeyboard() const;
  void MoveCaret(size_t offset);
  // The label's text may have been replaced since the caret was set.
  size_t Caret() const { return std::min(*_caret, GetText().size()); }

  Ref<Text> _label;
  Ref<Node> _placeholder;
  int _maxLength = 32;  // in characters
  std::optional<size_t> _caret;
  Vec2 _releasePoint{0};
  float _blinkTime = 0;
  Subject<std::string> _editEnded;
};

}  // namespace tumble
