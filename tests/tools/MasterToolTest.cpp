/*
 * Damages copies of the master data and expects the checker to say where each fault is. Most tests
 * run the check in process through Check and match its lines; the last one runs the built command
 * and reads its exit codes, its packed files and its error output. Data rows are counted from 1 in
 * the messages, as in the calls that change a cell.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "MasterCheck.h"
#include "data/master/MasterArchive.h"
#include "platform/Files.h"
#include "platform/desktop/PackageDirectory.h"
#include "race/course/CoursePlan.h"
#include "support/ChildProcess.h"
#include "support/ContentHost.h"

namespace tumble {
namespace {

using testing::Contains;
using testing::HasSubstr;

std::vector<std::string> Check(const MasterCopy& master) {
  return CheckMaster(MasterSource(master.Path()), PackageDirectory() / "resources");
}

TEST(MasterTool, NamesTheTableRowAndColumnOfABadCell) {
  // Each Value is JSON text for the cell, so strings bring their own quotes: "lots" is a string,
  // 999 a number.
  const struct {
    std::string Table;
    std::string Column;
    const char* Value;
  } cases[] = {{"stage", "npc_id_list", R"("0")"},
               {"stage", "npc_id_list", R"("1,1")"},
               {"stage", "npc_id_list", R"("0,0,1")"},
               {"stage", "npc_id_list", R"("0,,1")"},
               {"stage", "npc_id_list", R"("0,999")"},
               {"stage", "bg_id", "999"},
               {"stage", "goal_gimmick_id", "999"},
               {"stage_content", "gimmick_id", "0"},
               {"stage_content", "after_gimmick_id", "999"},
               {"stage_order", "stage_id", "999"},
               {"stage_order", "id", "2"},
               {"stage_order", "coin", R"("lots")"},
               {"npc", "move_speed", "0"},
               {"npc", "limit_snow_count", "0"},
               {"gimmick", "name", R"("Ladder")"},
               {"gimmick", "name", R"("Common")"},
               {"after_gimmick", "name", R"("../Fields/Long")"},
               {"bg", "name", R"("Desert")"},
               {"skin", "skin_type", "4"},
               {"skin", "name", R"("Nobody")"},
               {"stage", "npc_id_list", R"("0,1,1,1,1,1,1,1,1,1")"},
               {"sdk_ids", "android", R"("")"},
               {"version_info", "min_version_android", R"("v1.2")"},
               {"released_master", "app_version", R"("1/2")"},
               {"released_master", "android_master_version", "0"}};
  for (const auto& c : cases) {
    // A fresh copy for each case keeps the faults of earlier cases out.
    MasterCopy master;
    master.SetCell(c.Table, 1, c.Column, c.Value);
    // Other lines may stand beside the expected one.
    EXPECT_THAT(Check(master), Contains(HasSubstr(c.Table + ", row 1, column " + c.Column))) << c.Value;
  }
}

TEST(MasterTool, NamesABadParameter) {
  const std::pair<const char*, double> cases[] = {{"ski_jump_ski_speed", 0},
                                                  {"normal_goal_consume_count", -1},
                                                  {"home_auto_ad_interval", 5},
                                                  {"ingame_leave_ad_interval", 0},
                                                  {"show_normal_skin_popup_by_gift_param", 0.5},
                                                  {"random_stage_queue_count", 999}};
  for (const auto& [keyword, number] : cases) {
    MasterCopy master;
    master.SetParameter(keyword, number);
    // Unlike a bad cell above, a bad parameter must give exactly one line.
    EXPECT_THAT(Check(master), testing::ElementsAre(HasSubstr(keyword)));
  }
}

TEST(MasterTool, NamesWhatIsMissing) {
  const std::pair<const char*, const char*> emptied[] = {{"parameter", "keyword move_speed"},
                                                         {"word", "keyword cs_mail_body"},
                                                         {"npc_name", "more rivals"},
                                                         {"stage_content", "no row for this stage"},
                                                         {"version_info", "exactly one row"}};
  for (const auto& [table, problem] : emptied) {
    MasterCopy master;
    master.SetRows(table, "[]");
    EXPECT_THAT(Check(master), Contains(HasSubstr(problem)));
  }

  // The first text is no JSON, the second names its column "con" instead of "coin", and the third
  // puts data straight after the column names, where the second row belongs.
  const std::pair<const char*, const char*> files[] = {{"[", "box_coin: "},
                                                       {R"([["id", "con"], ["", ""]])", "column coin"},
                                                       {R"([["id", "coin"], [1, 20]])", "second row"}};
  for (const auto& [text, problem] : files) {
    const MasterCopy master;
    ASSERT_TRUE(ReplaceFile(master.Path() / "box_coin.json", text));
    EXPECT_THAT(Check(master), testing::ElementsAre(HasSubstr(problem)));
  }
}

TEST(MasterTool, CountsRowsAsTheFileDoesPastARowThatIsNeverRead) {
  MasterCopy master;
  // The second row repeats id 1 and is passed over, yet it still counts: Ladder has id 6 but is
  // reported in row 7.
  master.SetRows("gimmick",
                 R"([[1, "Bridge"], [1, "Stair"], [2, "SkateWater"], [3, "Stair"], [4, "SkateMagma"],
                                [5, "CircusMagma"], [6, "Ladder"]])");
  EXPECT_THAT(
      Check(master),
      testing::ElementsAre(
          "gimmick, row 2, column id: an earlier row has this id too, and the game reads that one alone",
          "gimmick, row 7, column name: there is no resource Gimmicks/Ladder"));
}

TEST(MasterTool, RefusesAStageLongerThanACourseCanHold) {
  // CoursePlan::MaxRows itself is still allowed, and one row more is refused.
  const std::pair<size_t, bool> cases[] = {
      {1, false}, {CoursePlan::MaxRows, false}, {CoursePlan::MaxRows + 1, true}, {20000, true}};
  for (const auto& [rows, isRefused] : cases) {
    // The first stage gets all the rows, and the others are left without.
    std::string json = "[";
    // For 2 rows this gives [1, 1, 1, 1, 0, 0], [2, 1, 1, 1, 0, 0]: the id counts up while the
    // stage stays 1.
    for (size_t i = 1; i <= rows; ++i) json += fmt::format("{}[{}, 1, 1, 1, 0, 0]", i > 1 ? ", " : "", i);
    MasterCopy master;
    master.SetRows("stage_content", json + "]");
    const auto problems = Check(master);
    // Stage 2 is reported in every case, so the check must go on past a refused stage 1.
    EXPECT_THAT(problems, Contains(HasSubstr("stage, row 2, column id: stage_content has no row"))) << rows;
    const auto refusal = fmt::format("stage, row 1, column id: stage_content has {} rows", rows);
    // Counting, rather than searching, also catches a refusal that is repeated.
    EXPECT_EQ(std::ranges::count_if(problems, [&](const auto& line) { return line.starts_with(refusal); }),
              isRefused ? 1 : 0)
        << rows;
  }
}

TEST(MasterTool, TheCommandPacksEveryEnvironmentAndFailsOnBadData) {
  MasterCopy master;
  // Two releases, so that a file of each can be looked for below: 1.0.0 under stg and 1.1.0 under
  // prd.
  master.SetRows("released_master", R"([[1, "1.0.0", 1, 1], [2, "1.1.0", 2, 2]])");
  const TempDirectory out;
  const std::string tool = BuiltProgram("tumble-master");
  ASSERT_EQ(ChildProcess({tool, "pack", master.Path(), out.Path(), "--scramble-byte", "0"}).Wait(), 0);

  const auto root = out.Path() / "frim/master";
  // The iterator does not descend, so this counts the entries directly under the folder and not
  // the files within them.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root), {}), 18);
  for (const char* file : {"dev/game", "testO/version", "stg/1.0.0_and_game", "prd/1.1.0_and_game"}) {
    // A file that cannot be read becomes empty text, which fails the match below and gets the file
    // named.
    const auto packed = ReadFile(root / (std::string(file) + ".json.encrypted.zip")).value_or("");
    EXPECT_THAT(MasterArchive::UnzipFirstEntry(packed).value_or(""), HasSubstr("gameMaster")) << file;
  }

  // Packing has already succeeded with this copy, so the one changed cell accounts for the
  // failure.
  master.SetCell("npc", 1, "move_speed", "-1");
  ChildProcess check({tool, "check", master.Path()});
  EXPECT_EQ(check.Wait(), 1);
  // The whole error output is compared, so a second problem would fail here too.
  EXPECT_EQ(check.Errors(), "npc, row 1, column move_speed: must be positive\n");
}

}  // namespace
}  // namespace tumble
