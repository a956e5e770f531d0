/*
 * Parses each line of the event log as a JSON text of its own and returns one entry per line, so
 * lists for different members match by index.
 */
#include "support/LoggedEvents.h"

#include <fstream>

#include "engine/core/Data.h"

namespace tumble {

std::vector<std::string> LoggedEvents(const std::filesystem::path& dataDirectory, std::string_view member) {
  std::vector<std::string> texts;
  // Without the file the first getline fails and the result is empty.
  std::ifstream file(dataDirectory / "events.jsonl");
  for (std::string line; std::getline(file, line);) {
    const auto value = Data::Parse(line, "events.jsonl").Find(member);
    // Numbers come back as integer text, 3 as "3".
    texts.push_back(!value ? "" : value->IsNumber() ? std::to_string(value->Integer()) : value->Text());
  }
  return texts;
}

}  // namespace tumble
