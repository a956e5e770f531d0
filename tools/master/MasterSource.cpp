/*
 * Reads a folder of JSON tables into the two master models and keeps the same rows as text, from
 * which the scrambled archives for a content host are later built. All reading happens in the
 * constructor, where a faulty table is noted as a problem and does not stop the others. Pack only
 * uses what was read then, and refuses to write anything while a problem is noted.
 */
#include "MasterSource.h"

#include <algorithm>
#include <fstream>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "data/master/GlobalMasterEnv.h"
#include "data/master/MasterArchive.h"
#include "data/master/URL.h"
#include "data/tables/MasterPayload.h"
#include "engine/core/Data.h"
#include "platform/Files.h"

namespace tumble {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

std::string PayloadText(const Json& tables) {
  return Json::object({{MasterPayload::RootMember, tables}}).dump();
}

// Fills `table` through the game's parser and returns the raw rows for the archive. Row 0 names
// the columns, row 1 describes them and the data follows, so a file of five rows holds three data
// rows.
Json ReadTable(const fs::path& file, Table& table) {
  const std::string name(table.TableName());
  const auto text = ReadFile(file);
  if (!text) throw DataError(fmt::format("{}: cannot read {}", name, file.string()));
  Json rows = Json::parse(*text);
  table.CacheFromJson(MasterPayload::Parse(PayloadText(Json::object({{name, rows}}))).value());

  // The game would fill a misspelt column with its default, and skip a first data row that stands too high.
  for (const Column& column : table.Columns()) {
    if (std::count(rows[0].begin(), rows[0].end(), column.Name) != 1) {
      throw DataError(fmt::format("{}, column {}: must be named once in the first row", name, column.Name));
    }
  }
  // The size is tested first: on a missing index nlohmann's non-const operator[] appends a null,
  // and all_of would accept its empty range.
  if (rows.size() < 2 || !std::all_of(rows[1].begin(), rows[1].end(), std::mem_fn(&Json::is_string))) {
    throw DataError(name + ": the second row must describe the columns");
  }
  return rows;
}

void Write(const fs::path& file, const std::string& content) {
  create_directories(file.parent_path());
  // The flush belongs to the tested expression, so that an error that shows only when the buffer
  // is written out counts too.
  if (!(std::ofstream(file, std::ios::binary) << content << std::flush)) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

}  // namespace

MasterSource::MasterSource(fs::path folder) : _folder(std::move(folder)) {
  _version = Read(Version);
  _game = Read(Game);
}

std::string MasterSource::File(MasterType type, uint8_t scrambleByte,
                               const std::set<std::string>& leftOut) const {
  Json tables = Json::parse(Text(type))[MasterPayload::RootMember];
  // A name that this master does not have erases nothing, which lets Pack hand the same set to
  // both masters.
  for (const std::string& table : leftOut) tables.erase(table);
  return MasterArchive::Zip(fmt::format("{}.json.encrypted", MasterTypeName(type)),
                            MasterArchive::Scramble(PayloadText(tables), scrambleByte).value());
}

void MasterSource::Pack(const fs::path& out, uint8_t scrambleByte,
                        const std::set<std::string>& leftOut) const {
  if (!_problems.empty()) throw DataError(_problems.front());
  for (const std::string& table : leftOut) {
    const auto named = [&](const Table* known) { return known->TableName() == table; };
    // File would pass over an unknown name, and a misspelt one would yield complete masters
    // without a word.
    if (std::ranges::none_of(Version.Tables(), named) && std::ranges::none_of(Game.Tables(), named)) {
      throw DataError(table + ": there is no such table");
    }
  }
  create_directories(out);
  copy(_folder / "site", out, fs::copy_options::recursive | fs::copy_options::overwrite_existing);

  const fs::path root = out / URL::PROJECT_NAME;
  // Both archives are built before the loop, so a failure in building them leaves no new master in
  // the tree. With two environments and three released versions, the game archive is written six
  // times and the version archive twice.
  const std::string version = File(MasterType::Version, scrambleByte, leftOut);
  const std::string game = File(MasterType::Game, scrambleByte, leftOut);
  for (const char* env : GlobalMasterEnv::All) {
    for (const auto& released : Version.ReleasedMaster.Values()) {
      Write(root / URL::GameMasterPath(env, released->AppVersion), game);
    }
    // Last, so that on a live host it never announces a game master that is not there yet.
    Write(root / URL::VersionMasterPath(env), version);
  }
}

std::string MasterSource::Read(const MasterModel& model) {
  Json tables = Json::object();
  for (Table* table : model.Tables()) {
    const std::string name(table->TableName());
    try {
      // The right side is evaluated first, so a table that throws leaves no entry, not even a null
      // one, in the text.
      tables[name] = ReadTable(_folder / (name + ".json"), *table);
    } catch (const DataError& error) {
      _problems.emplace_back(error.what());
    } catch (const Json::exception& error) {
      _problems.push_back(name + ": " + error.what());
    }
  }
  return PayloadText(tables);
}

}  // namespace tumble
