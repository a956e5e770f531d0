/*
 * Unwraps a master file in memory: libzip reads the archive's first entry, then Scramble decodes
 * it character by character, flips each with the key and encodes it again. Zip builds such an
 * archive, but leaves the scrambling to its caller. Each libzip handle has an owner that frees it
 * on every early return. Damaged input gives nothing, while a failure to build an archive throws.
 */
#include "data/master/MasterArchive.h"

#include <algorithm>
#include <array>
#include <bit>
#include <memory>
#include <stdexcept>

#include <zip.h>

namespace tumble::MasterArchive {
namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Entry = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

// The smallest code point that takes 1, 2, 3 and 4 bytes.
constexpr std::array<char32_t, 4> SmallestOfLength = {0, 0x80, 0x800, 0x10000};
constexpr char32_t FirstPaired = 0x10000;
constexpr char32_t LastCodePoint = 0x10FFFF;
constexpr int BitsPerSurrogate = 10;
constexpr int BitsPerTrailByte = 6;

bool IsSurrogate(char32_t point) { return point >= 0xD800 && point <= 0xDFFF; }

// Takes one character off the front of the text.
std::optional<char32_t> TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<uint8_t>(text.front());
  // The leading one bits give the length: none for ASCII, two to four for a longer character. A
  // single one marks a trail byte, which cannot start a character. The text must not be empty
  // here, which Scramble's loop ensures.
  const size_t marks = std::countl_one(lead);
  const size_t length = std::max<size_t>(marks, 1);
  if (marks == 1 || length > SmallestOfLength.size() || length > text.size()) return std::nullopt;

  // For E2 82 AC there are three marks, so the mask is 0x0F and the lead gives 2. The trail bytes
  // then make it 0x82 and 0x20AC.
  char32_t point = lead & (0x7F >> marks);
  for (const char trail : text.substr(1, length - 1)) {
    if ((trail & 0xC0) != 0x80) return std::nullopt;
    point = point << BitsPerTrailByte | (trail & 0x3F);
  }
  // Refuses a character written in more bytes than it needs, such as C0 80 for zero, where two
  // bytes must give at least 0x80.
  if (point < SmallestOfLength[length - 1] || point > LastCodePoint || IsSurrogate(point))
    return std::nullopt;
  text.remove_prefix(length);
  return point;
}

void AppendCodePoint(std::string& text, char32_t point) {
  int trails =
      (point >= SmallestOfLength[1]) + (point >= SmallestOfLength[2]) + (point >= SmallestOfLength[3]);
  // The cast to char below keeps only the low byte: one, two or three trails leave 0xC0, 0xE0 or
  // 0xF0.
  const char32_t marks = trails == 0 ? 0 : 0xFF80 >> trails;
  text += static_cast<char>(marks | point >> (trails * BitsPerTrailByte));
  while (trails-- > 0) text += static_cast<char>(0x80 | (point >> (trails * BitsPerTrailByte) & 0x3F));
}

// A character beyond U+FFFF is two code units, each of which takes the key in its low byte.
char32_t Flip(char32_t point, char32_t key) {
  // The key changes only the low byte, so a point outside the surrogates stays outside them. Above
  // U+FFFF, U+1F600 with key 1 is 0xF600 ^ 0x401 = 0xF201, giving U+1F201. The key covers at most
  // 18 of the 20 bits, so the result stays in range.
  if (point < FirstPaired) return point ^ key;
  return ((point - FirstPaired) ^ (key << BitsPerSurrogate | key)) + FirstPaired;
}

// The archive gets a share in the source, which so outlives it.
Archive Open(const Source& source, int flags) {
  Archive archive(zip_open_from_source(source.get(), flags, nullptr), zip_discard);
  // A successful open takes over the caller's reference, so another is added for the caller. After
  // a failed open the caller still holds its own.
  if (archive) zip_source_keep(source.get());
  return archive;
}

// Reads to the real end, since the size that an archive states need not be true.
template <class Handle, class ReadFunction>
std::optional<std::string> ReadAll(Handle* handle, ReadFunction read, size_t limit) {
  std::string content;
  std::array<char, 16 << 10> chunk;
  while (const zip_int64_t count = read(handle, chunk.data(), chunk.size())) {
    // The limit is tested before the append, so the content never grows past it.
    if (count < 0 || content.size() + count > limit) return std::nullopt;
    content.append(chunk.data(), count);
  }
  return content;
}

}  // namespace

std::optional<std::string> Scramble(std::string_view text, uint8_t key) {
  std::string result;
  // Only a first estimate, since a flip can change a character's length: 0x41 with key 0x80
  // becomes 0xC1, which takes two bytes.
  result.reserve(text.size());
  while (!text.empty()) {
    const auto point = TakeCodePoint(text);
    if (!point) return std::nullopt;
    AppendCodePoint(result, Flip(*point, key));
  }
  return result;
}

std::optional<std::string> UnzipFirstEntry(std::string_view archive) {
  // libzip reads the caller's bytes in place, without a copy. The handles are destroyed in reverse
  // order: entry, archive, source.
  const Source source(zip_source_buffer_create(archive.data(), archive.size(), 0, nullptr), zip_source_free);
  const Archive zip = Open(source, ZIP_RDONLY);
  if (!zip) return std::nullopt;
  const Entry entry(zip_fopen_index(zip.get(), 0, 0), zip_fclose);
  if (!entry) return std::nullopt;
  return ReadAll(entry.get(), zip_fread, MaxEntryBytes);
}

std::string Zip(const std::string& entryName, std::string_view content) {
  constexpr time_t EntryTime = 946728000;  // any day will do; this is the first of 2000
  const auto require = [](bool isDone) {
    if (!isDone) throw std::runtime_error("cannot make a ZIP archive");
  };

  const Source output(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
  Archive zip = Open(output, ZIP_TRUNCATE);
  require(zip != nullptr);
  // The content is not copied either; it is read when zip_close writes the archive, so it must
  // live until then.
  zip_source_t* entry = zip_source_buffer(zip.get(), content.data(), content.size(), 0);
  require(zip_file_add(zip.get(), entryName.c_str(), entry, 0) == 0);
  // Without a fixed time the entry would carry the current one, and equal content would give
  // different archives.
  require(zip_file_set_mtime(zip.get(), 0, EntryTime, 0) == 0);
  // A successful zip_close frees the archive, so the owner lets go of it first. The output source
  // survives through the reference added in Open and is then read back.
  require(zip_close(zip.release()) == 0 && zip_source_open(output.get()) == 0);
  return ReadAll(output.get(), zip_source_read, std::string::npos).value();
}

}  // namespace tumble::MasterArchive
