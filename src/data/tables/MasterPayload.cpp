/*
 * Turns the text of a master download into typed rows for a table's cache. Parse keeps just the
 * object that holds the tables, and Rows then works on one table at a time: it looks up once where
 * each wanted column stands in the header, and builds a DataRow from each data row with those
 * positions. A wanted cell that Convert cannot fit to its column ends the whole call with a
 * DataError, while a column absent from the header takes its default.
 */
#include "data/tables/MasterPayload.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/Data.h"
#include "framework/NumberText.h"

namespace tumble {

using Json = nlohmann::json;

struct MasterPayload::Tables {
  Json Members;
};

namespace {

constexpr size_t FirstDataRow = 2;

// Where each column stands in the payload's rows, if anywhere.
using Positions = std::vector<std::optional<size_t>>;

// TextForm decides only how a string is parsed. A JSON number is taken as it is, so ToInteger
// still gets 2.5 from the number 2.5 and has to round it.
template <class TextForm>
std::optional<double> ToNumber(const Json& value) {
  if (value.is_null()) return 0;
  if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
  if (value.is_number()) return value.get<double>();
  if (value.is_string()) return ParseNumber<TextForm>(value.get_ref<const std::string&>());
  return std::nullopt;
}

std::optional<DataValue> ToInteger(const Json& value) {
  const auto number = ToNumber<int>(value);
  if (!number) return std::nullopt;
  const double whole = std::nearbyint(*number);  // halves go to the even neighbour
  // Tested after rounding, so 2147483647.4 passes as 2147483647 and 2147483647.6 is refused.
  if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int64_t>(whole);
}

std::optional<DataValue> ToReal(const Json& value) {
  const auto number = ToNumber<double>(value);
  // The value stays a double here, but ReadFields later narrows it to a float field, so 1e39 and
  // infinities are refused already.
  if (!number || std::isnan(*number) || std::abs(*number) > std::numeric_limits<float>::max()) {
    return std::nullopt;
  }
  return *number;
}

std::optional<DataValue> ToText(const Json& value) {
  if (value.is_null()) return "";
  if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
  if (value.is_string()) return value.get<std::string>();
  // Written from the integer itself, since a detour through double would turn 9007199254740993
  // into 9007199254740992.
  if (value.is_number_integer()) return value.dump();
  if (value.is_number()) return fmt::format("{}", value.get<double>());
  return std::nullopt;
}

std::optional<DataValue> Convert(const Json& value, std::string_view attr) {
  if (attr == AttrType::Text) return ToText(value);
  return attr == AttrType::Real ? ToReal(value) : ToInteger(value);
}

std::string_view Expectation(std::string_view attr) {
  if (attr == AttrType::Text) return "expected a text";
  return attr == AttrType::Real ? "expected a number" : "expected a 32-bit integer";
}

Positions FindColumns(const Json& header, const ColumnList& columns) {
  Positions positions;
  for (const Column& column : columns) {
    // The first match wins if the header repeats a name.
    const auto found = std::find(header.begin(), header.end(), Json(column.Name));
    positions.push_back(found == header.end() ? std::nullopt : std::optional<size_t>(found - header.begin()));
  }
  return positions;
}

DataRow CreateDataRow(const Json& values, const Positions& positions, const ColumnList& columns,
                      const std::string& where) {
  if (!values.is_array()) throw DataError(where + ": expected a list");
  DataRow row;
  for (size_t i = 0; i < columns.size(); ++i) {
    const Column& column = columns[i];
    const auto error = [&](std::string_view problem) {
      return DataError(fmt::format("{}, column {}: {}", where, column.Name, problem));
    };
    // Surplus cells are ignored, but a missing one is an error: a column at position 4 needs a row
    // of at least 5 values.
    if (positions[i] && *positions[i] >= values.size()) throw error("the row is too short");

    auto value = positions[i] ? Convert(values[*positions[i]], column.Attr())
                              : Convert(Json(column.Default), column.Attr());
    if (!value) throw error(Expectation(column.Attr()));
    row.Set(column.Name, std::move(*value));
  }
  return row;
}

}  // namespace

std::optional<MasterPayload> MasterPayload::Parse(std::string_view text) {
  // Malformed text gives a discarded value, not an exception. On that, as on a root that is no
  // object, find returns end, so the test below covers both.
  Json root = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  const auto tables = root.find(RootMember);
  if (tables == root.end() || !tables->is_object()) return std::nullopt;
  return MasterPayload(std::make_shared<Tables>(std::move(*tables)));
}

std::optional<std::vector<DataRow>> MasterPayload::Rows(std::string_view tableName,
                                                        const ColumnList& columns) const {
  const auto table = _tables->Members.find(tableName);
  if (table == _tables->Members.end()) return std::nullopt;
  // The empty test has to precede front, which is undefined on an empty array. A table with
  // nothing after its header passes and gives an empty list.
  if (!table->is_array() || table->empty() || !table->front().is_array()) {
    throw DataError(fmt::format("{}: expected a list of rows, the first with the column names", tableName));
  }

  const Positions positions = FindColumns(table->front(), columns);
  std::vector<DataRow> rows;
  for (size_t i = FirstDataRow; i < table->size(); ++i) {
    // Counted from the first data row, so i = 2 is row 1. Table::RowName counts the same way.
    const auto where = fmt::format("{}, row {}", tableName, rows.size() + 1);
    rows.push_back(CreateDataRow((*table)[i], positions, columns, where));
  }
  return rows;
}

}  // namespace tumble
