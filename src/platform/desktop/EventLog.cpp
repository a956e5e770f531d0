#include "platform/desktop/EventLog.h"

#include <ctime>
#include <tuple>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Files.h"

namespace tumble {
namespace {

OpenFile OpenToAppend(const std::filesystem::path& file) {
  return OpenRegularFile(file, O_WRONLY | O_APPEND | O_CREAT);
}

// The end of the file, where the next line begins; nothing when that cannot be told.
std::optional<off_t> EndOf(const OpenFile& file) {
  struct stat status {};
  if (!file || fstat(file.Descriptor(), &status) != 0) return std::nullopt;
  return status.st_size;
}

}  // namespace

EventLog::EventLog(const std::filesystem::path& folder, uintmax_t maxBytes)
    : _file(folder / "events.jsonl"), _oldFile(folder / "events.old.jsonl"), _maxBytes(maxBytes) {
  // Neither is ever read, so their size does not matter.
  for (const auto& file : {_file, _oldFile}) {
    if (const auto misfit = FindMisfit(file, UINTMAX_MAX); misfit && _misfit.empty())
      _misfit = "no event is written down, since " + file.string() + " is " + *misfit;
  }
}

void EventLog::Append(const std::string& service, const std::string& name, const Details& details) const {
  if (!_misfit.empty()) return;
  nlohmann::ordered_json event{{"time", std::time(nullptr)}, {"service", service}, {"name", name}};
  for (const auto& detail : details) {
    std::visit([&](const auto& value) { event[detail.first] = value; }, detail.second);
  }
  Write(event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
}

void EventLog::Write(const std::string& line) const {
  OpenFile file = OpenToAppend(_file);
  auto start = EndOf(file);
  if (start && *start > 0 && static_cast<uintmax_t>(*start) + line.size() > _maxBytes) {
    std::error_code error;
    std::filesystem::rename(_file, _oldFile, error);
    if (error) return;
    file = OpenToAppend(_file);
    start = EndOf(file);
  }
  if (!start) return;

  // In one write, so that the line is whole when it is there at all. One cut short, as on a full disk, is
  // taken back, or the next line would be glued to its end.
  const ssize_t written = write(file.Descriptor(), line.data(), line.size());
  if (written != static_cast<ssize_t>(line.size())) std::ignore = ftruncate(file.Descriptor(), *start);
}

}  // namespace tumble
