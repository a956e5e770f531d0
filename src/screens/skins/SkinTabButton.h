#pragma once

#include "engine/core/Action.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tumble {

// The tab of one kind of skin.
class SkinTabButton : public Component {
 public:
  void Init(Action onClick, Color mainColor, Color textColor);

  void Describe(Fields& fields) override;

 private:
  Ref<Image> _mainColor;
  Ref<Button> _btn;
  Ref<Text> _text;
};

}  // namespace tumble
