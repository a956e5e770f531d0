/*
 * Runs the master load from a local content host into the database and checks which files are
 * requested, which masters are refused and what stays stored. The MasterLoadTest cases publish a
 * release, call Load for a new start of the game, and then compare the requests, the first racer's
 * name and the stored rows. The data folder outlives each start, so one Load finds what the
 * previous one stored until a test names another folder. The last tests check the addresses, the
 * retries and the mock client without a full load.
 */
#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "MasterCheck.h"
#include "MasterSource.h"
#include "data/master/DBModel.h"
#include "data/master/MasterAPIClient.h"
#include "data/master/MasterArchive.h"
#include "data/master/URL.h"
#include "data/sqlite/SQLiteHelper.h"
#include "data/sqlite/SaveFileUtility.h"
#include "framework/LQGameManager.h"
#include "framework/Service.h"
#include "platform/Files.h"
#include "platform/desktop/PackageDirectory.h"
#include "race/course/StageManager.h"
#include "race/racers/CharacterManager.h"
#include "support/ChildProcess.h"
#include "support/ContentHost.h"
#include "support/GameTest.h"
#include "support/LoopbackSocket.h"
#include "support/ScriptedServer.h"

namespace tumble {
namespace {

using testing::ElementsAre;
using Json = nlohmann::json;

// Both are written as WatchedHttp notes them, from "frim/" up to the time in the query. The 0.1 in
// the game file's name is the app version that Release announces.
constexpr const char* VersionFile = "frim/master/prd/version.json.encrypted.zip";
constexpr const char* GameFile = "frim/master/prd/0.1_and_game.json.encrypted.zip";

// Notes each request on its way to the real client, and can shorten its wait.
struct WatchedHttp : HttpClient {
  std::unique_ptr<HttpTransfer> Send(const HttpRequest& request) override {
    // Requests for other addresses pass through without being noted and without using up
    // BeforeSend.
    const size_t start = request.Url.find("frim/");
    if (start != std::string::npos) {
      // Without a "?t=" the count wraps round to a huge number, and substr then takes the rest of
      // the address.
      Files.push_back(request.Url.substr(start, request.Url.find("?t=") - start));
      // The exchange empties the test's function before calling it, so it runs once. It runs
      // before the request is sent, which lets a test change the database between the start and
      // the download.
      if (*BeforeSend) std::exchange(*BeforeSend, nullptr)(Files.back());
    }
    // The request is rebuilt from its three parts, so a new member of HttpRequest would have to be
    // passed on here too.
    return Real->Send({request.Url, request.Form, TimeoutSeconds.value_or(request.TimeoutSeconds)});
  }

  std::unique_ptr<HttpClient> Real;
  std::vector<std::string> Files;
  // Without a value each request keeps its own wait.
  std::optional<float> TimeoutSeconds;
  // The test's, run once with the file of the next request for one.
  std::function<void(const std::string&)>* BeforeSend = nullptr;
};

class MasterLoadTest : public GameTest {
 protected:
  // Release 1 is on the host before the first start, so a test can call Load at once.
  MasterLoadTest() {
    Release(1, "old");
    _options.Desktop.Game.ContentUrl = _host.Url();
  }

  // Wraps the platform's client in a new WatchedHttp at each start. The platform owns the wrapper
  // and _http merely points to it, so Files holds the requests of the latest Load alone.
  void SwapServices(Platform& platform) override {
    auto watched = std::make_unique<WatchedHttp>();
    watched->Real = std::move(platform.Http);
    watched->BeforeSend = &_beforeSend;
    _http = watched.get();
    platform.Http = std::move(watched);
  }

  // The mark is the first racer name, by which a test knows the release again.
  void Release(int version, const std::string& mark) { Release(_host, version, mark); }

  // Takes the host as an argument so that a test can also release on a second one. The version
  // goes into a single released_master row, such as [[1, "0.1", 0, 2]] for version 2. The mark is
  // put between quotes as it is, so it must need no escaping in JSON.
  static void Release(ContentHost& host, int version, const std::string& mark) {
    host.Master.SetRows("released_master", R"([[1, "0.1", 0, )" + std::to_string(version) + "]]");
    host.Master.SetCell("npc_name", 1, "npc_name", '"' + mark + '"');
    host.Publish();
  }

  // A new start of the game, as far as the master load.
  bool Load(std::optional<float> timeoutSeconds = {}) {
    StartEmpty();
    // Must come after StartEmpty, which has just replaced the client that _http points to.
    _http->TimeoutSeconds = timeoutSeconds;
    auto& root = Node::Create("Root").Add<LQGameManager>();
    int failures = 0;
    root.StartRoutine(root.InitSetting());
    Service::Firebase()->InitFirebaseSDK();
    Service::Analytics()->InitAnalyticsSDK();
    root.StartRoutine(root.LoadMasterDataAsync([&] { ++failures; }));
    // Either outcome ends the wait, so a refused master does not use up the limit.
    EXPECT_TRUE(RunUntil([&] { return root.IsInitialized || failures > 0; }, 600));
    // A few more frames give a second failure report the time to arrive, since the count below
    // allows exactly one.
    RunFrames(5);
    root.StopAllRoutines();
    EXPECT_EQ(failures, root.IsInitialized ? 0 : 1);
    // The model must be complete exactly when the start succeeded.
    EXPECT_EQ(DBModel::I().IsCompleteReady(), root.IsInitialized);
    return root.IsInitialized;
  }

  static std::string Mark() { return DBModel::I().Game.NpcName.Value()->NpcName; }

  // What the database holds of a model's tables.
  static std::vector<DataValue> Stored(const BaseModel& model) {
    std::vector<DataValue> values;
    for (const Table* table : model.Tables())
      std::ranges::copy(Stored(table->TableName()), back_inserter(values));
    return values;
  }

  // Puts all values in one list, row by row and in column order. Comparing two lists therefore
  // notices a changed value as well as a lost, added or moved row.
  static std::vector<DataValue> Stored(std::string_view tableName) {
    std::vector<DataValue> values;
    const DataTable stored = SQLiteHelper::I().GetAllData(tableName);
    for (const DataRow& row : stored.Rows) {
      for (const auto& column : stored.Columns) values.push_back(row[column]);
    }
    return values;
  }

  // The game master's tables as the host now has them.
  nlohmann::json GameTables() const {
    return nlohmann::json::parse(MasterSource(_host.Master.Path()).Text(MasterType::Game));
  }

  // Takes the tables by value, so the caller's copy keeps the one erased here. The count of 1
  // catches a name that the payload does not have.
  std::string Without(nlohmann::json tables, const std::string& tableName) const {
    EXPECT_EQ(tables[MasterPayload::RootMember].erase(tableName), 1u);
    return Wrap(tables.dump());
  }

  // Scrambles first and zips second, the reverse of what the load has to undo. Broken UTF-8 cannot
  // pass through here, because Scramble gives no value for it.
  std::string Wrap(std::string_view json) const {
    return MasterArchive::Zip("game",
                              MasterArchive::Scramble(json, _options.Desktop.Game.ScrambleByte).value());
  }

  ContentHost _host;
  WatchedHttp* _http = nullptr;
  // Belongs to the fixture, so it can be set before the start that creates the client reading it.
  std::function<void(const std::string&)> _beforeSend;
};

// Whether a race could be built on level 1 now.
bool CanRaceLevelOne() {
  // Follows level 1 to its stage and stops with false at the first missing row, before the racers
  // and the course are tried.
  const auto order = DBModel::I().Game.StageOrder.FindById(1);
  const auto stage = order ? DBModel::I().Game.Stage.FindById(order->StageId) : nullptr;
  return stage && CharacterManager::CanCreateCharacters(stage->NpcIdList) &&
         StageManager::CanCreateStage(stage->Id);
}

TEST_F(MasterLoadTest, DownloadsTheGameMasterOnlyWhenTheStoredOneIsNotCurrent) {
  ASSERT_TRUE(Load());
  // Nothing is stored at the first start, so the version file is followed by the game file.
  EXPECT_THAT(_http->Files, ElementsAre(VersionFile, GameFile));

  // The contents change but the version does not, so the start asks for the version file alone and
  // keeps the old name.
  Release(1, "unannounced");
  ASSERT_TRUE(Load());
  EXPECT_THAT(_http->Files, ElementsAre(VersionFile));
  EXPECT_EQ(Mark(), "old");

  // "Z" scrambles to a NUL.
  Release(2, "Z雪\U0001F600");
  // The first start downloads release 2, the second reads it from the database. The same mark
  // after both shows that the NUL and the characters beyond ASCII survive storing.
  for (const size_t downloads : {2, 1}) {
    ASSERT_TRUE(Load());
    EXPECT_EQ(_http->Files.size(), downloads);
    EXPECT_EQ(Mark(), "Z雪\U0001F600");
  }

  _host.Put("remote-config.json", R"({"masterEnv": "testC"})");
  ASSERT_TRUE(Load());
  // This environment's game file has no app version in its name, unlike the production one in
  // GameFile.
  EXPECT_THAT(_http->Files, ElementsAre("frim/master/testC/version.json.encrypted.zip",
                                        "frim/master/testC/game.json.encrypted.zip"));

  ASSERT_TRUE(SQLiteHelper::I().DropTable("bg"));
  ASSERT_TRUE(Load());
  // A stored master that lacks a table is not current, so the game file is fetched again after the
  // version file.
  EXPECT_EQ(_http->Files.size(), 2u);

  // As a master that lacked the table left it, or as earlier builds took masters that no race could be built
  // from, and recorded their versions all the same.
  for (const char* damage :
       {"DELETE FROM stage_content", "DELETE FROM stage_content WHERE stage_id = 1",
        "UPDATE stage SET npc_id_list = 'abc'", "UPDATE stage SET npc_id_list = '0,0,0' WHERE id = 1",
        "UPDATE field SET name = 'Nowhere'"}) {
    SCOPED_TRACE(damage);
    // ExecuteWithTransaction returns 0 on success. All tables still exist after the damage, so
    // their presence alone would not reveal it.
    ASSERT_EQ(SQLiteHelper::I().ExecuteWithTransaction(damage), 0);
    ASSERT_TRUE(Load());
    EXPECT_EQ(_http->Files.size(), 2u);
    // The download must have repaired the stored master, not just have been made.
    EXPECT_TRUE(CanRaceLevelOne());
  }
}

TEST_F(MasterLoadTest, AMasterThatNoRaceCanBeBuiltFromIsRefusedWholeInTheWordsOfTheMasterTool) {
  using Change = std::function<void(MasterCopy&)>;
  // Builds a change that sets the name in a table's first row. SetCell takes the cell as JSON
  // text, hence the quotes around the value.
  const auto name = [](const char* table, const char* value) -> Change {
    return [=](MasterCopy& master) { master.SetCell(table, 1, "name", fmt::format(R"("{}")", value)); };
  };
  const struct {
    Change Break;
    std::string Fault;
  } cases[] = {
      {[](MasterCopy& master) { master.SetCourseLength(1, 0); },
       "stage, row 1, column id: stage_content has no row for this stage"},
      {[](MasterCopy& master) { master.SetCourseLength(1, CoursePlan::MaxRows + 1); },
       fmt::format(
           "stage, row 1, column id: stage_content has {} rows for this stage, more than the {} that a "
           "course can hold",
           CoursePlan::MaxRows + 1, CoursePlan::MaxRows)},
      {[](MasterCopy& master) { master.SetCell("stage", 1, "npc_id_list", R"("abc")"); },
       "stage, row 1, column npc_id_list: needs exactly one 0, the player"},
      {[](MasterCopy& master) { master.SetCell("stage", 1, "npc_id_list", R"("0,0,0")"); },
       "stage, row 1, column npc_id_list: needs exactly one 0, the player"},
      // Level 1 races on field 4 and obstacle 1; a later level rides after-gimmick 1; every level ends at
      // goal gimmick 1.
      {name("field", "Nowhere"), "field, row 1, column name: there is no resource Fields/Nowhere"},
      {name("gimmick", "Common"),
       "gimmick, row 1, column name: Gimmicks/Common is a template, but not of a gimmick"},
      {name("gimmick", "Road"),
       "gimmick, row 1, column name: Gimmicks/Road is a template, but not of a gimmick"},
      {name("field", "../Gimmicks/Bridge"),
       "field, row 1, column name: ../Gimmicks/Bridge leads into another folder than Fields/"},
      {name("after_gimmick", "../Fields/Long"),
       "after_gimmick, row 1, column name: ../Fields/Long leads into another folder than AfterGimmicks/"},
      {name("goal_gimmick", "Normal/Normal"),
       "goal_gimmick, row 1, column name: Normal/Normal leads into another folder than GoalGimmicks/"},
      {name("goal_gimmick", "SkiJump"),
       "goal_gimmick, row 1, column name: there is no resource GoalGimmicks/SkiJump"}};

  // Stores a good master first, so that there is something for a refused one to spoil.
  ASSERT_TRUE(Load());
  int release = 1;
  for (const auto& [change, fault] : cases) {
    SCOPED_TRACE(fault);
    const auto player = Stored(DBModel::I().Player);
    const auto stored = Stored(DBModel::I().Game);
    // The broken master gets a host of its own, which leaves the good one on _host untouched for
    // the second half of the round.
    ContentHost broken;
    Release(broken, ++release, "broken");
    change(broken.Master);
    // Release has already published the master before the change, so it must be published again.
    broken.Publish();
    _options.Desktop.Game.ContentUrl = broken.Url();
    EXPECT_FALSE(Load());
    EXPECT_TRUE(Stored(DBModel::I().Player) == player);
    EXPECT_TRUE(Stored(DBModel::I().Game) == stored);
    // The database still holds the old master, but the model's tables hold the refused one, and
    // there the fault is found. The text must match a whole message, though other faults may stand
    // beside it.
    EXPECT_THAT(DBModel::I().Game.FindFaults(), testing::Contains(fault));
    // The master tool loads the templates with an engine of its own.
    Stop();
    EXPECT_THAT(CheckMaster(MasterSource(broken.Master.Path()), PackageDirectory() / "resources"),
                testing::Contains(fault));

    // The good master carries the same version as the refused one. Had the refusal recorded that
    // version, this start would not download, and the mark would be missing.
    Release(release, "good");
    _options.Desktop.Game.ContentUrl = _host.Url();
    ASSERT_TRUE(Load());
    EXPECT_EQ(Service::Player()->GameVersion(), release);
    EXPECT_EQ(Mark(), "good");
    EXPECT_TRUE(CanRaceLevelOne());
  }
}

// The stage of the last course row, where a repeated id in "stage_content" lands.
int LastCourse() { return DBModel::I().Game.StageContent.Values().back()->StageId; }

// A stage without a plan counts as 0 rows.
size_t CourseLength(int stageId) {
  const auto plan = CoursePlan::Of(stageId);
  return plan ? plan->Rows.size() : 0;
}

// Counts in the database itself, past the model, so it can be held against CourseLength. The id is
// widened because the comparison is with a 64-bit value.
size_t StoredCourseLength(int stageId) {
  const auto rows = SQLiteHelper::I().GetAllData("stage_content").Rows;
  return std::ranges::count_if(
      rows, [&](const DataRow& row) { return row["stage_id"] == DataValue(int64_t{stageId}); });
}

TEST_F(MasterLoadTest, ARepeatedIdIsReadAndStoredAsItsFirstRowNowAndAfterARestart) {
  // The two models supply just the table names and columns here; the rows come from the host and
  // from DBModel.
  const VersionMasterModel versionModel;
  const GameMasterModel gameModel;
  std::vector<Table*> tables = versionModel.Tables();
  std::ranges::copy(gameModel.Tables(), back_inserter(tables));

  ASSERT_TRUE(Load());
  int release = 1;
  for (const Table* table : tables) {
    const std::string name(table->TableName());
    SCOPED_TRACE(name);
    // The table as it stands, or, where it is empty, one row of ones, which suit every column.
    Release(++release, "first");
    Json rows = Json::parse(_host.Master.Rows(name));
    if (rows.empty()) {
      // An array with a 1 for each column, so [1, 1, 1, 1] for a table of four.
      rows.push_back(Json(table->Columns().size(), 1));
      _host.Master.SetRows(name, rows.dump());
      _host.Publish();
    }
    ASSERT_TRUE(Load());
    // What the table stores without the repeated id, the measure for the starts that follow.
    const auto first = Stored(name);

    // Its last row again, under the first row's id, and where there is one row, changed so that the game
    // would show whether it read it: as the master version, an update to demand or the player's name.
    Release(++release, "first");
    // Read again, because Release has just rewritten released_master and npc_name.
    rows = Json::parse(_host.Master.Rows(name));
    Json repeat = rows.back();
    // Of three rows with the ids 1, 2 and 3, the third is added again as a fourth row with the id
    // 1.
    repeat[0] = rows[0][0];
    if (name == "released_master") repeat[3] = 99;
    if (name == "version_info") repeat[2] = "99.0.0";
    if (name == "npc_name") repeat[1] = "second";
    rows.push_back(repeat);
    _host.Master.SetRows(name, rows.dump());
    _host.Publish();
    // The released master's first row is now that of the new release.
    const auto expected = name != "released_master"
                              ? first
                              : std::vector<DataValue>{int64_t{1}, "0.1", int64_t{0}, int64_t{release}};
    ASSERT_TRUE(Load());
    EXPECT_TRUE(Stored(name) == expected);
    EXPECT_EQ(Service::Player()->GameVersion(), release);
    // For npc_name, reading the added row would show "second" here.
    EXPECT_EQ(Mark(), "first");
    EXPECT_TRUE(CanRaceLevelOne());
    // Once stage_content is the table in turn, its added row names the last row's stage. Counting
    // that row in memory but not in the database, or the other way round, would make the two
    // lengths differ.
    EXPECT_EQ(CourseLength(LastCourse()), StoredCourseLength(LastCourse()));
    // What the running game reads is what it stored.
    ASSERT_TRUE(DBModel::I().Version.SaveAllCache() && DBModel::I().Game.SaveAllCache());
    // Saving the caches again must change nothing; otherwise the running game would hold other
    // rows than the database.
    EXPECT_TRUE(Stored(name) == expected);

    // A restart reads the stored master.
    ASSERT_TRUE(Load());
    // With no request for the game file, the rows below can only come from the database.
    EXPECT_THAT(_http->Files, ElementsAre(VersionFile));
    EXPECT_TRUE(Stored(name) == expected);
    EXPECT_EQ(Mark(), "first");
    EXPECT_TRUE(CanRaceLevelOne());

    // The designer hears of the row that is never read.
    Stop();
    // The added row is the last, so the number of rows is also its number, counted from 1.
    EXPECT_THAT(
        CheckMaster(MasterSource(_host.Master.Path()), PackageDirectory() / "resources"),
        testing::Contains(fmt::format("{}, row {}, column id: an earlier row has this id too, and the game "
                                      "reads that one alone",
                                      name, rows.size())));
  }
}

TEST_F(MasterLoadTest, TheSqlcipherCommandFindsAllTablesWithTheKeyAndNoneWithout) {
  ASSERT_TRUE(Load());
  const auto save = SQLiteHelper::Define::DatabasePath();
  const std::string count = "SELECT count(*) || ' tables' FROM sqlite_master WHERE type = 'table';";

  // The key must be given before the first query, so both go into one command.
  ChildProcess withKey({"sqlcipher", save, "PRAGMA key = \"" + SaveFileUtility::GetDBKey() + "\"; " + count});
  EXPECT_EQ(withKey.Wait(), 0);
  EXPECT_THAT(withKey.Output(), testing::EndsWith("25 tables\n"));
  EXPECT_NE(ChildProcess({"sqlcipher", save, count}).Wait(), 0);
  // The name of a table would stand readable in an unencrypted file, as SQLite keeps the schema as
  // text.
  EXPECT_EQ(ReadFile(save)->find("player_info"), std::string::npos);
}

TEST_F(MasterLoadTest, BadInputFailsOnceAndChangesNothingThatIsStored) {
  ASSERT_TRUE(Load());
  // Makes the player's data differ from that of a new player, so that a reset would be noticed.
  Service::Player()->AddCoin(123);
  const auto player = Stored(DBModel::I().Player);
  const auto game = Stored(DBModel::I().Game);
  const auto expectFailure = [&](const char* what, std::optional<float> timeoutSeconds = {}) {
    EXPECT_FALSE(Load(timeoutSeconds)) << what;
    EXPECT_TRUE(Stored(DBModel::I().Player) == player) << what;
    EXPECT_TRUE(Stored(DBModel::I().Game) == game) << what;
  };

  // A newer version is announced from here on, so each start below tries to download the game
  // file.
  Release(2, "new");
  const std::string good = Wrap(MasterSource(_host.Master.Path()).Text(MasterType::Game));
  // The damage goes from the outside in: the ZIP, the text, the JSON, then the tables. The broken
  // UTF-8 is zipped directly, since Wrap could not scramble it. In "wrong type" the table "word"
  // is good and "skin" is not, so storing the tables one by one as they are read would be noticed.
  const std::pair<const char*, std::string> bodies[] = {
      {"empty body", ""},
      {"not a ZIP", "<html>Please log in</html>"},
      {"cut-off ZIP", good.substr(0, good.size() / 2)},
      {"damaged ZIP", std::string(good).replace(good.size() / 2, 4, "oops")},
      {"broken UTF-8", MasterArchive::Zip("game", "\xC3(")},
      {"bad JSON", Wrap(R"({"gameMaster": {)")},
      {"no tables", Wrap(R"({"gameMaster": []})")},
      {"wrong type", Wrap(R"({"gameMaster": {"word": [["id"], [], [1]], "skin": [["id"], [], ["one"]]}})")},
      {"short row", Wrap(R"({"gameMaster": {"stage": [["id", "bg_id"], [], [1]]}})")}};
  for (const auto& [what, body] : bodies) {
    _host.Put(GameFile, body);
    expectFailure(what);
  }
  _host.Remove(GameFile);
  expectFailure("404");

  // With a good game file back in place, the version file is the only fault left.
  _host.Put(GameFile, good);
  // Taken only now, because the loads above fetched a valid version file for release 2, and
  // expectFailure does not compare these tables.
  const auto version = Stored(DBModel::I().Version);
  const std::pair<const char*, const char*> versions[] = {
      {"no released master", R"({"gameMaster": {"version_info": [["id"], [], [1]]}})"},
      {"no version info", R"({"gameMaster": {"released_master": [["id"], [], [1]]}})"},
      {"an empty table",
       R"({"gameMaster": {"version_info": [["id"], []], "released_master": [["id"], [], [1]]}})"}};
  for (const auto& [what, json] : versions) {
    _host.Put(VersionFile, Wrap(json));
    expectFailure(what);
    EXPECT_TRUE(Stored(DBModel::I().Version) == version) << what;
  }

  // The port refuses connections until Listen is called. After that a connection is made but never
  // answered, so the wait is cut to 0.05 seconds.
  LoopbackSocket deadHost;
  _options.Desktop.Game.ContentUrl = deadHost.Url();
  expectFailure("refused connection");
  ASSERT_TRUE(deadHost.Listen());
  expectFailure("time-out", 0.05f);
}

TEST_F(MasterLoadTest, AFailedRewriteKeepsTheOldMasterWholeAndIsMadeUpForAtTheNextStart) {
  ASSERT_TRUE(Load());
  const auto before = Stored(DBModel::I().Game);
  const auto sql = [](const char* query) { ASSERT_EQ(SQLiteHelper::I().ExecuteWithTransaction(query), 0); };
  // A view takes the name of one of the last tables, so the rewrite fails when it is nearly through. It comes
  // after the start, which takes away any view that it finds.
  _beforeSend = [&](const std::string&) {
    // The rows stay readable under the old name through the view, so Stored still finds them,
    // while the rewrite meets a view where it needs a table.
    sql("ALTER TABLE box_coin RENAME TO aside");
    sql("CREATE VIEW box_coin AS SELECT * FROM aside");
  };

  Release(2, "new");
  // The start succeeds all the same: the game runs on the new master in memory, while the database
  // keeps every old row, including those of the tables rewritten before the failure.
  ASSERT_TRUE(Load());
  EXPECT_EQ(Mark(), "new");
  EXPECT_TRUE(Stored(DBModel::I().Game) == before);

  // With the table back under its name, the next start must ask for the game file again, which
  // shows that release 2 was not taken as stored.
  sql("DROP VIEW box_coin");
  sql("ALTER TABLE aside RENAME TO box_coin");
  ASSERT_TRUE(Load());
  EXPECT_THAT(_http->Files, ElementsAre(VersionFile, GameFile));
}

TEST_F(MasterLoadTest, AMasterThatLacksATableKeepsItsStoredRowsAndIsTakenAgainUntilARaceHasAll) {
  // What a race or the home screen reads, and the kinds of obstacle that the shipped stages name.
  const std::set<std::string> raceTables = {"word",          "parameter", "stage_order", "stage",
                                            "stage_content", "field",     "gimmick",     "after_gimmick",
                                            "goal_gimmick",  "npc",       "npc_name",    "bg",
                                            "skin"};
  // Supplies the table names, so a table added to the game master is tested without a change here.
  const GameMasterModel game;
  std::vector<std::string> names;
  for (const Table* table : game.Tables()) names.emplace_back(table->TableName());

  // An installed game takes the rest of each new master, and reads the table back from what it had.
  ASSERT_TRUE(Load());
  int version = 1;
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const auto stored = Stored(name);
    // Read before the release, for the one round in which the new mark cannot arrive.
    const std::string mark = Mark();
    Release(++version, name);
    // Replaces the complete file that Release has just published.
    _host.Put(GameFile, Without(GameTables(), name));
    ASSERT_TRUE(Load());
    EXPECT_TRUE(Stored(name) == stored);
    // Without npc_name the mark of the round before stays; in the other rounds the new one is
    // read.
    EXPECT_EQ(Mark(), name == "npc_name" ? mark : name);
    // The version is recorded although a table was missing, because its older rows complete the
    // master.
    EXPECT_EQ(Service::Player()->GameVersion(), version);
  }

  // A first start has nothing to keep. Without a table that a race needs, it is not taken for current.
  const nlohmann::json whole = GameTables();
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const bool isNeeded = raceTables.contains(name);
    // A folder for each table makes this a first start, with no older rows to fall back on.
    _options.Desktop.DataDirectory = _dataDirectory.Path() / name;
    _host.Put(GameFile, Without(whole, name));
    ASSERT_TRUE(Load());
    // The missing table is created all the same, but without rows.
    EXPECT_EQ(SQLiteHelper::I().IsExistTable(name), SQLiteHelper::TableState::EXIST_TABLE);
    EXPECT_EQ(Service::Player()->GameVersion(), isNeeded ? 0 : version);

    _host.Put(GameFile, Wrap(whole.dump()));
    ASSERT_TRUE(Load());
    // The version 0 of an incomplete master brings a second download. Where the table is not
    // needed, the version file alone is asked for.
    EXPECT_EQ(_http->Files.size(), isNeeded ? 2u : 1u);
    EXPECT_EQ(Service::Player()->GameVersion(), version);
    // A table that no race needs stays empty, since nothing fetched it again, while a needed one
    // now has its rows.
    EXPECT_EQ(Stored(name).empty(), !isNeeded);
  }
}

TEST(MasterAddress, ANameFromOutsideStaysOneSegment) {
  // The slash, question mark and hash are escaped, so none of them can end the segment. The dots
  // can stay, because the segment is no longer just "..".
  EXPECT_EQ(URL::GameMasterPath("../a?b#", "1"), "master/..%2Fa%3Fb%23/game.json.encrypted.zip");
  // Dots need no escaping, so a bare ".." would still lead one folder up; the underscore in front
  // prevents that.
  EXPECT_EQ(URL::VersionMasterPath(".."), "master/_../version.json.encrypted.zip");
  EXPECT_EQ(URL::GameMasterPath("prd", "1/../2"), "master/prd/1%2F..%2F2_and_game.json.encrypted.zip");
}

using MasterUrlTest = GameTest;

TEST_F(MasterUrlTest, OnlyStagingAndProductionAskForTheReleasedVersion) {
  // No version master and no services: an environment with one game master needs neither.
  StartEmpty();
  // "Prd" is treated like any other name, so the comparison with "prd" heeds the case.
  const std::pair<const char*, const char*> cases[] = {{"testC", "master/testC/game.json.encrypted.zip"},
                                                       {"Prd", "master/Prd/game.json.encrypted.zip"},
                                                       {"dev", "master/dev/game.json.encrypted.zip"}};
  for (const auto& [env, path] : cases) {
    EXPECT_EQ(DBModel::GetMasterDownloadUrl(env, MasterType::Game), URL::CLOUD_FRONT_ROOT() + path) << env;
  }
  EXPECT_EQ(DBModel::GetMasterDownloadUrl("prd", MasterType::Version),
            URL::CLOUD_FRONT_ROOT() + "master/prd/version.json.encrypted.zip");
}

using APIClientTest = GameTest;

TEST_F(APIClientTest, RetriesThreeTimesAndPostsItsForm) {
  // Atomic, because the server counts on a thread of its own while the test reads here.
  std::atomic<int> requests = 0;
  const ScriptedServer server([&](httplib::Server& routes) {
    routes.Post("/", [&](const httplib::Request& ask, httplib::Response& answer) {
      // The first two requests get 500 and the third 200, so the form must be sent anew with each
      // try.
      answer.status = ++requests < 3 ? 500 : 200;
      answer.body = ask.get_param_value("a b");
    });
    // Sets no body, and the client counts an empty answer as a failure.
    routes.Get("/", [&](const httplib::Request&, httplib::Response&) { ++requests; });
  });
  StartEmpty();
  std::vector<std::string> results;
  const auto succeed = [&](const std::string& body) { results.push_back(body); };
  const auto fail = [&] { results.emplace_back("failed"); };
  BaseAPIClient client;
  Owner owner;

  owner.StartRoutine(client.PostWithRetry(server.Url("/"), {{"x", "1"}, {"a b", "c&d"}}, succeed, fail));
  // The first routine must be done before the second starts, or the order of the results would be
  // open.
  ASSERT_TRUE(RunUntil([&] { return results.size() == 1; }));
  owner.StartRoutine(client.GetWithRetry(server.Url("/"), succeed, fail));
  ASSERT_TRUE(RunUntil([&] { return results.size() == 2; }));
  // The space in the name and the ampersand in the value come back whole, so both were encoded in
  // the form.
  EXPECT_THAT(results, ElementsAre("c&d", "failed"));
  // Three tries for the form and three for the address that answers with nothing.
  EXPECT_EQ(requests, 6);
}

TEST_F(APIClientTest, TheMockReadsAPlainResource) {
  // Written before the start, and for the game master alone, so the request for "Version" has
  // nothing to read.
  _resources.Write("BuildIn/Json/MasterData/game.txt", R"({"gameMaster": {}})");
  StartEmpty();
  std::string log;
  for (const char* type : {"Game", "Version"}) {
    MasterDataMockClient::Get(
        type, [&](const MasterPayload&) { log += "read "; }, [&] { log += "failed"; });
  }
  // No frame is run in between, so both callbacks must have been called within Get.
  EXPECT_EQ(log, "read failed");
}

}  // namespace
}  // namespace tumble
