#pragma once

#include "MasterSource.h"

namespace tumble {

// Everything that the game requires of master data and this data breaks, one line each, naming the table, row
// and column. Rows count from the first data row. Named templates and pictures are looked for in `resources`,
// the templates of a course as a race loads them, by an engine of the check's own: none other may be running.
std::vector<std::string> CheckMaster(const MasterSource& master, const std::filesystem::path& resources);

}  // namespace tumble
