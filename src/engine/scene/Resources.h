#pragma once

#include <concepts>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <typeindex>

#include "engine/core/Data.h"

namespace tumble {

// A loaded resource, shared by all its users. Empty when there is none.
template <class T>
using Asset = std::shared_ptr<const T>;

// A resource type names its file ending in `static constexpr std::string_view Extension` (or several, tried
// in order, in an array `Extensions`), and has either `static Asset<T> FromData(const Data&)` for JSON or
// `static Asset<T> FromFile(const std::filesystem::path&)`.
template <class T>
concept JsonResource = requires(const Data& data) {
  T::FromData(data);
};

// The files that ship with the game, by type and by their path below the resource root, without ending.
class Resources {
 public:
  // A root added later is searched first.
  static void AddRoot(std::filesystem::path root);

  // Nothing when the file does not exist; a DataError when it is malformed.
  template <class T>
  static Asset<T> Load(std::string_view path) {
    if constexpr (requires { T::Extensions; }) {
      for (const std::string_view extension : T::Extensions) {
        if (auto asset = LoadAs<T>(path, extension)) return asset;
      }
      return nullptr;
    } else {
      return LoadAs<T>(path, T::Extension);
    }
  }

  // The raw content of a JSON resource, given its path with the ending.
  static std::optional<Data> LoadData(std::string_view fileName);

  // Forgets every resource that nothing else holds.
  static void UnloadUnused();

 private:
  struct File {
    std::string Name;
    std::filesystem::path Location;
  };

  template <class T>
  static Asset<T> LoadAs(std::string_view path, std::string_view extension) {
    return std::static_pointer_cast<const T>(LoadCached(typeid(T), path, extension, [](const File& file) {
      if constexpr (JsonResource<T>) {
        return Asset<void>(T::FromData(ParseFile(file)));
      } else {
        return Asset<void>(T::FromFile(file.Location));
      }
    }));
  }

  static std::optional<File> Locate(std::string name);
  static Data ParseFile(const File& file);
  static Asset<void> LoadCached(std::type_index type, std::string_view path, std::string_view extension,
                                const std::function<Asset<void>(const File&)>& load);
};

// A resource that is just the text of a file.
struct TextAsset {
  static constexpr std::string_view Extension = ".txt";
  static Asset<TextAsset> FromFile(const std::filesystem::path& file);

  std::string Text;
};

}  // namespace tumble
