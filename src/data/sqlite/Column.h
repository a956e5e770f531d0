#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "data/tables/BaseDTO.h"

namespace tumble {

// The only column types there are.
struct AttrType {
  static constexpr std::string_view PrimaryKey = "INTEGER PRIMARY KEY NOT NULL";
  static constexpr std::string_view Integer = "INTEGER NOT NULL";
  static constexpr std::string_view Real = "REAL NOT NULL";
  static constexpr std::string_view Text = "TEXT NOT NULL";
};

// A table's column, and the field of the table's record that it fills.
struct Column {
  using FieldPointer = std::variant<int BaseDTO::*, int64_t BaseDTO::*, bool BaseDTO::*, float BaseDTO::*,
                                    std::string BaseDTO::*>;

  // The default is written as it stands in SQL, so a text other than a number carries its own quotes.
  template <class Value, class DTO>
  Column(const char* name, Value DTO::*field, const char* defaultText = "0")
      : Name(name), Default(defaultText), Field(static_cast<Value BaseDTO::*>(field)) {}

  // "id" is the key; any other column's type follows from its field.
  std::string_view Attr() const;

  const char* Name;
  const char* Default;
  FieldPointer Field;
};

using ColumnList = std::vector<Column>;
using RecordList = std::vector<const BaseDTO*>;

}  // namespace tumble
