#pragma once

#include <initializer_list>
#include <memory>

#include "data/sqlite/Column.h"

namespace tumble {

class DataRow;
class MasterPayload;

// The one mechanism beneath every access object: it moves records between the cache, the database and a
// downloaded payload, knowing them only through the column list.
class Table {
 public:
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;
  virtual ~Table() = default;

  std::string_view TableName() const { return _tableName; }
  const ColumnList& Columns() const { return _columns; }

  // Installs a new cache from the database, in order of id. False when the table could not be read whole.
  bool Record2Cache();
  // Installs a new cache in the payload's order. False when the payload lacks this table, whose cache then
  // stays as it was. Throws a DataError on a row that does not fit the columns.
  bool CacheFromJson(const MasterPayload& json);
  // Writes every cached record back. False when the write did not happen.
  virtual bool SaveAll() { return Write(Records()); }
  // Creates the table if it is not there, and adds the columns that it lacks. Its rows stay as they are.
  bool Keep() const { return CreateOrMigrate(false); }
  bool IsEmpty() const { return Records().empty(); }
  // The rows, counted from 1 in cache order, whose id an earlier row already has.
  virtual std::vector<size_t> RowsOfRepeatedIds() const = 0;

 protected:
  explicit Table(std::string_view tableName) : _tableName(tableName) {}

  // The columns after "id". A new one goes at the end, where an older database can gain it.
  void SetAllColumn(std::initializer_list<Column> columns);
  void SetColumn(const Column& column);

  bool CreateOrMigrate(bool hasInitialRow) const;
  bool Write(const RecordList& records) const;
  // Afterwards the table holds the cached records and no others.
  bool Rewrite();

 private:
  virtual RecordList Records() const = 0;
  virtual void ClearCache() = 0;
  // Appends the row's record to the cache. False when the row makes none.
  virtual bool CacheRow(const DataRow& row) = 0;

  std::string_view _tableName;
  ColumnList _columns;
};

// Fills a record's fields from the row's values of their columns. A column that the row lacks reads as its
// default, or as `missingText` in a text column when that is given. False when a value has the wrong type.
bool ReadFields(const DataRow& row, const ColumnList& columns, BaseDTO& record,
                const char* missingText = nullptr);

}  // namespace tumble
