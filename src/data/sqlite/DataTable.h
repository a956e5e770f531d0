#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tumble {

using Blob = std::vector<uint8_t>;
// One cell of a database row or of a downloaded row.
using DataValue = std::variant<std::monostate, int64_t, double, std::string, Blob>;

// One row, by column name.
class DataRow {
 public:
  // Nothing when the column is absent.
  const DataValue& operator[](std::string_view column) const;
  void Set(const std::string& column, DataValue value);
  DataValue Get(std::string_view key, DataValue defaultValue) const;

 private:
  std::map<std::string, DataValue, std::less<>> _values;
};

// The result of a query. A query that failed has no columns.
struct DataTable {
  const DataRow& operator[](size_t row) const { return Rows.at(row); }
  // Throws unless there is one value for each column.
  void AddRow(std::vector<DataValue> values);

  std::vector<std::string> Columns;
  std::vector<DataRow> Rows;
};

}  // namespace tumble
