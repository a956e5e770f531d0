/*
 * Makes each file from one good text, which is scrambled and then zipped, with damage put in at a
 * single layer drawn for that file. The constructor prepares the texts, NextFile wraps them, and
 * DamageValues or DamageBytes does the harm when the drawn layer comes up. One random stream makes
 * all choices, so the same seed and tables give the same series of files.
 */
#include "PayloadFuzzer.h"

#include <nlohmann/json.hpp>

#include "data/master/MasterArchive.h"
#include "data/tables/MasterPayload.h"

namespace tumble {
namespace {

using Json = nlohmann::json;

// In the order of the wrapping. Count is no layer but the bound of the draw in NextFile.
enum class Layer { Values, Text, Scrambled, Archive, Count };

constexpr size_t MostEdits = 3;
constexpr size_t LongestRun = 16;
constexpr size_t DeepNesting = 5000;

// clang-format off
constexpr const char* OddValues[] = {
    "null", "true", "0", "-1", "0.5", "-0.0", "1e38", "1e39", "1e-320", "-1e308", "2147483647", "2147483648",
    "2147483647.5", "-2147483649", "18446744073709551615", "1e999", "[]", "[[]]", "{}", R"("")", R"(" 7 ")",
    R"("+")", R"("id")", R"("nan")", R"("-inf")", R"("99999999999999999999")", R"("\u0000")", R"("\ud83d\ude00")"};
// clang-format on

}  // namespace

PayloadFuzzer::PayloadFuzzer(const MasterSource& master, uint8_t scrambleByte, uint64_t seed)
    : _scrambleByte(scrambleByte), _random(seed) {
  for (const MasterType type : {MasterType::Version, MasterType::Game}) {
    _originals.push_back(master.Text(type));
    const Json tables = Json::parse(master.Text(type)).at(MasterPayload::RootMember);
    for (const auto& [name, rows] : tables.items()) {
      // Each table gets the root member around it again. Alone, a small table is drawn as often as
      // a large one.
      _originals.push_back(Json::object({{MasterPayload::RootMember, Json::object({{name, rows}})}}).dump());
    }
  }
}

std::string PayloadFuzzer::NextFile() {
  const auto layer = static_cast<Layer>(Below(static_cast<size_t>(Layer::Count)));
  const auto damageAt = [&](Layer here, std::string& content) {
    if (here != layer) return;
    // One to three edits. A cut can leave nothing, and Below(0) would divide by zero, so the loop
    // stops at empty content.
    for (size_t edits = 1 + Below(MostEdits); edits > 0 && !content.empty(); --edits) {
      here == Layer::Values ? DamageValues(content) : DamageBytes(content);
    }
  };

  std::string file = _originals[Below(_originals.size())];
  damageAt(Layer::Values, file);
  damageAt(Layer::Text, file);
  // If scrambling gives no result, the plain text goes into the archive instead.
  file = MasterArchive::Scramble(file, _scrambleByte).value_or(file);
  damageAt(Layer::Scrambled, file);
  file = MasterArchive::Zip("master", file);
  damageAt(Layer::Archive, file);
  return file;
}

void PayloadFuzzer::DamageBytes(std::string& bytes) {
  const size_t at = Below(bytes.size());
  const size_t run = 1 + Below(LongestRun);
  switch (Below(6)) {
    case 0: bytes[at] = static_cast<char>(bytes[at] ^ 1 << Below(CHAR_BIT)); break;
    case 1: bytes[at] = static_cast<char>(_random.Next()); break;
    // Near the end fewer than four bytes are replaced by four, so the content grows.
    case 2: bytes.replace(at, 4, 4, Below(2) ? '\xFF' : '\0'); break;  // a size or an offset, with luck
    case 3: bytes.erase(at, run); break;
    case 4: bytes.insert(at, bytes.substr(Below(bytes.size()), run)); break;
    default: bytes.resize(at);
  }
}

// Replaces a value or a whole row, which mostly leaves the text well-formed.
void PayloadFuzzer::DamageValues(std::string& json) {
  // In [[1,2],[3,4]] a mark at the first bracket takes the whole row [1,2], and one at the first
  // comma takes only the 2. When no mark follows the drawn position, the edit changes nothing.
  const size_t mark = json.find_first_of("[,", Below(json.size()));
  if (mark == json.npos) return;
  const size_t start = mark + 1;
  // On torn text the search may find no end. The length then comes out huge, even where npos + 1
  // wraps to 0, and replace stops at the end of the text.
  const size_t end = json[start] == '[' ? json.find(']', start) + 1 : json.find_first_of(",]", start);
  // The one choice past the table stands for the deep nesting.
  const size_t choice = Below(std::size(OddValues) + 1);
  json.replace(start, end - start,
               choice < std::size(OddValues) ? OddValues[choice]
                                             : std::string(DeepNesting, '[').append(DeepNesting, ']'));
}

}  // namespace tumble
