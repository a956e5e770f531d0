#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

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
  // Installs a new cache in the payload's order, with the first row of each id. False when the payload lacks
  // this table, whose cache then stays as it was. Throws a DataError on a row that does not fit the columns.
  bool CacheFromJson(const MasterPayload& json);
  // Writes every cached record back. False when the write did not happen.
  virtual bool SaveAll() { return Write(Records()); }
  // Creates the table if it is not there, and adds the columns that it lacks. Its rows stay as they are.
  bool Keep() const { return CreateOrMigrate(false); }
  bool IsEmpty() const { return Records().empty(); }
  // The rows of the last payload, counted from 1, that were left out because an earlier row has their id. A
  // lookup reads the first row of an id, and the stored table can hold one row of each, so the game reads the
  // same rows now and after the next start. Empty after a load from the database.
  const std::vector<size_t>& RepeatedRows() const { return _repeatedRows; }
  // Such as "stage, row 3": the cached record at that index, with its row counted as in its payload.
  std::string RowName(size_t index) const;
  // Writes every cached record, or a new one with id 1 when there is none, as the first that the game adds.
  // Only for a trial that is undone: a new record is not cached. False when the write failed.
  bool WriteTrial() const;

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
  // A record of defaults with that id. Shared, which deletes it as what it is.
  virtual std::shared_ptr<const BaseDTO> NewRecord(int id) const = 0;
  virtual void ClearCache() = 0;
  // Appends the row's record to the cache. False when the row makes none.
  virtual bool CacheRow(const DataRow& row) = 0;
  // Leaves out of the cache each record whose id an earlier one has, and gives their indexes.
  virtual std::vector<size_t> DropRepeatedIds() = 0;

  std::string_view _tableName;
  ColumnList _columns;
  std::vector<size_t> _repeatedRows;
};

// Fills a record's fields from the row's values of their columns. A column that the row lacks reads as its
// default, or as `missingText` in a text column when that is given. False when a value has the wrong type.
bool ReadFields(const DataRow& row, const ColumnList& columns, BaseDTO& record,
                const char* missingText = nullptr);

}  // namespace tumble
