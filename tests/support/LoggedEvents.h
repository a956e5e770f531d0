#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tumble {

// One member of each event in a data folder's "events.jsonl", oldest first; empty where an event lacks it.
std::vector<std::string> LoggedEvents(const std::filesystem::path& dataDirectory,
                                      std::string_view member = "name");

}  // namespace tumble
