/*
 * Moves records between cache, database and payload without knowing their types. Loading turns
 * rows into records through CacheRow, and ReadFields fills fields through the column list's member
 * pointers; writing hands the cached records to SQLiteHelper with the same list. Subclasses own
 * the cache itself, and this code keeps only the columns and the numbers of the rows left out as
 * repeats.
 */
#include "data/tables/Table.h"

#include <utility>

#include <fmt/core.h>

#include "data/sqlite/SQLiteHelper.h"
#include "data/tables/MasterPayload.h"
#include "framework/NumberText.h"

namespace tumble {
namespace {

bool IsOk(int result) { return result == SQLiteHelper::Define::SQLITE_OK; }

bool Read(const DataValue& value, int64_t& field) {
  const auto* number = std::get_if<int64_t>(&value);
  if (number) field = *number;
  return number;
}

// Goes through int64_t so that a number too large for int is refused, not cut off, and the field
// stays untouched.
bool Read(const DataValue& value, int& field) {
  int64_t number = 0;
  if (!Read(value, number) || !std::in_range<int>(number)) return false;
  field = static_cast<int>(number);
  return true;
}

bool Read(const DataValue& value, bool& field) {
  int64_t number = 0;
  if (!Read(value, number)) return false;
  field = number != 0;
  return true;
}

bool Read(const DataValue& value, float& field) {
  if (const auto* number = std::get_if<double>(&value)) {
    field = static_cast<float>(*number);
  } else if (const auto* whole = std::get_if<int64_t>(&value)) {
    field = static_cast<float>(*whole);
  } else {
    return false;
  }
  return true;
}

bool Read(const DataValue& value, std::string& field) {
  const auto* text = std::get_if<std::string>(&value);
  if (text) field = *text;
  return text;
}

DataValue DefaultValue(const Column& column, const char* missingText) {
  if (column.Attr() == AttrType::Text) return missingText ? missingText : column.Default;
  // A default that does not parse as a number counts as 0.
  return ParseNumber<int64_t>(column.Default).value_or(0);
}

}  // namespace

bool ReadFields(const DataRow& row, const ColumnList& columns, BaseDTO& record, const char* missingText) {
  for (const Column& column : columns) {
    const DataValue value = row.Get(column.Name, DefaultValue(column, missingText));
    // The record must really be of the type whose fields the columns name, as the member pointers
    // are applied through BaseDTO. On a failure the fields of earlier columns are already filled.
    if (!std::visit([&](auto field) { return Read(value, record.*field); }, column.Field)) return false;
  }
  return true;
}

void Table::SetAllColumn(std::initializer_list<Column> columns) {
  for (const Column& column : columns) SetColumn(column);
}

void Table::SetColumn(const Column& column) { _columns.push_back(column); }

std::string Table::RowName(size_t index) const {
  size_t row = index + 1;
  // Needs the left-out rows in rising order. With ids 5, 5, 7, row 2 is left out, so index 1
  // starts as row 2 and moves on to row 3.
  for (const size_t left : _repeatedRows) row += left <= row ? 1 : 0;
  return fmt::format("{}, row {}", _tableName, row);
}

bool Table::Record2Cache() {
  const DataTable stored = SQLiteHelper::I().GetAllData(_tableName);
  ClearCache();
  _repeatedRows.clear();
  for (const DataRow& row : stored.Rows) {
    if (!CacheRow(row)) return false;
  }
  // A table without rows still has columns, so it counts as read; no columns at all means that the
  // read failed.
  return !stored.Columns.empty();
}

bool Table::CreateOrMigrate(bool hasInitialRow) const {
  auto& sql = SQLiteHelper::I();
  return IsOk(sql.CreateTable(_tableName, _columns)) &&
         (!hasInitialRow || IsOk(sql.InsertInitData(_tableName)));
}

bool Table::Write(const RecordList& records) const {
  auto& sql = SQLiteHelper::I();
  return IsOk(sql.RunInTransaction(
      [&] { return CreateOrMigrate(false) && IsOk(sql.InsertData(_tableName, _columns, records)); }));
}

bool Table::WriteTrial() const {
  // Has to live until the insert is done, since the list holds just a plain pointer to it.
  const auto blank = NewRecord(1);
  RecordList records = Records();
  if (records.empty()) records.push_back(blank.get());
  return IsOk(SQLiteHelper::I().InsertData(_tableName, _columns, records));
}

bool Table::Rewrite() {
  auto& sql = SQLiteHelper::I();
  // Dropping and writing share one transaction, so that a failed write does not cost the old rows.
  return IsOk(sql.RunInTransaction([&] {
    const bool isNew = sql.IsExistTable(_tableName) == SQLiteHelper::TableState::NOT_EXIST_TABLE;
    return (isNew || sql.DropTable(_tableName)) && Write(Records());
  }));
}

bool Table::CacheFromJson(const MasterPayload& json) {
  // Comes before ClearCache because it can throw or find no table, and the old cache must survive
  // both.
  const auto rows = json.Rows(_tableName, _columns);
  if (!rows) return false;
  ClearCache();
  for (const DataRow& row : *rows) CacheRow(row);
  _repeatedRows = DropRepeatedIds();
  // From indexes counted from 0 to rows counted from 1.
  for (size_t& row : _repeatedRows) ++row;
  return true;
}

}  // namespace tumble
