#pragma once

#include <optional>
#include <string>

#include "engine/render/text/TextMesh.h"
#include "engine/ui/Graphic.h"

namespace tumble {

// UTF-8 text in the node's rectangle. It shrinks where it would not fit, so it is never cut off.
//
//   "Text": { "text": "Level <color=#FFC933>3</color>", "size": 48, "outline": 5,
//             "outline_color": "#1C2B4A" }
//   "Text": { "size": 26, "weight": "medium", "color": "#1C2B4A", "wrap": true, "align": [0, 1] }
//
// See TextStyle for those and for "line_spacing" and "markup". With "fit_width" the node's Rect is as wide as
// the text, which suits a label in a row; "shadow" repeats the outline that far below.
class Text : public Graphic {
 public:
  const std::string& GetText() const { return _text; }
  void SetText(std::string text) { _text = std::move(text); }

  // Made anew only when the text, the style or the size of the box has changed.
  const TextLayout& Layout(Vec2 box) const;

  void FitSize(Vec2& size) const override;
  void Paint(Painter& painter, const Placement& placement) const override;
  void Describe(Fields& fields) override;

  TextStyle Style;
  Color OutlineColor = Color::FromBytes(0x1C, 0x2B, 0x4A);
  // The byte offset at which a caret is drawn.
  std::optional<size_t> Caret;

 private:
  struct CachedLayout {
    std::string Source;
    TextStyle Style;
    Vec2 Box{0};
    TextLayout Result;
    TextMesh Mesh;
    float MeshScale = 0;
  };

  const TextMesh& Mesh(const Placement& placement) const;
  void PaintCaret(Painter& painter, const Placement& centered) const;

  std::string _text;
  float _shadow = 0;
  bool _fitsWidth = false;
  mutable std::optional<CachedLayout> _layout;
};

}  // namespace tumble
