/*
 * Derives the game's time from the device's clock plus one stored offset, and reads and writes
 * dates in the same zoneless seconds. InitDiffTimeFromServer or SetDiffTimeFromServer fills the
 * offset and GetNow adds it at each call; until then it is zero and the device's clock counts as
 * it is. Text dates go through ParseMasterDateTime, so the checks on past, future and term share
 * one strict form and pass a failure on as an empty optional.
 */
#include "framework/LQTimeUtil.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/core/Systems.h"
#include "framework/Globals.h"
#include "framework/LQUtil.h"
#include "framework/NumberText.h"
#include "platform/Platform.h"

namespace tumble {
namespace {

using namespace std::chrono;

constexpr hours ServerZoneOffset(9);
constexpr int64_t EarliestTime = seconds(local_days(year(1) / 1 / 1).time_since_epoch()).count();
constexpr int64_t LatestTime = seconds(local_days(year(10000) / 1 / 1).time_since_epoch()).count() - 1;

struct ServerOffset {
  int64_t Seconds = 0;
};

// Takes a number and the separator behind it off the front of the text.
bool TakeNumber(std::string_view& text, size_t minDigits, size_t maxDigits, std::string_view separator,
                int& number) {
  // A text of digits alone gives npos, which the minimum turns into its length. On failure neither
  // the text nor the number changes.
  const size_t digits = std::min(text.find_first_not_of("0123456789"), text.size());
  if (digits < minDigits || digits > maxDigits || !text.substr(digits).starts_with(separator)) return false;
  number = ParseBareNumber<int>(text.substr(0, digits)).value_or(number);
  text.remove_prefix(digits + separator.size());
  return true;
}

std::optional<DateTime> ParseBound(std::string_view date, DateTime whenOpen) {
  return date == GlobalWord::MasterNone ? whenOpen : LQTimeUtil::ParseMasterDateTime(date);
}

}  // namespace

int64_t LQTimeUtil::GetNow() { return GetUnixTime(LocalNow()) + DiffTimeFromServer(); }

// Unlike GetNowWeek, this changes at midnight.
int LQTimeUtil::GetNowDay() { return static_cast<int>(duration_cast<days>(seconds(GetNow())).count()); }

// One day before the next change is the current game day: on Monday at 03:00 the next change is
// Monday 04:00, so this gives Sunday, 0.
int LQTimeUtil::GetNowWeek() {
  return static_cast<int>(weekday(floor<days>(GetDateTime(LQUtil::GetNextDate())) - days(1)).c_encoding());
}

int64_t LQTimeUtil::GetUnixTime(DateTime dateTime) {
  return duration_cast<seconds>(dateTime - UnixEpoch).count();
}

DateTime LQTimeUtil::GetDateTime(int64_t unixTime) {
  // The clamp comes before the addition, so an extreme count cannot overflow the date.
  return UnixEpoch + seconds(std::clamp(unixTime, EarliestTime, LatestTime));
}

DateTime LQTimeUtil::GetLocalDateTime(int64_t unixTime) {
  const DateTime universal = GetDateTime(unixTime);
  return universal + Platform::Current().Clock->ZoneOffset(sys_seconds(seconds(GetUnixTime(universal))));
}

std::optional<int64_t> LQTimeUtil::ConvertStringToDate(std::string_view date) {
  const auto parsed = ParseMasterDateTime(date);
  return parsed ? std::optional(GetUnixTime(*parsed)) : std::nullopt;
}

std::optional<DateTime> LQTimeUtil::ParseMasterDateTime(std::string_view date) {
  DateParts parts;
  // Each step takes its part off the front, so the order is that of the text. "2024-4-1 9:5:00"
  // fails, as minutes need two digits.
  const bool hasForm = TakeNumber(date, 4, 4, "-", parts.Year) && TakeNumber(date, 1, 2, "-", parts.Month) &&
                       TakeNumber(date, 1, 2, " ", parts.Day) && TakeNumber(date, 1, 2, ":", parts.Hour) &&
                       TakeNumber(date, 2, 2, ":", parts.Minute) && TakeNumber(date, 2, 2, "", parts.Second);
  if (!hasForm || !date.empty()) return std::nullopt;

  const year_month_day day = year(parts.Year) / parts.Month / parts.Day;
  // ok() refuses days such as 2023-2-29 but accepts the year 0, hence the separate check.
  if (!day.ok() || parts.Year < 1 || parts.Hour > 23 || parts.Minute > 59 || parts.Second > 59)
    return std::nullopt;
  return local_days(day) + hours(parts.Hour) + minutes(parts.Minute) + seconds(parts.Second);
}

std::optional<bool> LQTimeUtil::IsPrevDateTime(std::string_view date, int64_t now) {
  const auto time = ConvertStringToDate(date);
  // The very second of the date counts as past, so IsFutureDateTime is false there.
  return time ? std::optional(now >= *time) : std::nullopt;
}

std::optional<bool> LQTimeUtil::IsFutureDateTime(std::string_view date, int64_t now) {
  const auto isPast = IsPrevDateTime(date, now);
  return isPast ? std::optional(!*isPast) : std::nullopt;
}

std::optional<bool> LQTimeUtil::IsDurgingTerm(std::string_view startDate, std::string_view endDate) {
  return IsDurgingTerm(startDate, endDate, GetDateTime(GetNow()));
}

std::optional<bool> LQTimeUtil::IsDurgingTerm(std::string_view startDate, std::string_view endDate,
                                              DateTime now) {
  // An open end becomes the extreme DateTime, so its comparison below holds for every time.
  const auto start = ParseBound(startDate, DateTime::min());
  const auto end = ParseBound(endDate, DateTime::max());
  if (!start || !end) return std::nullopt;
  return *start <= now && now <= *end;
}

std::string LQTimeUtil::GetTimeStrWithoutSeconds(int64_t unixTime) {
  const auto parts = DateParts::Of(GetDateTime(unixTime));
  return fmt::format("{:02}/{:02} {:02}:{:02}", parts.Month, parts.Day, parts.Hour, parts.Minute);
}

std::string LQTimeUtil::GetTimeStrWithJapnanese(int64_t unixTime) {
  // The added minute carries over: 3599 seconds become 3659, which reads 1 hour and 0 minutes.
  const seconds time = seconds(unixTime) + minutes(1);
  return fmt::format("{}日{}時間{}分", time / days(1), time % days(1) / hours(1),
                     time % hours(1) / minutes(1));
}

int64_t LQTimeUtil::DiffTimeFromServer() { return System<ServerOffset>().Seconds; }

void LQTimeUtil::InitDiffTimeFromServer(double serverTime) {
  // fmax passes over a NaN, so the cast gets a number in range whatever comes in.
  const auto whole = static_cast<int64_t>(std::fmin(std::fmax(serverTime, EarliestTime), LatestTime));
  // Moves the server's time to the nine-hour zone before comparing. With the server at 03:10 and
  // the device showing 12:00, the offset is 600 and GetNow reads 12:10.
  SetDiffTimeFromServer(GetUnixTime(GetDateTime(whole) + ServerZoneOffset) - GetUnixTime(LocalNow()));
}

void LQTimeUtil::SetDiffTimeFromServer(int64_t diff) { System<ServerOffset>().Seconds = diff; }
// Adds to the present offset; a later Init or Set replaces the sum.
void LQTimeUtil::AddDiffTimeFromServer(int64_t diff) { System<ServerOffset>().Seconds += diff; }

}  // namespace tumble
