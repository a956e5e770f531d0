/*
 * Turns column lists into SQL statements, and records into the texts to bind to them. The insert
 * statement and the value lists both follow the order of the columns, so the same column list must
 * go to both: mark n takes its values from list n.
 */
#include "data/sqlite/QueryBuilder.h"

#include <fmt/format.h>

namespace tumble::QueryBuilder {
namespace {

std::string ToText(int value) { return std::to_string(value); }
std::string ToText(int64_t value) { return std::to_string(value); }
std::string ToText(bool value) { return value ? "True" : "False"; }
// Seven digits are what a float holds: 0.1f is stored as 0.1, not as 0.100000001.
std::string ToText(float value) { return fmt::format("{:.7g}", value); }
std::string ToText(const std::string& value) { return value; }

}  // namespace

std::vector<std::string> GetInsertAttriList(const ColumnList& columns) {
  std::vector<std::string> typed;
  for (const Column& column : columns) {
    typed.emplace_back(column.Attr());
    // SQLite adds a NOT NULL column to an existing table only with a default that is not NULL.
    if (column.Attr() != AttrType::PrimaryKey) typed.back().append(" DEFAULT ").append(column.Default);
  }
  return typed;
}

std::string CreateTableQuery(std::string_view tableName, const ColumnList& columns) {
  if (columns.empty()) return {};
  std::vector<std::string> clauses = GetInsertAttriList(columns);
  for (size_t i = 0; i < columns.size(); ++i) {
    // A nameless column voids the whole statement, so the caller must check for an empty text.
    if (*columns[i].Name == '\0') return {};
    clauses[i] = fmt::format("{} {}", columns[i].Name, clauses[i]);
  }
  return fmt::format("CREATE TABLE {} ( {} );", tableName, fmt::join(clauses, ", "));
}

std::string InsertDataQuery(std::string_view tableName, const ColumnList& columns) {
  std::vector<std::string_view> names;
  for (const Column& column : columns) names.emplace_back(column.Name);
  const std::string marks(columns.size(), '?');
  return fmt::format("REPLACE INTO {} ({}) VALUES ({});", tableName, fmt::join(names, ","),
                     fmt::join(marks, ","));
}

DataList CreateDataList(const ColumnList& columns, const RecordList& records) {
  DataList lists;
  for (const Column& column : columns) {
    auto& values = lists.emplace_back();
    for (const BaseDTO* record : records) {
      // The field's type picks the ToText overload. The pointer was cast to BaseDTO from the
      // table's own record type, so each record must be of that type. The value of record r in
      // column c ends up at [c][r].
      values.push_back(std::visit([&](auto field) { return ToText(record->*field); }, column.Field));
    }
  }
  return lists;
}

}  // namespace tumble::QueryBuilder
