/*
 * Fills the rows of a debug list and ties their buttons to the caller's callbacks. The switch and
 * number rows wrap the callback in one that first deals with their own widget, then pass it to
 * DebugItem::Init as a plain action. The plus and minus row subscribes to its two buttons itself.
 */
#include "debug/DebugItem.h"

#include "engine/scene/Fields.h"
#include "framework/LQUtil.h"

namespace tumble::DebugMenu {

void DebugItem::Init(std::string title, Action callback) {
  _title->SetText(std::move(title));
  _btn->OnClick().Subscribe(*this, std::move(callback));
}

void DebugItem::SetTitle(std::string title, ColorEnum color) {
  _title->SetText(std::move(title));
  switch (color) {
    case ColorEnum::White: _title->Tint = Colors::White; break;
    case ColorEnum::Green: _title->Tint = Colors::Green; break;
  }
}

void DebugItem::Describe(Fields& fields) {
  fields("title", _title);
  fields("btn", _btn);
}

void DebugToggleItem::Init(std::string title, BoolAction callback, bool isOn) {
  // The callback hangs on the button, not on the toggle, so setting the first state does not run
  // it.
  _toggle->SetOn(isOn);
  DebugItem::Init(std::move(title), [this, callback] {
    // Flipped before the call: a row that starts on passes false at its first press.
    _toggle->SetOn(!_toggle->IsOn());
    LQUtil::SafeCall(callback, _toggle->IsOn());
  });
}

void DebugToggleItem::Describe(Fields& fields) {
  DebugItem::Describe(fields);
  fields("toggle", _toggle);
}

void DebugInputFIeldItem::Init(std::string title, IntAction callback) {
  DebugItem::Init(std::move(title), [this, callback] {
    // This tests whether a number was read, not its value, so a typed 0 is passed on.
    if (const auto number = LQUtil::ParseInt(_input->GetText())) LQUtil::SafeCall(callback, *number);
  });
}

void DebugInputFIeldItem::Describe(Fields& fields) {
  DebugItem::Describe(fields);
  fields("input", _input);
}

void DebugChangeValueItem::Init(std::string title, BoolAction callback) {
  _title->SetText(std::move(title));
  _plus->OnClick().Subscribe(*this, [callback] { LQUtil::SafeCall(callback, true); });
  _minus->OnClick().Subscribe(*this, [callback] { LQUtil::SafeCall(callback, false); });
}

void DebugChangeValueItem::Describe(Fields& fields) {
  DebugItem::Describe(fields);
  fields("plus", _plus);
  fields("minus", _minus);
}

}  // namespace tumble::DebugMenu
