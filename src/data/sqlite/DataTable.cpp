/*
 * Holds query results as rows that are looked up by column name.
 */
#include "data/sqlite/DataTable.h"

#include <stdexcept>

namespace tumble {

const DataValue& DataRow::operator[](std::string_view column) const {
  // Shared by all rows, so that a reference can be returned for an absent column too.
  static const DataValue nothing;
  const auto found = _values.find(column);
  return found == _values.end() ? nothing : found->second;
}

void DataRow::Set(const std::string& column, DataValue value) {
  _values.insert_or_assign(column, std::move(value));
}

DataValue DataRow::Get(std::string_view key, DataValue defaultValue) const {
  const DataValue& value = (*this)[key];
  // A stored empty value counts as absent and also gives the default.
  if (std::holds_alternative<std::monostate>(value)) return defaultValue;
  return value;
}

void DataTable::AddRow(std::vector<DataValue> values) {
  // Checked before the row is added, so a refused row leaves the table unchanged.
  if (values.size() != Columns.size()) {
    throw std::invalid_argument("The number of values in the row must match the number of column");
  }
  DataRow& row = Rows.emplace_back();
  for (size_t i = 0; i < values.size(); ++i) row.Set(Columns[i], std::move(values[i]));
}

}  // namespace tumble
