#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The wrapping of a master file: scrambled UTF-8 text as the first entry of a ZIP archive.
namespace tumble::MasterArchive {

inline constexpr size_t MaxEntryBytes = 32 << 20;

// Combines each UTF-16 code unit of the text with the key by exclusive-or, so doing it twice gives the text
// back. Nothing when the text is not UTF-8.
std::optional<std::string> Scramble(std::string_view text, uint8_t key);

// Nothing when the archive is damaged or empty, or the entry is beyond MaxEntryBytes.
std::optional<std::string> UnzipFirstEntry(std::string_view archive);
// The same content always gives the same archive.
std::string Zip(const std::string& entryName, std::string_view content);

}  // namespace tumble::MasterArchive
