/*
 * Reads JSON into a tree that all Data values made from it share; each holds the document and a
 * pointer to its own node. The typed readers check the node's kind and call Fail on a mismatch.
 * Fail alone works out where the node stands, by searching the tree from its root, so successful
 * reads need no bookkeeping. The Parse overloads at the end build on these readers.
 */
#include "engine/core/Data.h"

#include <algorithm>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace tumble {
namespace {

using Json = nlohmann::ordered_json;

const Json& AsJson(const void* value) { return *static_cast<const Json*>(value); }

// The way from `at` down to `wanted`, such as ".children[Ball].scale". Only a failure needs it.
std::optional<std::string> PathTo(const Json& wanted, const Json& at) {
  // Compares addresses, not values, since equal values may stand in many places.
  if (&at == &wanted) return "";
  if (!at.is_structured()) return std::nullopt;
  for (const auto& [key, inner] : at.items()) {
    const auto rest = PathTo(wanted, inner);
    if (!rest) continue;
    if (at.is_object()) return fmt::format(".{}{}", key, *rest);
    // contains is false for anything but an object, so a plain number in a list falls back to its
    // index, as in "[2]".
    const bool isNamed = inner.contains("name") && inner["name"].is_string();
    return fmt::format("[{}]{}", isNamed ? inner["name"].get<std::string>() : key, *rest);
  }
  return std::nullopt;
}

template <class V>
void ParseVector(const Data& data, V& value) {
  if (data.IsNumber()) {
    value = V(data.Number());
    return;
  }
  // A value that is neither number nor list becomes an empty list and fails the length check, so
  // both mistakes give the same message.
  const auto items = data.IsList() ? data.Items() : std::vector<Data>();
  if (std::ssize(items) != V::length()) data.Fail(fmt::format("expected a list of {} numbers", V::length()));
  for (int i = 0; i < V::length(); ++i) value[i] = items[i].Number();
}

}  // namespace

struct Data::Document {
  std::string FileName;
  Json Root;
};

Data Data::Parse(std::string_view json, std::string fileName) {
  auto document = std::make_shared<Document>();
  document->FileName = std::move(fileName);
  try {
    document->Root = Json::parse(json);
  } catch (const Json::exception& error) {
    throw DataError(fmt::format("{}: {}", document->FileName, error.what()));
  }
  // The document lives on the heap and is not changed after this, so pointers into Root hold while
  // any Data shares it.
  return {document, &document->Root};
}

bool Data::IsNull() const { return AsJson(_value).is_null(); }
bool Data::IsNumber() const { return AsJson(_value).is_number(); }
bool Data::IsText() const { return AsJson(_value).is_string(); }
bool Data::IsList() const { return AsJson(_value).is_array(); }

bool Data::Flag() const {
  if (!AsJson(_value).is_boolean()) Fail("expected true or false");
  return AsJson(_value).get<bool>();
}

int Data::Integer() const {
  // A number written as 2.0 is refused here, as the library stores it as floating point.
  if (!AsJson(_value).is_number_integer()) Fail("expected a whole number");
  // Goes through double so that a value beyond int stops at its limit: 3000000000 becomes
  // 2147483647.
  return Truncate(AsJson(_value).get<double>());
}

float Data::Number() const {
  if (!IsNumber()) Fail("expected a number");
  return AsJson(_value).get<float>();
}

// The reference points into the document and is good only while some Data keeps that alive.
const std::string& Data::Text() const {
  if (!IsText()) Fail("expected a text");
  return AsJson(_value).get_ref<const std::string&>();
}

std::vector<Data> Data::Items() const {
  if (!IsList()) Fail("expected a list");
  std::vector<Data> items;
  items.reserve(AsJson(_value).size());
  for (const Json& item : AsJson(_value)) items.push_back({_document, &item});
  return items;
}

std::vector<std::pair<std::string_view, Data>> Data::Members() const {
  if (!AsJson(_value).is_object()) Fail("expected an object");
  std::vector<std::pair<std::string_view, Data>> members;
  for (const auto& [key, value] : AsJson(_value).get_ref<const Json::object_t&>()) {
    members.emplace_back(key, Data(_document, &value));
  }
  return members;
}

// A member whose value is null is still found; only an absent key gives nothing.
std::optional<Data> Data::Find(std::string_view key) const {
  if (!AsJson(_value).is_object()) Fail("expected an object");
  for (const auto& [name, value] : AsJson(_value).get_ref<const Json::object_t&>()) {
    if (name == key) return Data(_document, &value);
  }
  return std::nullopt;
}

Data Data::At(std::string_view key) const {
  const auto member = Find(key);
  if (!member) Fail(fmt::format("\"{}\" is missing", key));
  return *member;
}

void Data::AllowOnly(std::span<const std::string_view> keys) const {
  for (const auto& [key, value] : Members()) {
    // Fails on the member's value, so the message names the unknown field and not the object
    // around it.
    if (key != "note" && std::ranges::find(keys, key) == keys.end()) value.Fail("no such field");
  }
}

void Data::Fail(std::string_view problem) const {
  std::string path = PathTo(AsJson(_value), _document->Root).value_or("");
  if (path.starts_with('.')) path.erase(0, 1);
  throw DataError(fmt::format("{}: {}: {}", _document->FileName, path.empty() ? "top level" : path, problem));
}

void Parse(const Data& data, bool& value) { value = data.Flag(); }
void Parse(const Data& data, int& value) { value = data.Integer(); }
void Parse(const Data& data, float& value) { value = data.Number(); }
void Parse(const Data& data, std::string& value) { value = data.Text(); }
void Parse(const Data& data, Vec2& value) { ParseVector(data, value); }
void Parse(const Data& data, Vec3& value) { ParseVector(data, value); }
void Parse(const Data& data, Vec4& value) { ParseVector(data, value); }

void Parse(const Data& data, Color& value) {
  const auto color = Color::FromCode(data.Text());
  if (!color) data.Fail("expected a colour such as \"#2F80FF\"");
  value = *color;
}

}  // namespace tumble
