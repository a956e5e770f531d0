/*
 * Checks that the event log on disk stays small, readable and whole, whatever its folder or disk
 * is like. Each test writes events into a temporary folder and reads them back with LoggedEvents,
 * or looks at the files themselves. The log keeps a current and an older file, and the tests
 * provoke trouble with a tiny limit, a cap on the size of this process's files, and things that
 * are no regular files under either name.
 */
#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "platform/desktop/EventLog.h"
#include "platform/desktop/TempDirectory.h"
#include "support/LoggedEvents.h"

namespace tumble {
namespace {

TEST(EventLogTest, StaysBoundedAndKeepsTheNewestEvents) {
  constexpr uintmax_t Limit = 1000;
  const TempDirectory folder;
  const EventLog log(folder.Path(), Limit);
  // The names alone come to 1490 bytes, more than one file may hold, so older events must make
  // way.
  for (int i = 0; i < 200; ++i) log.Append("analytics", "Event" + std::to_string(i));

  uintmax_t bytes = 0;
  for (const auto& file : std::filesystem::directory_iterator(folder.Path())) bytes += file.file_size();
  // The current and the older file may each reach the limit.
  EXPECT_LE(bytes, 2 * Limit);
  EXPECT_EQ(LoggedEvents(folder.Path()).back(), "Event199");
}

TEST(EventLogTest, PutsUpWithOddTextsAndAMissingFolder) {
  const TempDirectory folder;
  // A line break and quotes must come back unchanged, while the byte that is no UTF-8 returns as
  // the replacement character.
  EventLog(folder.Path()).Append("analytics", "a\n\"b\"\xff");
  EXPECT_EQ(LoggedEvents(folder.Path()), std::vector<std::string>{"a\n\"b\"\uFFFD"});
  EXPECT_NO_THROW(EventLog(folder.Path() / "gone").Append("analytics", "Lost"));
}

// Lets this process's files grow no larger, as if the disk were full, until the object goes.
class FileSizeLimit {
 public:
  // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
  // write fail with an error instead, as on a full disk.
  explicit FileSizeLimit(uintmax_t bytes) : _quiet(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &_usual);
    rlimit limit = _usual;
    // Only the soft limit is lowered. The hard one stays, so the process may raise the soft one
    // again.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  ~FileSizeLimit() {
    // The limit goes first, so that no write can meet it once the signal has its old effect again.
    setrlimit(RLIMIT_FSIZE, &_usual);
    std::signal(SIGXFSZ, _quiet);
  }

 private:
  rlimit _usual{};
  void (*_quiet)(int);
};

TEST(EventLogTest, WritesAnEventWholeOrNotAtAll) {
  const TempDirectory folder;
  const EventLog log(folder.Path());
  log.Append("analytics", "Before");
  const auto file = folder.Path() / "events.jsonl";
  const uintmax_t size = file_size(file);
  {
    // The next event has a name of 43 characters and cannot fit into 20 bytes. Whatever part of it
    // gets written has to be gone again afterwards, or the size below would differ.
    const FileSizeLimit limit(size + 20);
    log.Append("analytics", "Cut" + std::string(40, 'x'));
  }
  EXPECT_EQ(file_size(file), size);
  log.Append("analytics", "After");
  EXPECT_EQ(LoggedEvents(folder.Path()), (std::vector<std::string>{"Before", "After"}));
}

TEST(EventLogTest, WritesNothingWhileEitherFileIsNoRegularOne) {
  using Type = std::filesystem::file_type;
  struct Case {
    const char* name;
    Type type;
  };
  const Case cases[] = {{"events.jsonl", Type::fifo},          {"events.jsonl", Type::character},
                        {"events.jsonl", Type::directory},     {"events.old.jsonl", Type::fifo},
                        {"events.old.jsonl", Type::character}, {"events.old.jsonl", Type::directory}};
  for (const auto& [name, type] : cases) {
    const TempDirectory folder;
    const auto file = folder.Path() / name;
    // Opening a fifo to write normally waits for a reader, and there is none, so a log that simply
    // opened it would hang here.
    if (type == Type::fifo) mkfifo(file.c_str(), S_IRUSR | S_IWUSR);
    if (type == Type::character) create_symlink("/dev/null", file);
    if (type == Type::directory) create_directory(file);

    // So small that every event would push the last one into the older file.
    const EventLog log(folder.Path(), 1);
    EXPECT_THAT(log.Misfit(), testing::HasSubstr(file.string()));
    for (int i = 0; i < 3; ++i) log.Append("analytics", "Event");
    // The status follows the link to /dev/null, so this also notices if the device was replaced by
    // a regular file.
    EXPECT_EQ(status(file).type(), type) << name;
    // The odd entry is still the only one: neither of the two log files was made beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1) << name;
  }

  // A link to a regular file, as a player may make, is followed.
  const TempDirectory folder;
  folder.Write("elsewhere/events.jsonl", "");
  create_symlink(folder.Path() / "elsewhere/events.jsonl", folder.Path() / "events.jsonl");
  const EventLog log(folder.Path());
  EXPECT_EQ(log.Misfit(), "");
  log.Append("analytics", "Followed");
  EXPECT_EQ(LoggedEvents(folder.Path() / "elsewhere"), std::vector<std::string>{"Followed"});
}

}  // namespace
}  // namespace tumble
