#include <gtest/gtest.h>

#include "platform/desktop/EventLog.h"
#include "platform/desktop/TempDirectory.h"
#include "support/LoggedEvents.h"

namespace tumble {
namespace {

TEST(EventLogTest, StaysBoundedAndKeepsTheNewestEvents) {
  constexpr uintmax_t Limit = 1000;
  const TempDirectory folder;
  const EventLog log(folder.Path(), Limit);
  for (int i = 0; i < 200; ++i) log.Append("analytics", "Event" + std::to_string(i));

  uintmax_t bytes = 0;
  for (const auto& file : std::filesystem::directory_iterator(folder.Path())) bytes += file.file_size();
  EXPECT_LE(bytes, 2 * Limit);
  EXPECT_EQ(LoggedEvents(folder.Path()).back(), "Event199");
}

TEST(EventLogTest, PutsUpWithOddTextsAndAMissingFolder) {
  const TempDirectory folder;
  EventLog(folder.Path()).Append("analytics", "a\n\"b\"\xff");
  EXPECT_EQ(LoggedEvents(folder.Path()), std::vector<std::string>{"a\n\"b\"\uFFFD"});
  EXPECT_NO_THROW(EventLog(folder.Path() / "gone").Append("analytics", "Lost"));
}

}  // namespace
}  // namespace tumble
