#pragma once

#include "engine/core/Action.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"

namespace tumble::DebugMenu {

using BoolAction = std::function<void(bool)>;
using IntAction = std::function<void(int)>;

enum class ColorEnum { White, Green };

// A row of a debug list: a title and a button.
class DebugItem : public Component {
 public:
  virtual void Init(std::string title, Action callback);
  void SetTitle(std::string title, ColorEnum color);

  void Describe(Fields& fields) override;

 protected:
  Ref<Text> _title;
  Ref<Button> _btn;
};

// Its button flips a switch and passes the new state on.
class DebugToggleItem : public DebugItem {
 public:
  using DebugItem::Init;
  void Init(std::string title, BoolAction callback, bool isOn);

  void Describe(Fields& fields) override;

 private:
  Ref<Toggle> _toggle;
};

// Its button passes on the typed number, and does nothing while the text is no 32-bit integer.
class DebugInputFIeldItem : public DebugItem {
 public:
  using DebugItem::Init;
  void Init(std::string title, IntAction callback);

  void Describe(Fields& fields) override;

 private:
  Ref<TextField> _input;
};

// Its plus button passes true and its minus button false.
class DebugChangeValueItem : public DebugItem {
 public:
  using DebugItem::Init;
  void Init(std::string title, BoolAction callback);

  void Describe(Fields& fields) override;

 private:
  Ref<Button> _plus;
  Ref<Button> _minus;
};

}  // namespace tumble::DebugMenu
