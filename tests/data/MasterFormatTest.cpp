/*
 * Checks the master's format layer by layer: the scrambling of text, the ZIP around it, and the
 * mapping of JSON rows to typed records. The mapping tests hand rows to Map, which wraps them as a
 * payload for a table's cache. They need no engine and no database.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <zip.h>

#include "data/master/MasterArchive.h"
#include "data/tables/MasterPayload.h"
#include "data/tables/MasterTables.h"
#include "data/tables/PlayerTables.h"
#include "engine/core/Data.h"
#include "platform/Files.h"
#include "platform/desktop/TempDirectory.h"

namespace tumble {
namespace {

using namespace std::string_literals;

// The doubled braces are literal ones for fmt. For the table "word" and the rows [] the text is
// {"gameMaster": {"word": []}}.
void Map(Table& table, std::string_view rows) {
  const auto text = fmt::format(R"({{"gameMaster": {{"{}": {}}}}})", table.TableName(), rows);
  table.CacheFromJson(MasterPayload::Parse(text).value());
}

TEST(MasterArchive, ScramblesEachUtf16CodeUnit) {
  // U+1F600 is D83D DE00, which becomes D867 DE5A, that is U+29E5A.
  const std::string plain = "Z{é雪\U0001F600";
  // The suffix s keeps the leading NUL, where a plain literal would end. 90 is 5A, so Z (5A)
  // becomes 0, { (7B) becomes 21, é (E9) becomes B3 and 雪 (96EA) becomes 96B0.
  const std::string scrambled = "\0!\u00B3\u96B0\U00029E5A"s;
  EXPECT_EQ(MasterArchive::Scramble(plain, 90), scrambled);
  EXPECT_EQ(MasterArchive::Scramble(scrambled, 90), plain);
  // 61 and E1 differ just in the bit 80, so the two letters change places and their lengths in
  // UTF-8 change with them.
  EXPECT_EQ(MasterArchive::Scramble("a\u00E1", 0x80), "\u00E1a");

  // In order: a stray continuation byte, a cut-off character, a lead byte without its
  // continuation, an overlong slash, a surrogate, a code point past 10FFFF, and a byte that UTF-8
  // never uses.
  for (const char* broken :
       {"\x80", "a\xE9\x9B", "\xC3(", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
    EXPECT_FALSE(MasterArchive::Scramble(broken, 90)) << testing::PrintToString(broken);
  }
}

TEST(MasterArchive, ReadsOnlyTheFirstEntryAndOnlyUpToTheLimit) {
  const TempDirectory folder;
  const auto file = folder.Path() / "two.zip";
  zip_t* archive = zip_open(file.c_str(), ZIP_CREATE, nullptr);
  // "z" goes in before "a", so the result tells the archive's order from the alphabet's.
  zip_file_add(archive, "z", zip_source_buffer(archive, "first", 5, 0), 0);
  zip_file_add(archive, "a", zip_source_buffer(archive, "second", 6, 0), 0);
  ASSERT_EQ(zip_close(archive), 0);
  EXPECT_EQ(MasterArchive::UnzipFirstEntry(ReadFile(file).value()), "first");

  const std::string bomb = MasterArchive::Zip("a", std::string(MasterArchive::MaxEntryBytes + 1, ' '));
  EXPECT_FALSE(MasterArchive::UnzipFirstEntry(bomb).has_value());
}

TEST(MasterMapping, FindsColumnsByNameAndKeepsThePayloadsOrder) {
  WordDAO words;
  EXPECT_TRUE(words.Values().empty());
  // The second row is skipped whatever it is, here a bare 7. "note" is no column of the table, so
  // the last row may end before it.
  Map(words, R"([["keyword", "id", "text", "note"], 7, ["bye", 2, "Bye", "x"], ["hello", 1, "Hello"]])");
  ASSERT_EQ(words.Values().size(), 2u);
  EXPECT_EQ(words.Value()->Text, "Bye");
  EXPECT_EQ(words.FindById(1)->Keyword, "hello");

  // A payload without the table leaves the cache as it was, while one with no data rows empties
  // it. A record handed out earlier outlives that.
  const Record<WordDTO> kept = words.Value();
  words.CacheFromJson(MasterPayload::Parse(R"({"gameMaster": {}})").value());
  EXPECT_EQ(words.Value(), kept);
  Map(words, R"([["id"], []])");
  EXPECT_FALSE(words.Value());
  EXPECT_EQ(kept->Text, "Bye");
}

TEST(MasterMapping, GivesAMissingColumnItsDefaultText) {
  ReleasedMasterDAO releases;
  // The row [5] has a value just for an unknown column, so every field takes its default.
  Map(releases, R"([["other"], [], [5]])");
  EXPECT_EQ(releases.Value()->Id, 1);
  EXPECT_EQ(releases.Value()->AppVersion, "'0.0.0'");
  EXPECT_EQ(releases.Value()->AndroidMasterVersion, 0);
}

TEST(MasterMapping, AStoredRowWithoutAColumnReadsAsThatTablesDefault) {
  const DataRow bare;
  const auto release = ReleasedMasterDAO().Row2DTO(bare);
  EXPECT_EQ(release->Id, 1);
  EXPECT_EQ(release->AppVersion, "'0.0.0'");
  const auto player = PlayerInfoDAO().Row2DTO(bare);
  EXPECT_EQ(player->Id, 1);
  EXPECT_EQ(player->OldAppVersion, "0");
  EXPECT_EQ(player->PlayerName, "0");
  EXPECT_EQ(player->SeVolume, 0);
}

// Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
TEST(MasterMapping, ConvertsEachValueToItsColumnsType) {
  const struct {
    const char* Value;
    int Integer;
    float Real;
    const char* Text;
  } cases[] = {{"2.5", 2, 2.5f, "2.5"},   {"3.5", 4, 3.5f, "3.5"},
               {"-7", -7, -7, "-7"},      {"3.0", 3, 3, "3"},
               {"null", 0, 0, ""},        {"true", 1, 1, "True"},
               {R"("12")", 12, 12, "12"}, {"2147483647", 2147483647, 2147483647.f, "2147483647"}};
  for (const auto& c : cases) {
    ParameterDAO table;
    Map(table, fmt::format(R"([["id", "number", "keyword"], [], [{0}, {0}, {0}]])", c.Value));
    EXPECT_EQ(table.Value()->Id, c.Integer) << c.Value;
    EXPECT_EQ(table.Value()->Number, c.Real) << c.Value;
    EXPECT_EQ(table.Value()->Keyword, c.Text) << c.Value;
  }
}

TEST(MasterMapping, NamesWhatCannotBeConverted) {
  // Rows are counted from 1 after the two leading ones, so "two" is in row 2. A text must hold a
  // whole number for an integer column, though the bare number 2.5 would be rounded. A column that
  // the header names must have a value in each row, unlike one that it leaves out.
  const std::pair<const char*, const char*> cases[] = {
      {R"([["id"], [], [1], ["two"]])", "parameter, row 2, column id"},
      {R"([["id"], [], ["2.5"]])", "column id"},
      {R"([["id"], [], [2147483648]])", "column id"},
      {R"([["number"], [], [1e39]])", "column number"},
      {R"([["number"], [], ["nan"]])", "column number"},
      {R"([["keyword"], [], [{}]])", "column keyword"},
      {R"([["id", "number"], [], [1]])", "column number: the row is too short"},
      {R"([["id"], [], 1])", "row 1: expected a list"},
      {"[]", "list of rows"},
      {"{}", "list of rows"}};
  for (const auto& [rows, problem] : cases) {
    ParameterDAO table;
    EXPECT_THAT([&] { Map(table, rows); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(problem)))
        << rows;
  }
}

}  // namespace
}  // namespace tumble
