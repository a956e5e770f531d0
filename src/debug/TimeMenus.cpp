/*
 * Shows the game's clock and stores a manual time as an offset from it. The titles are made again
 * every frame from GameClock. A press in the manual list moves one part of the date by one step,
 * and UpdateTime turns the result into seconds and hands them to DebugService.
 */
#include "debug/TimeMenus.h"

#include <fmt/core.h>

#include "debug/DebugService.h"
#include "engine/scene/Fields.h"
#include "framework/LQTimeUtil.h"

namespace tumble::DebugMenu {
namespace {

using namespace std::chrono;

// A part of the date, and one step of it: either whole months or a fixed length.
struct Unit {
  const char* Label;
  int DateParts::*Part;
  // In Units just one of these two is non-zero, so Step can apply both without asking which kind
  // it has.
  months Months{0};
  seconds Length{0};
};

constexpr Unit Units[] = {{.Label = "年: ", .Part = &DateParts::Year, .Months = years(1)},
                          {.Label = "月: ", .Part = &DateParts::Month, .Months = months(1)},
                          {.Label = "日: ", .Part = &DateParts::Day, .Length = days(1)},
                          {.Label = "時: ", .Part = &DateParts::Hour, .Length = hours(1)},
                          {.Label = "分: ", .Part = &DateParts::Minute, .Length = minutes(1)},
                          {.Label = "秒: ", .Part = &DateParts::Second, .Length = seconds(1)}};

DateTime GameClock() { return LQTimeUtil::GetDateTime(LQTimeUtil::GetNow()); }

std::string ClockLabel() {
  const auto now = DateParts::Of(GameClock());
  return fmt::format("設定時刻: {:04}/{:02}/{:02} {:02}:{:02}:{:02}", now.Year, now.Month, now.Day, now.Hour,
                     now.Minute, now.Second);
}

std::string UnitLabel(const Unit& unit) {
  return unit.Label + std::to_string(DateParts::Of(GameClock()).*unit.Part);
}

// A day that the new month does not have becomes its last.
DateTime Step(DateTime from, const Unit& unit, int count) {
  const auto midnight = floor<days>(from);
  // Adding months keeps the day's number even where the month lacks it: 31 January 2024 becomes 31
  // February, which is not ok and turns into 29 February.
  year_month_day date = year_month_day(midnight) + unit.Months * count;
  if (!date.ok()) date = date.year() / date.month() / last;
  // The time of day is put back unchanged, and a fixed length carries over by itself, as from
  // 23:59:59 to the next day.
  return local_days(date) + (from - midnight) + unit.Length * count;
}

}  // namespace

void Time::Show() {
  DebugListView& list = CreateList();
  DebugItem& label = list.AddItem(ClockLabel(), Action());
  label.EveryFrame([&label] {
    label.SetTitle(ClockLabel(), DebugService::IsManualDateTime() ? ColorEnum::Green : ColorEnum::White);
  });
  list.AddItem("サーバー時刻と同期", [] { DebugService::SetManualDateTime(false, 0); });
  // Added as an item and not with AddMenu, so the manual list is created before this one closes.
  list.AddItem("手動設定", [this] { _manualTimeMenu->Show(); });
}

void Time::Describe(Fields& fields) {
  Menu::Describe(fields);
  fields("manual_time_menu", _manualTimeMenu);
}

void ManualTimeMenu::Show() {
  DebugListView& list = CreateList();
  const DateTime held = GameClock();
  for (const Unit& unit : Units) {
    // Steps start from the time at which the list was opened. Opened at 12:00:00, with plus one
    // minute pressed at 12:00:05, it aims at 12:01:00 and stores an offset of 55. The reference to
    // unit stays valid because Units lasts as long as the program.
    const BoolAction step = [held, &unit](bool isPlus) { UpdateTime(Step(held, unit, isPlus ? 1 : -1)); };
    DebugItem& item = list.AddItem(UnitLabel(unit), step);
    item.EveryFrame([&item, &unit] { item.SetTitle(UnitLabel(unit), ColorEnum::White); });
  }
}

void ManualTimeMenu::UpdateTime(DateTime now) {
  DebugService::SetManualDateTime(true, LQTimeUtil::GetUnixTime(now) - LQTimeUtil::GetNow());
}

}  // namespace tumble::DebugMenu
