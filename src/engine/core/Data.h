#pragma once

#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace tumble {

// A content file is wrong. The text names the file and the field.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A value in a JSON content file. It knows where it stands, so reading it as the wrong thing throws a
// DataError that leads straight to it.
class Data {
 public:
  static Data Parse(std::string_view json, std::string fileName);

  bool IsNull() const;
  bool IsNumber() const;
  bool IsText() const;
  bool IsList() const;

  bool Flag() const;
  int Integer() const;
  float Number() const;
  const std::string& Text() const;
  std::vector<Data> Items() const;

  // An object's members, in the file's order.
  std::vector<std::pair<std::string_view, Data>> Members() const;
  std::optional<Data> Find(std::string_view key) const;
  Data At(std::string_view key) const;
  template <class T>
  void ReadIfGiven(std::string_view key, T& value) const;
  // Fails on any other member, which is most likely a typing mistake. "note" is free for comments.
  void AllowOnly(std::span<const std::string_view> keys) const;

  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  struct Document;
  Data(std::shared_ptr<const Document> document, const void* value)
      : _document(std::move(document)), _value(value) {}

  std::shared_ptr<const Document> _document;
  const void* _value;  // untyped, to keep the JSON library out of this header
};

// Overloads of Parse teach Fields a type. A vector is a list of numbers, or one number for all its
// components; a colour is a "#RRGGBB" code.
void Parse(const Data& data, bool& value);
void Parse(const Data& data, int& value);
void Parse(const Data& data, float& value);
void Parse(const Data& data, std::string& value);
void Parse(const Data& data, Vec2& value);
void Parse(const Data& data, Vec3& value);
void Parse(const Data& data, Vec4& value);
void Parse(const Data& data, Color& value);

template <class T>
void Data::ReadIfGiven(std::string_view key, T& value) const {
  if (const auto member = Find(key)) tumble::Parse(*member, value);
}

}  // namespace tumble
