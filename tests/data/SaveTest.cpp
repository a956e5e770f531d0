/*
 * Starts the game repeatedly on one encrypted SQLite save, tmp.png, and checks what a start loads,
 * upgrades, refuses or leaves untouched. A test usually opens a fresh save, changes it through the
 * player model, SQL or raw bytes, then opens again and compares the loaded values, the log lines
 * and the file's bytes. The key comes from the packaged key file or from its copy, Data.bytes, in
 * the data folder, and some tests swap the package to see which of the two is used. A sqlcipher
 * shell in a second process supplies a real lock.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "data/master/DBModel.h"
#include "data/sqlite/SQLiteHelper.h"
#include "data/sqlite/SaveFileUtility.h"
#include "data/tables/PlayerTables.h"
#include "framework/Service.h"
#include "platform/Files.h"
#include "services/PlayerService.h"
#include "services/SkinService.h"
#include "support/ChildProcess.h"
#include "support/GameTest.h"

namespace tumble {
namespace {

using namespace std::string_literals;
using Define = SQLiteHelper::Define;
using testing::HasSubstr;
using testing::Not;

// Answers a read of any path with the same content, and with nullopt when there is none to give,
// so a test decides what the packaged key file holds.
struct FixedPackage : PackagedFiles {
  std::optional<std::string> Read(std::string_view) const override { return Content; }
  std::optional<std::string> Content;
};

// The sqlcipher shell, as a player who looks inside the save starts it, with a read transaction open: it
// holds the file's shared lock for that many seconds, or until Release.
class ReaderOfTheSave {
 public:
  // Returns once the lock is held. The "hold" mark has to exist before the shell starts, because
  // the shell's loop ends as soon as it finds the mark gone.
  ReaderOfTheSave(const std::filesystem::path& save, std::optional<int> seconds) {
    _marks.Write("hold", "");
    const auto held = _marks.Path() / "held";
    const std::string wait = seconds ? fmt::format(".shell sleep {}", *seconds)
                                     : fmt::format(".shell while [ -e {} ]; do sleep 0.02; done",
                                                   (_marks.Path() / "hold").string());
    // The commands run in this order. BEGIN alone takes no lock in SQLite; the SELECT that follows
    // does, so the "held" mark appears only after the lock is there. The wait comes last and keeps
    // the transaction open.
    _shell.emplace(std::vector<std::string>{"sqlcipher", "-cmd",
                                            "PRAGMA key = \"" + SaveFileUtility::GetDBKey() + "\";", "-cmd",
                                            "BEGIN;", "-cmd", "SELECT count(*) FROM player_info;", "-cmd",
                                            ".shell touch " + held.string(), save.string(), wait});
    // Also stops waiting when the shell has ended, so that a wrong key or a missing table shows up
    // in the next check with the shell's own message.
    EXPECT_TRUE(Eventually([&] { return exists(held) || !_shell->IsRunning(); }));
    EXPECT_TRUE(_shell->IsRunning()) << _shell->Errors();
  }

  // Removing the mark ends the shell's loop at its next look, at most about 0.02 seconds later.
  // Waiting for the exit matters: the lock is gone for certain only when the process is.
  void Release() {
    std::filesystem::remove(_marks.Path() / "hold");
    EXPECT_EQ(_shell->Wait(), 0) << _shell->Errors();
  }

 private:
  TempDirectory _marks;
  // Declared after _marks and so destroyed before it: the folder with the marks outlives the
  // shell's handle.
  std::optional<ChildProcess> _shell;
};

// Loads the player's data without the rest of the boot. Tests that go through the game's services
// call Boot instead.
class SaveTest : public GameTest {
 protected:
  // A new start of the game, as far as loading the player.
  bool Open() {
    StartEmpty();
    return Load();
  }

  // Loads without a new start, so a model that is already initialized stays as it is. Checks on
  // the way that the failure callback ran exactly once if the load failed and not at all if it
  // succeeded.
  bool Load() {
    int failures = 0;
    Owner boot;
    // Leaves only this load's reports in the log, which lets tests match the whole list and so
    // catch a second, unexpected line.
    _device.LogLines.clear();
    boot.StartRoutine(DBModel::I().Init([&] { ++failures; }));
    RunFrames(2);
    EXPECT_EQ(failures, DBModel::I().IsInitialize ? 0 : 1);
    return DBModel::I().IsInitialize;
  }

  // The package is swapped between the start and the load: the services must be there to take it,
  // and the load must not yet have read the key.
  bool OpenWithKeyFile(std::optional<std::string> content) {
    StartEmpty();
    auto package = std::make_unique<FixedPackage>();
    package->Content = std::move(content);
    _game->Services().Package = std::move(package);
    return Load();
  }

  static PlayerModel& Player() { return DBModel::I().Player; }
  // The first column of the first row, or an empty DataValue when the query gives no rows. A query
  // that fails therefore shows up as a mismatch in the caller's comparison.
  static DataValue Stored(const std::string& query) {
    const DataTable table = SQLiteHelper::I().ExecuteQuery(query);
    return table.Rows.empty() ? DataValue() : table[0][table.Columns.front()];
  }
  static PlayerInfoDTO& Info() { return *Player().PlayerInfo.Value(); }
  // The ASSERT leaves only this function when the statement fails; the test is marked as failed
  // but goes on.
  static void Sql(const std::string& query) {
    ASSERT_EQ(SQLiteHelper::I().ExecuteWithTransaction(query), Define::SQLITE_OK) << query;
  }

  // An encrypted database in spite of its extension. SQLite puts its journal beside it, under the
  // same name with "-journal" added.
  const std::filesystem::path _save = _dataDirectory.Path() / "tmp.png";
};

TEST_F(SaveTest, StartsWithOneFreshRecordAndNoSkins) {
  ASSERT_TRUE(Open());
  EXPECT_EQ(Info().Id, 1);
  EXPECT_EQ(Info().OldAppVersion, "0.0.0");
  EXPECT_EQ(Info().MasterEnv, "0");
  EXPECT_EQ(Player().PlayerAnalytics.Values().size(), 1u);
  EXPECT_TRUE(Player().PlayerSkin.Values().empty());
  // SQLite keeps the text of the statement that made a table, so this comparison fixes the types,
  // constraints and defaults as well as the column names.
  EXPECT_EQ(
      SQLiteHelper::I().ExecuteQuery("SELECT sql FROM sqlite_master WHERE name='player_skin'")[0]["sql"],
      DataValue("CREATE TABLE player_skin ( id INTEGER PRIMARY KEY NOT NULL, skin_id INTEGER NOT NULL "
                "DEFAULT 0 )"));
}

TEST_F(SaveTest, KeepsEveryKindOfValueAcrossStarts) {
  // A quote and SQL that would break a statement pasted together from text, characters of three
  // and four bytes, and a zero byte in the middle. The s suffix keeps what follows the zero byte;
  // a plain literal would be cut there.
  const std::string name = "'); DROP TABLE x; 雪\0\U0001F600"s;
  ASSERT_TRUE(Open());
  Info().PlayerName = name;
  // The smallest 32-bit number, written as a difference because 2147483648 does not fit an int
  // before the minus is applied.
  Info().Coin = -2147483647 - 1;
  // Above 4,294,967,295, so it would not survive a column or a conversion of 32 bits.
  Info().GameStartedAt = 5'000'000'000;
  // Has no exact binary form, so a round trip through shortened decimal text could return a
  // neighbouring float.
  Info().SeVolume = 0.1f;
  Info().EnableVibe = true;
  ASSERT_TRUE(Player().PlayerInfo.SaveAll());
  for (const int skin : {7, 8, 9})
    Player().PlayerSkin.Add({.Id = Player().PlayerSkin.CreateIndex(), .SkinId = skin});
  // The skins 7, 8 and 9 have the ids 1, 2 and 3. This writes the one with id 3 and the next line
  // the first one, so 8 stays in memory only and the next start finds two rows, 7 and the one with
  // id 3.
  ASSERT_TRUE(Player().PlayerSkin.Save([](const PlayerSkinDTO& skin) { return skin.SkinId == 9; }));
  ASSERT_TRUE(Player().PlayerSkin.Save(*Player().PlayerSkin.Value()));

  ASSERT_TRUE(Open());
  EXPECT_EQ(Info().PlayerName, name);
  EXPECT_EQ(Info().Coin, -2147483647 - 1);
  EXPECT_EQ(Info().GameStartedAt, 5'000'000'000);
  EXPECT_EQ(Info().SeVolume, 0.1f);
  EXPECT_TRUE(Info().EnableVibe && !Info().EnableSound);
  ASSERT_EQ(Player().PlayerSkin.Values().size(), 2u);
  EXPECT_EQ(Player().PlayerSkin.Values()[0]->SkinId, 7);
  EXPECT_EQ(Player().PlayerSkin.Values()[1]->Id, 3);
}

// The balance of 5 is never saved. A second load that read the file would bring back 0, so finding
// 5 shows that it did not read; Reset does read and gives 0.
TEST_F(SaveTest, LoadsOnceUntilItIsReset) {
  ASSERT_TRUE(Open());
  Info().Coin = 5;
  ASSERT_TRUE(Load());
  EXPECT_EQ(Info().Coin, 5);

  // Starts at a value that no step produces, so a callback that never runs is told apart from one
  // that finds 0.
  int coinAfterReset = -1;
  // The Owner lives only until the end of this statement and no frame runs afterwards, so Reset
  // has to call back while the routine is being started.
  Owner().StartRoutine(DBModel::I().Reset([&] { coinAfterReset = Info().Coin; }, nullptr));
  EXPECT_EQ(coinAfterReset, 0);
}

// Covers both directions of an upgrade: a table of three columns grows to 29 and keeps its values,
// with defaults in the new ones, while a column unknown to this build outlives a save.
TEST_F(SaveTest, AnOlderTableGainsItsColumnsAndANewerOneKeepsItsOwn) {
  ASSERT_TRUE(Open());
  Sql("DROP TABLE player_info");
  Sql("CREATE TABLE player_info (id INTEGER PRIMARY KEY, old_app_version TEXT, game_version INTEGER)");
  Sql("INSERT INTO player_info VALUES (1, '0.9.0', 4)");
  // SQLite adds a NOT NULL column only together with a default. That default is also what lets
  // this build save rows without knowing the column; a later test shows the refusal when there is
  // none.
  Sql("ALTER TABLE player_analytics ADD COLUMN future INTEGER NOT NULL DEFAULT 3");

  ASSERT_TRUE(Open());
  EXPECT_EQ(SQLiteHelper::I().GetAllData("player_info").Columns.size(), 29u);
  EXPECT_EQ(Info().OldAppVersion, "0.9.0");
  EXPECT_EQ(Info().GameVersion, 4);
  EXPECT_EQ(Info().PlayerName, "0");
  EXPECT_TRUE(Player().PlayerAnalytics.SaveAll());
  EXPECT_EQ(SQLiteHelper::I().GetAllData("player_analytics")[0]["future"], DataValue(3));
}

TEST_F(SaveTest, ReportsFailedStatementsAndKeepsNothingOfAFailedWrite) {
  ASSERT_TRUE(Open());
  auto& sql = SQLiteHelper::I();
  const Column id("id", &PlayerSkinDTO::Id);
  const Column skin("skin_id", &PlayerSkinDTO::SkinId);
  EXPECT_EQ(sql.CreateTable("twice", {id, skin, skin}), Define::SQLITE_ERROR);
  // The same faulty column list fails although a table of that name exists already, so the error
  // is not hidden by the existing table.
  EXPECT_EQ(sql.CreateTable("player_skin", {id, skin, skin}), Define::SQLITE_ERROR);
  EXPECT_FALSE(sql.DropTable("twice"));
  EXPECT_FALSE(sql.IsLackingForColumns("twice", {id, skin}));
  EXPECT_FALSE(sql.IsLackingForColumns("player_skin", {id, skin}));
  // The list here leaves out skin_id, which the table has, and that makes the answer true. A table
  // that does not exist, as with "twice" above, gives false.
  EXPECT_TRUE(sql.IsLackingForColumns("player_skin", {id}));
  EXPECT_TRUE(sql.GetAllData("twice").Columns.empty());

  Sql("CREATE TABLE picky (id INTEGER PRIMARY KEY, skin_id INTEGER CHECK (skin_id > 0))");
  const PlayerSkinDTO good{.Id = 1, .SkinId = 1};
  const PlayerSkinDTO bad{.Id = 2, .SkinId = 0};
  // The first row satisfies the CHECK and the second, with skin_id 0, breaks it. A count of 0
  // afterwards proves that the rows are written as one transaction and the good one is taken back
  // too.
  EXPECT_EQ(sql.InsertData("picky", {id, skin}, {&good, &bad}), Define::SQLITE_ERROR);
  EXPECT_EQ(sql.CountAllData("picky"), 0);
}

TEST_F(SaveTest, AnUnreadableSaveFailsTheStartAndStaysAsItIs) {
  ASSERT_TRUE(Open());
  const std::string whole = ReadFile(_save).value();
  Sql("DROP TABLE player_analytics");  // which a start that went on would make anew
  // A column in SQLite accepts text that is no number even when it is declared INTEGER, so the
  // file stays a sound database and only the type of the value is wrong.
  Sql("UPDATE player_info SET coin = 'many'");
  const std::string wrongType = ReadFile(_save).value();
  std::string flipped = whole;
  // Changes a single bit, 100 bytes before the end and thus in the last page, while the size and
  // the start of the file stay right.
  flipped[whole.size() - 100] ^= 1;

  for (const std::string& damaged :
       {wrongType, flipped, whole.substr(0, whole.size() / 2), whole.substr(0, 100),
        std::string(whole.size(), 'x'), std::string(whole.size(), '\0')}) {
    _dataDirectory.Write("tmp.png", damaged);
    EXPECT_FALSE(Open()) << damaged.size() << " bytes";
    // Exactly one report, and it names the file, so a player can be told which save is meant.
    EXPECT_THAT(_device.LogLines, testing::ElementsAre(HasSubstr(_save.string())));
    EXPECT_TRUE(ReadFile(_save) == damaged);
  }

  _dataDirectory.Write("tmp.png", whole);
  _dataDirectory.Write("Data.bytes", R"({"DBKey": "another"})");
  // With the same foreign key in the copy and in the package, no key is left that opens the save.
  // The start fails without touching the file, and the usual package opens it again two lines
  // below.
  EXPECT_FALSE(OpenWithKeyFile(R"({"DBKey": "another"})"));
  EXPECT_TRUE(ReadFile(_save) == whole);
  EXPECT_TRUE(Open());
}

// Every round begins from the same bytes, adds one object, saves a balance and two skins, and
// starts again. The saved values, the player's own table and the number of tables must come
// through, while everything that is not a table is gone.
TEST_F(SaveTest, SqlThatASaveCarriesNeverRunsAndItsTablesAndRowsStay) {
  ASSERT_TRUE(Open());
  Sql("CREATE TABLE keepsake (note TEXT)");
  Sql("INSERT INTO keepsake VALUES ('mine')");
  const std::string whole = ReadFile(_save).value();
  const auto tables = Stored("SELECT count(*) FROM sqlite_master WHERE type = 'table'");

  struct Case {
    const char* name;
    const char* sql;
    // Whether it stays inert when it is put there while the game runs, until the next start removes it.
    bool isInertWhenLater;
  };
  // Each would, if it ran, hold the game for seconds on end, undo or fail every save, or keep only the last
  // skin.
  const Case cases[] = {
      {"a trigger with a long query",
       "CREATE TRIGGER spin AFTER INSERT ON player_info BEGIN INSERT INTO keepsake WITH RECURSIVE c(x) AS "
       "(SELECT 1 UNION ALL SELECT x + 1 FROM c LIMIT 3000000) SELECT max(x) FROM c; END",
       true},
      {"a trigger that undoes the save",
       "CREATE TRIGGER undo AFTER INSERT ON player_info BEGIN UPDATE player_info SET coin = 0, "
       "current_stage_num = 1; END",
       true},
      {"a trigger that fails the save",
       "CREATE TRIGGER refuse BEFORE INSERT ON player_info BEGIN SELECT RAISE(ABORT, 'no'); END", true},
      {"a view with a query without end",
       "CREATE VIEW spin AS WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT max(x) "
       "FROM c",
       true},
      {"an index that leaves one skin", "CREATE UNIQUE INDEX one_skin ON player_skin (skin_id * 0)", false},
  };
  // The index groups all skins under one key, as 2 * 0 and 3 * 0 are both 0, so it acts on writes
  // as soon as it exists. That is why it is tried only as something brought along.
  for (const Case& c : cases) {
    for (const bool isBroughtAlong : {true, false}) {
      if (!isBroughtAlong && !c.isInertWhenLater) continue;
      SCOPED_TRACE(fmt::format("{}, {}", c.name, isBroughtAlong ? "brought along" : "put there later"));
      _dataDirectory.Write("tmp.png", whole);
      ASSERT_TRUE(Open());
      Sql(c.sql);
      if (isBroughtAlong) {
        // The start that first meets the object removes it and says so once, before anything is
        // saved.
        ASSERT_TRUE(Open());
        EXPECT_THAT(_device.LogLines, testing::ElementsAre(HasSubstr("now removed")));
      }

      // Neither value is one that the undoing trigger writes (0 and 1), so a trigger that ran
      // would be seen.
      Info().Coin = 50;
      Info().CurrentStageNum = 5;
      ASSERT_TRUE(Player().PlayerInfo.SaveAll());
      for (const int skin : {2, 3})
        Player().PlayerSkin.Add({.Id = Player().PlayerSkin.CreateIndex(), .SkinId = skin});
      ASSERT_TRUE(Player().PlayerSkin.SaveAll());

      ASSERT_TRUE(Open());
      EXPECT_EQ(Info().Coin, 50);
      EXPECT_EQ(Info().CurrentStageNum, 5);
      EXPECT_EQ(Player().PlayerSkin.Values().size(), 2u);
      // Also holds because an INTEGER PRIMARY KEY needs no index of its own; a table with another
      // kind of key would add one here.
      EXPECT_EQ(Stored("SELECT count(*) FROM sqlite_master WHERE type != 'table'"), DataValue(0));
      EXPECT_EQ(Stored("SELECT count(*) FROM sqlite_master WHERE type = 'table'"), tables);
      // Had the long trigger run, its 3000000 would stand beside the note.
      EXPECT_EQ(Stored("SELECT group_concat(note) FROM keepsake"), DataValue("mine"));
    }
  }

  // Nor can any other SQL that comes along call the functions that write elsewhere or load code.
  const std::pair<const char*, const char*> calls[] = {
      {"SELECT sqlcipher_export('temp');", "not allowed"},
      {"SELECT load_extension('libm.so.6');", "not authorized"}};
  for (const auto& [call, refusal] : calls) {
    EXPECT_TRUE(SQLiteHelper::I().ExecuteQuery(call).Rows.empty()) << call;
    // An empty result alone could also come from a call that worked, so the reason for the refusal
    // is checked as well.
    EXPECT_THAT(SQLiteHelper::I().LastFailure(), HasSubstr(refusal));
  }
}

TEST_F(SaveTest, ASaveThatCannotBeWrittenRefusesTheStartAndStaysAsItIs) {
  ASSERT_TRUE(Open());
  const std::string whole = ReadFile(_save).value();
  // Turns the exception of a refused start into its message; an empty string means that the start
  // threw nothing.
  const auto refusal = [&]() -> std::string {
    try {
      Open();
    } catch (const std::runtime_error& error) {
      return error.what();
    }
    return "";
  };

  struct Case {
    const char* name;
    std::function<void()> damage;
    const char* cause;
  };
  // Rebuilds player_info with one more column that is NOT NULL and has no default, which ALTER
  // TABLE cannot add. The definition is read before the renaming, which would change it, then cut
  // before its last bracket and extended; 7 fills the new column of the rows copied over.
  const auto newerBuild = [&] {
    const auto definition =
        std::get<std::string>(Stored("SELECT sql FROM sqlite_master WHERE name = 'player_info'"));
    Sql("ALTER TABLE player_info RENAME TO older");
    Sql(definition.substr(0, definition.rfind(')')) + ", newer INTEGER NOT NULL)");
    Sql("INSERT INTO player_info SELECT *, 7 FROM older");
    Sql("DROP TABLE older");
  };
  const Case cases[] = {
      {"a column that a newer build fills", newerBuild, "NOT NULL constraint failed: player_info.newer"},
      {"a table that lacks a column before its last",
       [&] {
         // As many columns as the game's own table, so a count would not tell the two apart; only
         // the name skin_id is absent.
         Sql("DROP TABLE player_skin");
         Sql("CREATE TABLE player_skin (id INTEGER PRIMARY KEY NOT NULL, other INTEGER)");
       },
       "table player_skin has no column named skin_id"},
      {"a file that may only be read", [&] { permissions(_save, std::filesystem::perms::owner_read); },
       "attempt to write a readonly database"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    _dataDirectory.Write("tmp.png", whole);
    ASSERT_TRUE(Open());
    c.damage();
    // Root may write any file.
    if (c.name == cases[2].name && access(_save.c_str(), W_OK) == 0) continue;
    const auto damaged = ReadFile(_save);
    EXPECT_EQ(refusal(), "cannot write to the saved data " + _save.string() + ": " + c.cause);
    EXPECT_TRUE(ReadFile(_save) == damaged) << "changed";
    EXPECT_FALSE(DBModel::I().IsInitialize);
    permissions(_save, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  }
}

TEST_F(SaveTest, TheKeyFileIsHeldToOneSizeWhereverItIsRead) {
  ASSERT_TRUE(Open());
  const std::string key = SaveFileUtility::GetDBKey();
  const auto file = _dataDirectory.Path() / "padded.bytes";
  for (const uintmax_t size : {SaveFileUtility::KeyFileMaxBytes, SaveFileUtility::KeyFileMaxBytes + 1}) {
    const std::string entry = R"({"DBKey": ")" + key + "\"";
    // Spaces before the closing brace are valid JSON, so both files hold the same key and differ
    // only in size: the entry, size - entry - 1 spaces and one brace add up to exactly size.
    _dataDirectory.Write("padded.bytes", entry + std::string(size - entry.size() - 1, ' ') + "}");
    ASSERT_EQ(file_size(file), size);
    const bool isTaken = !FindMisfit(file, SaveFileUtility::KeyFileMaxBytes);
    EXPECT_EQ(isTaken, size == SaveFileUtility::KeyFileMaxBytes);
    EXPECT_EQ(SaveFileUtility::GetDBKey(file), isTaken ? key : "") << size << " bytes";
  }
}

// Without a good copy, a bad package fails the start, names the key file, and leaves no save
// behind, not even after an explicit SaveAll.
TEST_F(SaveTest, ABadPackagedKeyFileNeitherReplacesAGoodCopyNorLeadsToAPlainSave) {
  const std::optional<std::string> bad[] = {std::nullopt, "", R"({"DBK)", "{}", R"({"DBKey": ""})"};
  for (const auto& content : bad) {
    EXPECT_FALSE(OpenWithKeyFile(content));
    EXPECT_THAT(_device.LogLines, testing::ElementsAre(HasSubstr("Data.bytes")));
    EXPECT_FALSE(Player().PlayerInfo.SaveAll());
    EXPECT_FALSE(exists(_save));
  }

  // Now the other way round: a good package replaces a damaged copy, and that repaired copy then
  // carries the starts with each of the bad packages.
  _dataDirectory.Write("Data.bytes", "a damaged copy");
  ASSERT_TRUE(Open());
  for (const auto& content : bad) EXPECT_TRUE(OpenWithKeyFile(content));
}

// The two passphrases differ only in their last byte. Each has 5 characters but 13 bytes in UTF-8
// (4 * 3 + 1), so passing the number of characters as the length would drop the end and make them
// equal.
TEST_F(SaveTest, EveryByteOfThePassphraseCounts) {
  ASSERT_TRUE(OpenWithKeyFile(R"({"DBKey": "雪だるま1"})"));
  EXPECT_FALSE(SQLiteHelper::I().IsReadableWith("雪だるま2"));
  EXPECT_TRUE(SQLiteHelper::I().IsReadableWith("雪だるま1"));
}

TEST_F(SaveTest, ALockThatAnotherProgramHoldsIsWaitedOutOrTheSaveIsMadeLater) {
  enum Step { Coin, Skin, Background, Release };
  struct Case {
    const char* name;
    std::optional<int> holdSeconds;  // none: until released
    // After each, whether the file holds every coin and skin that the player has.
    std::vector<std::pair<Step, bool>> steps;
    size_t reports;
  };
  // A shared lock lets others read but keeps a writer from committing. The short one ends while
  // the save is still waiting; the others outlast the wait, and releasing them saves nothing by
  // itself until the next coin or the next move to the background. Each case ends saved, because
  // the following one continues in the same game.
  const Case cases[] = {
      {.name = "a lock of a second", .holdSeconds = 1, .steps = {{Coin, true}}, .reports = 0},
      {.name = "a lock let go after the wait",
       .steps = {{Skin, false}, {Coin, false}, {Release, false}, {Coin, true}},
       .reports = 2},
      {.name = "a lock never let go",
       .steps = {{Coin, false}, {Background, false}, {Release, false}, {Background, true}},
       .reports = 3},
  };
  const auto stored = [] {
    return std::pair(Stored("SELECT coin FROM player_info;"), Stored("SELECT count(*) FROM player_skin;"));
  };
  const auto played = [] {
    return std::pair(DataValue(int64_t{Service::Player()->Coin()}),
                     DataValue(int64_t{Service::Skin()->GetPlayerSkinListCount()}));
  };

  ASSERT_TRUE(Boot());
  const std::string key = SaveFileUtility::GetDBKey();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    _device.LogLines.clear();
    // What the file holds before the lock. As long as a step is unsaved, the file must still show
    // exactly this and no part of the change.
    const auto before = stored();
    ReaderOfTheSave reader(_save, c.holdSeconds);
    for (const auto& [step, isSaved] : c.steps) {
      if (step == Coin) Service::Player()->AddCoin(1);
      if (step == Skin) Service::Skin()->CreatePlayerSkin(Service::Skin()->GetPlayerSkinListCount() + 100);
      if (step == Background) {
        _game->SetInBackground(true);
        _game->SetInBackground(false);
      }
      if (step == Release) reader.Release();
      EXPECT_EQ(PlayerSaves::I().HasUnsaved(), !isSaved);
      EXPECT_EQ(stored(), isSaved ? played() : before);
    }
    EXPECT_EQ(_device.LogLines.size(), c.reports);
    // A report names the file but must not give away its key.
    EXPECT_THAT(_device.LogLines, testing::Each(AllOf(HasSubstr(_save.string()), Not(HasSubstr(key)))));
    if (c.reports > 0) {
      EXPECT_THAT(_device.LogLines[0], HasSubstr("database is locked"));
    }
  }
}

// An existing save decides: whichever of the copy and the package opens it is used and ends up in
// Data.bytes. Without a save, or with an empty file, the package wins over an old copy. If neither
// key fits, the start fails and both files stay as they were.
TEST_F(SaveTest, APackageWithAnotherKeyLeavesTheKeyThatOpensTheSave) {
  const std::string a = R"({"DBKey": "a"})";
  const std::string b = R"({"DBKey": "b"})";
  const std::string c = R"({"DBKey": "c"})";
  struct Case {
    const char* name;
    std::optional<std::string> savedWith;  // none: no save; empty: an empty file
    std::optional<std::string> copy;       // the data folder's key file before the start
    std::string packaged;
    bool opens;
    std::string copyAfter;
  };
  const Case cases[] = {
      {"a first start", std::nullopt, std::nullopt, b, true, b},
      {"a first start with an old copy", std::nullopt, a, b, true, b},
      {"a first start killed before its first write", "", a, b, true, b},
      {"the same key", a, a, a, true, a},
      {"a build with another key", a, a, b, true, a},
      {"a copy with another key", a, b, a, true, a},
      {"a damaged copy", a, "damaged", a, true, a},
      {"no key that opens the save", a, c, b, false, c},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Stop();
    std::filesystem::remove_all(_dataDirectory.Path());
    if (test.savedWith && !test.savedWith->empty()) {
      ASSERT_TRUE(OpenWithKeyFile(*test.savedWith));
      Info().Coin = 7;
      ASSERT_TRUE(Player().PlayerInfo.SaveAll());
      Stop();
    }
    if (test.savedWith && test.savedWith->empty()) _dataDirectory.Write("tmp.png", "");
    // Comes after the preparing start, which leaves a key file of its own that this one has to
    // replace.
    if (test.copy) _dataDirectory.Write("Data.bytes", *test.copy);
    const auto before = ReadFile(_save);

    const bool opens = OpenWithKeyFile(test.packaged);
    EXPECT_EQ(opens, test.opens);
    EXPECT_EQ(ReadFile(_dataDirectory.Path() / "Data.bytes"), test.copyAfter);
    if (!opens) {
      EXPECT_EQ(ReadFile(_save), before);
      continue;
    }
    EXPECT_EQ(Info().Coin, test.savedWith && !test.savedWith->empty() ? 7 : 0);
    // And the game plays on with that key.
    Info().Coin = 8;
    EXPECT_TRUE(Player().PlayerInfo.SaveAll());
    // A second start with the same package shows that the save just written still fits the key
    // that was kept.
    EXPECT_TRUE(OpenWithKeyFile(test.packaged));
    EXPECT_EQ(Info().Coin, 8);
  }
}

TEST_F(SaveTest, ADamagedSaveIsNeverTakenForANewOne) {
  ASSERT_TRUE(Open());
  Info().Coin = 5;
  ASSERT_TRUE(Player().PlayerInfo.SaveAll());
  const std::string whole = ReadFile(_save).value();
  // The size is captured by value because the parameter is gone when the inner function is called;
  // the bytes and the fixture outlive it.
  const auto cut = [&](size_t size) {
    return [&, size] { _dataDirectory.Write("tmp.png", whole.substr(0, size)); };
  };
  const auto sql = [&](std::string query) { return [query] { Sql(query); }; };

  struct Case {
    const char* name;
    std::function<void()> damage;
    // Nothing: the notice; otherwise the balance that the start finds.
    std::optional<int> coin;
  };
  // Only a file that is empty or a database without any table counts as new. Cuts on a page
  // boundary and one byte short of it are both refused, as is a missing table or player's row. A
  // missing counters' row is made up for and keeps the balance of 5, and the older save has no
  // coin column, so it starts at 0.
  const Case cases[] = {
      {"an empty file", cut(0), 0},
      {"one byte", cut(1), std::nullopt},
      {"100 bytes", cut(100), std::nullopt},
      {"a page less a byte", cut(1023), std::nullopt},
      {"a page", cut(1024), std::nullopt},
      {"four pages less a byte", cut(4095), std::nullopt},
      {"four pages", cut(4096), std::nullopt},
      {"no player's row", sql("DELETE FROM player_info"), std::nullopt},
      {"no player_info", sql("DROP TABLE player_info"), std::nullopt},
      {"no player_analytics", sql("DROP TABLE player_analytics"), std::nullopt},
      {"no player_skin", sql("DROP TABLE player_skin"), std::nullopt},
      {"no counters' row", sql("DELETE FROM player_analytics"), 5},
      {"a file that has had no table yet",
       [&] {
         std::filesystem::remove(_save);
         Sql("CREATE TABLE nothing (id INTEGER)");
         Sql("DROP TABLE nothing");
       },
       0},
      {"an older build's save",
       [&] {
         Sql("DROP TABLE player_info");
         Sql("CREATE TABLE player_info (id INTEGER PRIMARY KEY, old_app_version TEXT, game_version INTEGER)");
         Sql("INSERT INTO player_info VALUES (1, '0.9.0', 4)");
       },
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    _dataDirectory.Write("tmp.png", whole);
    ASSERT_TRUE(Open());
    c.damage();
    const auto damaged = ReadFile(_save);

    const bool opens = Open();
    EXPECT_EQ(opens, c.coin.has_value());
    if (opens) {
      // If a case opens that should not, -1 gives a plain mismatch here instead of an exception.
      EXPECT_EQ(Info().Coin, c.coin.value_or(-1));
      EXPECT_TRUE(_device.LogLines.empty());
    } else {
      EXPECT_TRUE(ReadFile(_save) == damaged) << "changed";
      EXPECT_THAT(_device.LogLines, testing::ElementsAre(HasSubstr(_save.string())));
    }
  }
}

TEST_F(SaveTest, ASaveThatFailsNamesItsCause) {
  ASSERT_TRUE(Boot());
  struct Case {
    const char* journal;  // what stands where the library puts its journal
    const char* cause;
  };
  // Writing to the full device fails for lack of space, and a directory cannot be opened as a
  // journal, so the same save fails for two different reasons.
  const Case cases[] = {{"/dev/full", "(database or disk is full)"}, {"/", "(disk I/O error)"}};
  for (const auto& [journal, cause] : cases) {
    // Some machines let only root write to the full device, and a link to it then fails as it is opened.
    if (std::filesystem::is_character_file(journal) && access(journal, W_OK) != 0) continue;
    _device.LogLines.clear();
    create_symlink(journal, _dataDirectory.Path() / "tmp.png-journal");
    Service::Player()->AddCoin(1);
    EXPECT_TRUE(PlayerSaves::I().HasUnsaved());
    EXPECT_THAT(_device.LogLines, testing::ElementsAre(HasSubstr(cause)));
    std::filesystem::remove(_dataDirectory.Path() / "tmp.png-journal");
    // With the link gone, the next coin's save also clears the change that had been left unsaved.
    Service::Player()->AddCoin(1);
    EXPECT_FALSE(PlayerSaves::I().HasUnsaved());
  }
}

// The second call passes false and still gets true, so the first call's default has become the
// entry's value.
TEST_F(SaveTest, AnEntryKeepsTheFirstDefaultThatItWasAskedWith) {
  StartEmpty();
  EXPECT_TRUE(SaveFileUtility::Get("switch", true));
  EXPECT_TRUE(SaveFileUtility::Get("switch", false));
}

}  // namespace
}  // namespace tumble
