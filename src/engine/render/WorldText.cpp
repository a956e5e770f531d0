#include "engine/render/WorldText.h"

#include "engine/scene/Fields.h"

namespace tumble {

void WorldText::SetText(std::string text) { _text = std::move(text); }

void WorldText::Submit(DrawList&, const Mat4&) const {}

void WorldText::Describe(Fields& fields) {
  fields("text", _text);
  fields("size", _size);
  fields("color", _color);
  fields("outline_color", _outlineColor);
}

}  // namespace tumble
