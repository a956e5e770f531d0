#pragma once

#include "debug/Menu.h"
#include "framework/DateTime.h"

namespace tumble::DebugMenu {

// Shows the game's clock, in green while a manual time is stored.
class Time : public Menu {
 public:
  void Show() override;

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override { Title = "時刻設定"; }

  Ref<Menu> _manualTimeMenu;
};

// Stores a manual time one step away from the game's clock.
class ManualTimeMenu : public Menu {
 public:
  void Show() override;

 private:
  void OnCreate() override { Title = "時刻設定"; }
  static void UpdateTime(DateTime now);
};

}  // namespace tumble::DebugMenu
