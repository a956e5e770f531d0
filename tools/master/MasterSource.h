#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

#include "data/master/Models.h"

namespace tumble {

// A folder of master data: one JSON file for each table, and in "site" the files that a content host serves
// as they are. The tables are read by the game's own mapping.
class MasterSource {
 public:
  explicit MasterSource(std::filesystem::path folder);

  // What kept a table from being read, one line for each such table.
  const std::vector<std::string>& Problems() const { return _problems; }

  // The JSON text of one master.
  const std::string& Text(MasterType type) const { return type == MasterType::Version ? _version : _game; }

  // Writes the tree that a content host serves, with the masters of every environment. The tables named in
  // `leftOut` are not in the files, as a faulty host would have it. Throws on failure.
  void Pack(const std::filesystem::path& out, uint8_t scrambleByte,
            const std::set<std::string>& leftOut = {}) const;

  VersionMasterModel Version;
  GameMasterModel Game;

 private:
  std::string Read(const MasterModel& model);
  std::string File(MasterType type, uint8_t scrambleByte, const std::set<std::string>& leftOut) const;

  std::filesystem::path _folder;
  std::vector<std::string> _problems;
  std::string _version;
  std::string _game;
};

}  // namespace tumble
