#include "platform/desktop/EventLog.h"

#include <ctime>
#include <fstream>

#include <nlohmann/json.hpp>

namespace tumble {

void EventLog::Append(const std::string& service, const std::string& name, const Details& details) const {
  nlohmann::ordered_json event{{"time", std::time(nullptr)}, {"service", service}, {"name", name}};
  for (const auto& detail : details) {
    std::visit([&](const auto& value) { event[detail.first] = value; }, detail.second);
  }
  const std::string line = event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';

  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(_file, error);
  if (!error && size + line.size() > _maxBytes) {
    std::filesystem::rename(_file, _oldFile, error);
    if (error) return;
  }
  std::ofstream(_file, std::ios::app | std::ios::binary) << line;
}

}  // namespace tumble
