#pragma once

#include <memory>
#include <optional>

#include "data/sqlite/Column.h"
#include "data/sqlite/DataTable.h"

namespace tumble {

// The tables of one master file. Each is a list of rows: the column names, a row that describes the columns
// to people, and then the data.
class MasterPayload {
 public:
  static constexpr std::string_view RootMember = "gameMaster";

  // Nothing unless the text is a JSON object that has the tables in an object under RootMember.
  static std::optional<MasterPayload> Parse(std::string_view text);

  // The table's data rows with every value converted to its column's type, or nothing when there is no such
  // table. Throws a DataError that names the table, row and column of what cannot be converted.
  std::optional<std::vector<DataRow>> Rows(std::string_view tableName, const ColumnList& columns) const;

 private:
  struct Tables;
  explicit MasterPayload(std::shared_ptr<const Tables> tables) : _tables(std::move(tables)) {}

  std::shared_ptr<const Tables> _tables;
};

}  // namespace tumble
