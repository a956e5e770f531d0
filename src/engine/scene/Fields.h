#pragma once

#include <optional>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Data.h"
#include "engine/scene/Node.h"
#include "engine/scene/Resources.h"

namespace tumble {

// One listing of an object's fields serves both reading it from a file and cloning it:
//
//   void Door::Describe(Fields& fields) {
//     fields("open_time", _openTime);
//     fields("hinge", _hinge);
//   }
//
// A field that the file leaves out keeps its value. Field types, and how a file writes them:
//   numbers, texts, vectors, colours    see Parse in Data.h, which can be overloaded for more
//   an enumeration                      a name from `constexpr auto EnumNames(E)`, an array in value order
//   Ref<Node>, Ref<a component>         a node's name or path (the nearest one), "." for the own node, null
//   Asset<T>                            a resource path; for a JSON resource also its content in place
//   a struct with Describe              an object
//   std::vector, std::optional          a list; the value or null
class Fields {
 public:
  using Copies = std::unordered_map<const Owner*, Owner*>;

  template <class T>
  void operator()(std::string_view key, T& value) {
    switch (_mode) {
      case Mode::Read:
        _keys.push_back(key);
        if (const auto data = _data->Find(key)) Read(*data, value, _scope);
        break;
      case Mode::Collect: _sources.push_back(&value); break;
      case Mode::Assign: value = *static_cast<const T*>(_sources[_nextSource++]); [[fallthrough]];
      case Mode::Relink: Relink(value); break;
    }
  }

  // Reads a value of any field type. References are looked for around `scope`.
  template <class T>
  static void Read(const Data& data, T& value, Node* scope = nullptr) {
    if constexpr (requires(Fields & fields) { value.Describe(fields); }) {
      ReadObject(data, value, scope, {});
    } else if constexpr (std::is_enum_v<T>) {
      value = static_cast<T>(IndexOfName(data, EnumNames(value)));
    } else {
      Parse(data, value);
    }
  }

  template <class T>
  static void Read(const Data& data, std::vector<T>& values, Node* scope = nullptr) {
    values.clear();
    for (const Data& item : data.Items()) Read(item, values.emplace_back(), scope);
  }

  template <class T>
  static void Read(const Data& data, std::optional<T>& value, Node* scope = nullptr) {
    if (data.IsNull()) return value.reset();
    Read(data, value ? *value : value.emplace(), scope);
  }

  template <class T>
  static void Read(const Data& data, Ref<T>& reference, Node* scope) {
    if (data.IsNull()) {
      reference = nullptr;
    } else if constexpr (std::is_same_v<T, Node>) {
      reference = FindNode(data, scope);
    } else {
      reference = FindNode(data, scope).Get<T>();
      if (!reference) data.Fail("that node has no component of the kind needed here");
    }
  }

  template <class T>
  static void Read(const Data& data, Asset<T>& asset, Node* = nullptr) {
    if (data.IsNull()) return asset.reset();
    if constexpr (JsonResource<T>) {
      if (!data.IsText()) {
        asset = T::FromData(data);
        return;
      }
    }
    asset = Resources::Load<T>(data.Text());
    if (!asset) data.Fail("no such resource");
  }

  // Reads an object in which the caller has a use for `otherKeys`.
  template <class T>
  static void ReadObject(const Data& data, T& object, Node* scope, std::vector<std::string_view> otherKeys) {
    Fields fields(Mode::Read);
    fields._data = &data;
    fields._scope = scope;
    fields._keys = std::move(otherKeys);
    object.Describe(fields);
    data.AllowOnly(fields._keys);
  }

  // Gives `copy` the fields of `source`, with references to anything in `copies` bent to the copy of it.
  static void Copy(Component& source, Component& copy, const Copies& copies);

 private:
  enum class Mode { Read, Collect, Assign, Relink };

  explicit Fields(Mode mode) : _mode(mode) {}

  static size_t IndexOfName(const Data& data, std::span<const std::string_view> names);
  static Node& FindNode(const Data& data, Node* scope);

  template <class T>
  void Relink(T& value) const {
    if constexpr (requires(Fields & fields) { value.Describe(fields); }) {
      Fields inner(Mode::Relink);
      inner._copies = _copies;
      value.Describe(inner);
    }
  }

  template <class T>
  void Relink(std::vector<T>& values) const {
    for (T& value : values) Relink(value);
  }

  template <class T>
  void Relink(std::optional<T>& value) const {
    if (value) Relink(*value);
  }

  template <class T>
  void Relink(Ref<T>& reference) const {
    if (const auto copy = _copies->find(reference.Get()); copy != _copies->end()) {
      reference = static_cast<T*>(copy->second);
    }
  }

  Mode _mode;
  const Data* _data = nullptr;
  Node* _scope = nullptr;
  std::vector<std::string_view> _keys;
  std::vector<const void*> _sources;
  size_t _nextSource = 0;
  const Copies* _copies = nullptr;
};

}  // namespace tumble
