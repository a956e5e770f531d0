/*
 * Edits the label's text at a caret kept as a byte offset; having a caret is what it means to be
 * editing. A click takes the focus from UiInput, which then passes typed text and keys to Insert
 * and PressKey. The edit ends when UiInput moves the focus away and calls EndEdit, so
 * ReleaseKeyboard only asks for that.
 */
#include "engine/ui/TextField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameTime.h"
#include "engine/core/Systems.h"
#include "engine/render/text/Utf8.h"
#include "engine/ui/UiInput.h"

namespace tumble {
namespace {

constexpr float BlinkPeriod = 1;

}  // namespace

// Typed text is to be shown as it stands, not read as tags.
void TextField::OnCreate() { _label->Style.HasMarkup = false; }

void TextField::OnLateFrame() {
  if (_placeholder) _placeholder->SetActive(GetText().empty() && !IsEditing());
  _blinkTime = std::fmod(_blinkTime + GameTime::UnscaledDelta(), BlinkPeriod);
  // Shown for the first half of each period. MoveCaret restarts the period, so the caret is
  // visible right after it moves.
  _label->Caret = _blinkTime < BlinkPeriod / 2 ? _caret : std::nullopt;
}

void TextField::OnPointerUp(const PointerEvent& event) {
  // Stored before the base call, which may call Click, where it is read.
  _releasePoint = event.Position;
  Pressable::OnPointerUp(event);
}

// The first click puts the caret at the end, ready for Backspace; a further one puts it where it points.
void TextField::Click() {
  size_t caret = GetText().size();
  if (IsEditing()) {
    const Placement placement = Placement::Of(_label->GetNode());
    const float x = placement.ToLocal(_releasePoint).x - placement.Box.Center().x;
    const auto& characters = _label->Layout(placement.Box.Size()).Characters;
    // Finds the first character whose middle is right of the point. For one at 10 with an advance
    // of 8 the middle is 14: a release at 12 puts the caret before it, one at 15 after it.
    const auto next =
        std::ranges::find_if(characters, [x](const auto& each) { return each.Pen.x + each.Advance / 2 > x; });
    if (next != characters.end()) caret = next->Offset;
  }
  System<UiInput>().Focus(this);
  MoveCaret(caret);
}

void TextField::Insert(std::string_view typed) {
  // The limit is checked before each character, so with 10 of 12 used, "abcd" adds only "ab".
  // Control characters such as tab and newline are skipped.
  for (size_t end = 0; end < typed.size() && std::cmp_less(CountCharacters(GetText()), _maxLength);) {
    const size_t start = end;
    if (ReadCharacter(typed, end) < ' ') continue;
    const size_t caret = Caret();
    SetText(std::string(GetText()).insert(caret, typed, start, end - start));
    // Moves by bytes, not characters: "é" in two bytes moves it by 2.
    MoveCaret(caret + end - start);
  }
}

// Needs a caret, since Caret reads it unchecked.
void TextField::PressKey(Key key) {
  std::string text = GetText();
  const size_t caret = Caret();
  const size_t previous = PreviousCharacter(text, caret);
  size_t next = caret;
  if (next < text.size()) ReadCharacter(text, next);

  switch (key) {
    // Erasing starts at `previous`, so that offset still holds in the shorter text and Left's step
    // can set it.
    case Key::Backspace: SetText(text.erase(previous, caret - previous)); [[fallthrough]];
    case Key::Left: MoveCaret(previous); break;
    case Key::Delete: SetText(text.erase(caret, next - caret)); break;
    case Key::Right: MoveCaret(next); break;
    case Key::Home: MoveCaret(0); break;
    case Key::End: MoveCaret(text.size()); break;
    case Key::Enter:
    case Key::Escape: ReleaseKeyboard(); break;
    default: break;
  }
}

void TextField::MoveCaret(size_t offset) {
  _caret = offset;
  _blinkTime = 0;
}

void TextField::ReleaseKeyboard() const {
  // Without the check, hiding an idle field would end the edit of another.
  if (IsEditing()) System<UiInput>().Focus(nullptr);
}

void TextField::EndEdit() {
  // Cleared before the observers are told, so they find the field no longer editing.
  _caret.reset();
  if (!_label) return;
  _label->Caret.reset();
  _editEnded.Emit(GetText());
}

void TextField::Describe(Fields& fields) {
  Pressable::Describe(fields);
  fields("label", _label);
  fields("placeholder", _placeholder);
  fields("max_length", _maxLength);
}

}  // namespace tumble
