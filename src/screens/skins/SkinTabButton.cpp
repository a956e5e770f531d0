/*
 * Gives a tab its tap action and colours. Init adds a subscription without removing an earlier
 * one, so call it once per button.
 */
#include "screens/skins/SkinTabButton.h"

#include "engine/scene/Fields.h"

namespace tumble {

void SkinTabButton::Init(Action onClick, Color mainColor, Color textColor) {
  _btn->OnClick().Subscribe(*this, std::move(onClick));
  _mainColor->Tint = mainColor;
  _text->Tint = textColor;
}

void SkinTabButton::Describe(Fields& fields) {
  fields("main_color", _mainColor);
  fields("btn", _btn);
  fields("text", _text);
}

}  // namespace tumble
