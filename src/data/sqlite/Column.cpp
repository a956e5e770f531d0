/*
 * Derives a column's SQL type, testing the name before the field, so "id" is the key whatever its
 * field's type.
 */
#include "data/sqlite/Column.h"

namespace tumble {

std::string_view Column::Attr() const {
  if (std::string_view(Name) == "id") return AttrType::PrimaryKey;
  if (std::holds_alternative<float BaseDTO::*>(Field)) return AttrType::Real;
  if (std::holds_alternative<std::string BaseDTO::*>(Field)) return AttrType::Text;
  return AttrType::Integer;
}

}  // namespace tumble
