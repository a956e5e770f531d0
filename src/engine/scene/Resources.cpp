#include "engine/scene/Resources.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/Systems.h"

namespace tumble {
namespace {

struct ResourceStore {
  std::vector<std::filesystem::path> Roots;
  // An empty entry is a resource that is being loaded right now.
  std::map<std::pair<std::type_index, std::string>, Asset<void>> Cache;
};

// Names come from downloaded data too, and must not lead out of the resource root.
bool StaysBelowRoot(const std::filesystem::path& name) {
  return name.is_relative() && name.native().find('\0') == std::string::npos &&
         std::none_of(name.begin(), name.end(), [](const auto& segment) { return segment == ".."; });
}

// A file that cannot be opened, as when the process has no descriptor left, is named with the reason,
// rather than taken for an empty one.
std::string ReadText(const std::filesystem::path& file, const std::string& name) {
  errno = 0;
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw DataError(name + ": cannot be opened (" + std::strerror(errno) + ")");
  std::ostringstream text;
  text << stream.rdbuf();
  return std::move(text).str();
}

}  // namespace

void Resources::AddRoot(std::filesystem::path root) {
  auto& roots = System<ResourceStore>().Roots;
  roots.insert(roots.begin(), std::move(root));
}

std::optional<Resources::File> Resources::Locate(std::string name) {
  if (!StaysBelowRoot(name)) return std::nullopt;
  for (const auto& root : System<ResourceStore>().Roots) {
    std::error_code ignored;
    if (auto location = root / name; is_regular_file(location, ignored)) {
      return File{std::move(name), std::move(location)};
    }
  }
  return std::nullopt;
}

Data Resources::ParseFile(const File& file) {
  return Data::Parse(ReadText(file.Location, file.Name), file.Name);
}

std::optional<Data> Resources::LoadData(std::string_view fileName) {
  const auto file = Locate(std::string(fileName));
  return file ? std::optional(ParseFile(*file)) : std::nullopt;
}

Asset<void> Resources::LoadCached(std::type_index type, std::string_view path, std::string_view extension,
                                  const std::function<Asset<void>(const File&)>& load) {
  auto& cache = System<ResourceStore>().Cache;
  const std::pair key(type, std::string(path).append(extension));
  if (const auto cached = cache.find(key); cached != cache.end()) {
    if (!cached->second) throw DataError(key.second + ": refers to itself");
    return cached->second;
  }

  const auto file = Locate(key.second);
  if (!file) return nullptr;
  const auto entry = cache.emplace(key, nullptr).first;
  try {
    entry->second = load(*file);
    if (!entry->second) throw DataError(file->Name + ": cannot be read");
    return entry->second;
  } catch (...) {
    cache.erase(entry);
    throw;
  }
}

void Resources::UnloadUnused() {
  // Dropping a template may leave its materials unused in turn.
  const auto isUnused = [](const auto& entry) { return entry.second.use_count() == 1; };
  while (std::erase_if(System<ResourceStore>().Cache, isUnused) > 0) continue;
}

Asset<TextAsset> TextAsset::FromFile(const std::filesystem::path& file) {
  return std::make_shared<TextAsset>(ReadText(file, file.string()));
}

}  // namespace tumble
