/*
 * Feeds the game masters with extreme, empty or oversized contents and checks that it goes on or
 * refuses them in an orderly way. The first tests run the autoplay program as a child process, so
 * that a crash there cannot take the test down. The stage test boots the game in this process and
 * compares the database before and after the refusal.
 */
#include <gmock/gmock.h>

#include "Vocabulary.h"
#include "data/master/DBModel.h"
#include "data/sqlite/SQLiteHelper.h"
#include "engine/ui/Text.h"
#include "race/course/StageManager.h"
#include "screens/popups/CommonPopup.h"
#include "support/ChildProcess.h"
#include "support/ContentHost.h"
#include "support/GameTest.h"
#include "support/Pointer.h"

namespace tumble {
namespace {

// The race may be lost, stuck or refused with a notice, but the process must neither crash nor freeze.
void ExpectToSurviveARace(ContentHost& host) {
  host.Publish();
  ChildProcess game({BuiltProgram("tumble-autoplay"), "--content-url", host.Url(), "--level", "30", "--fps",
                     "10", "--seed", "1"});
  EXPECT_THAT(game.Wait(), testing::AnyOf(0, 1));
  // The whole pattern is optional, so silence passes, as does one line that speaks of being stuck
  // or of a notice. Any second line fails.
  EXPECT_THAT(game.Errors(), testing::MatchesRegex("(tumble-autoplay: [^\n]*(stuck|notice)[^\n]*\n)?"));
}

TEST(AbsurdMaster, NoParameterBreaksTheProcess) {
  // 3e38 still fits a float, whose largest value is about 3.4e38, but doubling it there overflows
  // to infinity.
  for (const double number : {0.0, -5.0, 3e38}) {
    SCOPED_TRACE(number);
    ContentHost host;
    for (const std::string keyword : Vocabulary::Parameters) {
      // The player keeps what it needs to reach the obstacles.
      if (keyword != "move_speed" && keyword != "rotate_speed") host.Master.SetParameter(keyword, number);
    }
    ExpectToSurviveARace(host);
  }
}

TEST(AbsurdMaster, TheTablesThatARaceCanDoWithoutMayBeEmpty) {
  ContentHost host;
  for (const char* table :
       {"word", "ab_test", "sdk_ids", "push", "stage_order", "goal_gimmick", "npc_name", "bg", "skin"}) {
    host.Master.SetRows(table, "[]");
  }
  ExpectToSurviveARace(host);
}

// Flattens a table row by row, so two results are equal only if the values and their order are.
std::vector<DataValue> Stored(std::string_view tableName) {
  std::vector<DataValue> values;
  const DataTable stored = SQLiteHelper::I().GetAllData(tableName);
  for (const DataRow& row : stored.Rows) {
    for (const auto& column : stored.Columns) values.push_back(row[column]);
  }
  return values;
}

std::vector<DataValue> StoredPlayer() {
  std::vector<DataValue> values;
  for (const Table* table : DBModel::I().Player.Tables())
    std::ranges::copy(Stored(table->TableName()), back_inserter(values));
  return values;
}

// A missing node or text gives "", so that the caller's comparison fails instead of a null pointer
// being followed.
std::string TextAt(const Component& popup, std::string_view path) {
  const Node* node = popup.GetNode().Find(path);
  const Text* text = node ? node->Get<Text>() : nullptr;
  return text ? text->GetText() : "";
}

using AbsurdStage = GameTest;

TEST_F(AbsurdStage, AStageTooLongForACourseIsRefusedWithTheOfflineNoticeAndLeavesTheSaveAlone) {
  // The longest course allowed, one row more, and a length far beyond it.
  const struct {
    size_t Rows;
    bool IsRaced;
  } cases[] = {{CoursePlan::MaxRows, true}, {CoursePlan::MaxRows + 1, false}, {20000, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Rows);
    ContentHost host;
    _options.Desktop.Game.ContentUrl = host.Url();
    // A folder for each length makes every case begin with a first boot and a save of its own.
    _options.Desktop.DataDirectory = _dataDirectory.Path() / std::to_string(c.Rows);
    ASSERT_TRUE(Boot());
    const auto saved = std::pair(StoredPlayer(), Stored("stage_content"));
    Stop();

    // An installed game, offered the stage in a newer master.
    host.Master.SetCell("released_master", 1, "android_master_version", "3");
    host.Master.SetCourseLength(1, c.Rows);
    host.Publish();
    if (c.IsRaced) {
      ASSERT_TRUE(Boot());
      RunSeconds(1);
      EXPECT_EQ(Scenes::Find<CommonPopup>(), nullptr);
      // The field list has one entry more than the course has rows.
      EXPECT_EQ(StageManager::I()->FieldList().size(), c.Rows + 1);
      continue;
    }
    Start();
    const CommonPopup* notice = RunUntilFound<CommonPopup>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(TextAt(*notice, "Title/Label"), "Error");
    EXPECT_EQ(TextAt(*notice, "Description"), "Network is unstable...");
    Pointer::Click("YesBtn");
    RunFrames();
    EXPECT_TRUE(HasQuit());
    Stop();
    // Opens the same data folder again without a boot, so the comparison reads what the refused
    // start left there.
    StartEmpty();
    EXPECT_TRUE(std::pair(StoredPlayer(), Stored("stage_content")) == saved);
  }
}

}  // namespace
}  // namespace tumble
