/*
 * Holds the parts of Fields that need no template: cloning a component through two passes of
 * Describe, and looking up enumeration names and nodes.
 */
#include "engine/scene/Fields.h"

#include <algorithm>

#include <fmt/format.h>

namespace tumble {

void Fields::Copy(Component& source, Component& copy, const Copies& copies) {
  // Both are of one type, so both list the same fields in the same order.
  Fields fields(Mode::Collect);
  source.Describe(fields);
  // The second pass takes the addresses collected from `source` one by one, in the order of
  // listing.
  fields._mode = Mode::Assign;
  fields._copies = &copies;
  copy.Describe(fields);
}

size_t Fields::IndexOfName(const Data& data, std::span<const std::string_view> names) {
  const auto name = std::ranges::find(names, data.Text());
  if (name == names.end()) data.Fail(fmt::format("expected one of {}", fmt::join(names, ", ")));
  return static_cast<size_t>(name - names.begin());
}

Node& Fields::FindNode(const Data& data, Node* scope) {
  const std::string& path = data.Text();
  // Searches below the scope first, then tries its own name, then widens to the parent, so the
  // nearest match wins.
  for (; scope; scope = scope->Parent()) {
    if (path == ".") return *scope;
    if (Node* found = scope->Find(path)) return *found;
    if (path == scope->Name()) return *scope;
  }
  data.Fail(fmt::format("there is no node \"{}\"", path));
}

}  // namespace tumble
