#pragma once

#include "data/sqlite/Column.h"

// Statement texts and value lists. Table and column names come from the code; values are always bound.
namespace tumble::QueryBuilder {

// One list for each column, holding every record's value as text.
using DataList = std::vector<std::vector<std::string>>;

// Each column's type, with its default unless it is the key.
std::vector<std::string> GetInsertAttriList(const ColumnList& columns);
// Empty when there are no columns or one has no name.
std::string CreateTableQuery(std::string_view tableName, const ColumnList& columns);
std::string InsertDataQuery(std::string_view tableName, const ColumnList& columns);
DataList CreateDataList(const ColumnList& columns, const RecordList& records);

}  // namespace tumble::QueryBuilder
