/*
 * Keeps save entries in JSON files with no copy in memory: each save or lookup resolves its
 * address to a file and a key, then parses the whole file. A save changes one entry and writes the
 * full object back. An absent file counts as empty, while a damaged one makes lookups find nothing
 * and saves fail.
 */
#include "platform/desktop/JsonSaveFileStore.h"

#include <nlohmann/json.hpp>

#include "platform/Files.h"

namespace tumble {
namespace {

using Json = nlohmann::json;

constexpr std::string_view TagMark = "?tag=";

// An absent file is an empty one; one that cannot be read gives nothing.
std::optional<Json> ReadEntries(const std::filesystem::path& file) {
  if (std::error_code error; !exists(file, error) && !error) return Json::object();
  Json entries = Json::parse(ReadFile(file, JsonSaveFileStore::MaxFileBytes).value_or(""), nullptr,
                             /*allow_exceptions=*/false);
  // A failed parse gives a discarded value, which is no object either, so broken JSON and a
  // top-level array are refused alike.
  if (!entries.is_object()) return std::nullopt;
  return entries;
}

}  // namespace

bool JsonSaveFileStore::Save(const std::string& address, const Entry& entry) {
  const auto [file, key] = Resolve(address);
  auto entries = ReadEntries(file);
  // Going on with an empty object would wipe the other entries of a file that could not be read.
  if (!entries) return false;
  (*entries)[key] = std::visit([](const auto& value) { return Json(value); }, entry);
  return ReplaceFile(file,
                     entries->dump(2, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace) + "\n");
}

std::optional<SaveFileStore::Entry> JsonSaveFileStore::Find(const std::string& address) const {
  const auto [file, key] = Resolve(address);
  const auto entries = ReadEntries(file);
  if (!entries || !entries->contains(key)) return std::nullopt;

  const Json& value = entries->at(key);
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_number_integer()) return value.get<int64_t>();
  if (value.is_string()) return value.get<std::string>();
  // A fraction, a null, an array or a nested object counts as no entry.
  return std::nullopt;
}

std::pair<std::filesystem::path, std::string> JsonSaveFileStore::Resolve(const std::string& address) const {
  // The last mark counts, since the name of a folder may hold one too.
  const size_t mark = address.rfind(TagMark);
  if (mark == address.npos) return {_fileOfBareKeys, address};
  // "a?tag=b?tag=gold" gives the file "a?tag=b" and the key "gold".
  return {address.substr(0, mark), address.substr(mark + TagMark.size())};
}

}  // namespace tumble
