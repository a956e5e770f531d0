#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/scene/Node.h"
#include "framework/DateTime.h"

namespace tumble {

// The game's one time base: whole seconds from 1970 to the device's local time, with no zone on either side.
class LQTimeUtil {
 public:
  // The form of every date in master data.
  static constexpr std::string_view DateFormat = "yyyy-M-d H:mm:ss";
  static constexpr DateTime UnixEpoch{};

  static int64_t GetNow();
  static int GetNowDay();
  // Sunday is 0. The day changes at 04:00.
  static int GetNowWeek();

  static int64_t GetUnixTime(DateTime dateTime);
  // Both stop at the ends of the years 1 and 9999.
  static DateTime GetDateTime(int64_t unixTime);
  static DateTime GetLocalDateTime(int64_t unixTime);

  // These give nothing for a text that is not a date in DateFormat.
  static std::optional<int64_t> ConvertStringToDate(std::string_view date);
  static std::optional<DateTime> ParseMasterDateTime(std::string_view date);
  static std::optional<bool> IsPrevDateTime(std::string_view date, int64_t now);
  static std::optional<bool> IsFutureDateTime(std::string_view date, int64_t now);
  // Both ends belong to the term, and "none" leaves one open.
  static std::optional<bool> IsDurgingTerm(std::string_view startDate, std::string_view endDate);
  static std::optional<bool> IsDurgingTerm(std::string_view startDate, std::string_view endDate,
                                           DateTime now);

  static std::string GetTimeStrWithoutSeconds(int64_t unixTime);
  // A duration in days, hours and minutes, counting the minute that has begun.
  static std::string GetTimeStrWithJapnanese(int64_t unixTime);

  // Seconds that GetNow adds to the device's clock.
  static int64_t DiffTimeFromServer();
  static void InitDiffTimeFromServer(double serverTime);
  static void SetDiffTimeFromServer(int64_t diff);
  static void AddDiffTimeFromServer(int64_t diff);

  static inline Ref<Node> MaintenanceScreen;
};

}  // namespace tumble
