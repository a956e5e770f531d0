/*
 * Edits a temporary copy of the master tables and packs it into the folder that the server is
 * given. The setters go through Edit, which rewrites the whole table file, so successive edits add
 * up on disk. They reach the served folder only with Publish, which the constructor runs once. In
 * a table, row 0 holds the column names and the data starts at index 2.
 */
#include "support/ContentHost.h"

#include <nlohmann/json.hpp>

#include "MasterSource.h"
#include "app/Options.h"
#include "platform/Files.h"

namespace tumble {
namespace {

using Json = nlohmann::json;

void Edit(const TempDirectory& folder, const std::string& table, const std::function<void(Json&)>& change) {
  Json rows = Json::parse(ReadFile(folder.Path() / (table + ".json")).value());
  change(rows);
  folder.Write(table + ".json", rows.dump());
}

// Finds the column's position by name in row 0, then takes that position in the wanted row. An
// index past the last row makes at() throw.
Json& Cell(Json& rows, size_t index, const std::string& column) {
  return rows.at(index).at(std::find(rows[0].begin(), rows[0].end(), column) - rows[0].begin());
}

}  // namespace

MasterCopy::MasterCopy() { copy(TUMBLE_MASTER_DIR, Path(), std::filesystem::copy_options::recursive); }

void MasterCopy::SetRows(const std::string& table, std::string_view rows) {
  Edit(_folder, table, [&](Json& all) {
    all.erase(all.begin() + 2, all.end());
    for (const Json& row : Json::parse(rows)) all.push_back(row);
  });
}

std::string MasterCopy::Rows(const std::string& table) const {
  const Json rows = Json::parse(ReadFile(Path() / (table + ".json")).value());
  return Json(rows.begin() + 2, rows.end()).dump();
}

void MasterCopy::SetCourseLength(int stageId, size_t rows) {
  Edit(_folder, "stage_content", [&](Json& all) {
    const size_t column = std::find(all[0].begin(), all[0].end(), "stage_id") - all[0].begin();
    const auto isOfStage = [&](const Json& row) { return row.at(column) == stageId; };
    // A copy, not a reference, because the erase below removes the row it came from. The stage
    // must already have a row.
    const Json first = *std::find_if(all.begin() + 2, all.end(), isOfStage);
    all.erase(std::remove_if(all.begin() + 2, all.end(), isOfStage), all.end());
    all.insert(all.begin() + 2, rows, first);
    // The copies share one id, so the whole table is numbered anew: index 2 gets id 1, index 3
    // gets id 2.
    for (size_t i = 2; i < all.size(); ++i) Cell(all, i, "id") = i - 1;
  });
}

void MasterCopy::SetCell(const std::string& table, int row, const std::string& column,
                         std::string_view value) {
  // Data row 1 lies at index 2, hence the added 1.
  Edit(_folder, table, [&](Json& rows) { Cell(rows, row + 1, column) = Json::parse(value); });
}

void MasterCopy::SetParameter(const std::string& keyword, double number) {
  Edit(_folder, "parameter", [&](Json& rows) {
    // An unknown keyword runs past the last row, where Cell throws and the file stays as it was.
    size_t index = 2;
    while (Cell(rows, index, "keyword") != keyword) ++index;
    Cell(rows, index, "number") = number;
  });
}

ContentHost::ContentHost() : _server(_served.Path()) { Publish(); }

void ContentHost::Publish() {
  MasterSource(Master.Path()).Pack(_served.Path(), Options().Desktop.Game.ScrambleByte);
}

}  // namespace tumble
