/*
 * Goes through the loaded master tables and describes, one line of text each, what the game could
 * not rely on. CheckMaster sets up an engine on the resource folder, registers the game's
 * components and runs a Checker once. EachRow keeps the name of the current row in _row, and the
 * column form of Require puts it in front of the message, so that form belongs inside an EachRow
 * callback. All findings pass through Report, which drops repeats and keeps the order in which
 * they were found.
 */
#include "MasterCheck.h"

#include <algorithm>
#include <set>
#include <span>

#include <fmt/core.h>

#include "Vocabulary.h"
#include "app/GameComponents.h"
#include "engine/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "framework/LQUtil.h"
#include "framework/ResourcesData.h"
#include "race/course/CourseCheck.h"

namespace tumble {
namespace {

namespace fs = std::filesystem;

// The entry in npc_id_list that means the player, and so has no row in the npc table.
constexpr int PlayerEntry = 0;
constexpr size_t TreasureBoxCount = 9;
constexpr float AdCountdownSeconds = 5;

// Serves one run over one master. It refers to the tables without owning them, so the MasterSource
// must outlive it.
class Checker {
 public:
  Checker(const MasterSource& master, fs::path resources)
      : _version(master.Version), _game(master.Game), _resources(std::move(resources)) {}

  // No check stops at a fault, so one run names faults from all tables. An empty result means that
  // nothing was found.
  std::vector<std::string> Run() {
    // What the game itself refuses, or never reads, comes first, in the game's own words.
    for (auto faults : {_version.FindRepeatedIds(), _game.FindRepeatedIds(), FindUnraceableStages(_game)}) {
      for (std::string& fault : faults) Report(std::move(fault));
    }
    CheckVersions();
    CheckKeywords();
    CheckParameters();
    CheckLevels();
    CheckStages();
    CheckKinds();
    CheckRacers();
    CheckRewards();
    return _problems;
  }

 private:
  // A problem that the game's own check has named already is not named again.
  void Report(std::string problem) {
    // Problems are the same when their texts are, so a check that overlaps with the game's own
    // must use the same words. A list that names the missing id 7 twice also gives one line.
    if (_reported.insert(problem).second) _problems.push_back(std::move(problem));
  }

  // For faults of a table as a whole, such as a missing keyword, where there is no row to name.
  void Require(bool holds, const Table& table, std::string_view problem) {
    if (!holds) Report(fmt::format("{}: {}", table.TableName(), problem));
  }

  // About the row that EachRow is at.
  void Require(bool holds, std::string_view column, std::string_view problem) {
    if (!holds) Report(fmt::format("{}, column {}: {}", _row, column, problem));
  }

  // Ids must rise, because a download is read in the file's order and the stored copy in order of id. A row
  // of an id that stands in an earlier row is not read at all, and named by the game's own words.
  template <class T, class Check>
  void EachRow(const BaseDAO<T>& table, Check check) {
    const auto& rows = table.Values();
    for (size_t i = 0; i < rows.size(); ++i) {
      // Must be set before the first Require, which puts it into its message.
      _row = table.RowName(i);
      // Each id is held against the one just before it, and the first against 0. Gaps are fine: 1,
      // 3, 4 passes, while in 5, 2, 3 only the 2 is named. The row's other columns are checked
      // even when its id is wrong.
      Require(rows[i]->Id > (i == 0 ? 0 : rows[i - 1]->Id), "id",
              "must be positive and above the row before");
      check(*rows[i]);
    }
  }

  // An id of 0 gets no special treatment here. Where 0 means none, the caller has to test for it
  // first.
  void RequireId(std::string_view column, int id, const auto& table) {
    Require(table.FindById(id) != nullptr, column, fmt::format("{} has no id {}", table.TableName(), id));
  }

  // One of the endings is enough. The ending is added to the path, not put in place of an
  // extension, so a name with a dot in it stays whole.
  void RequireResource(std::string_view column, const std::string& path,
                       const std::vector<std::string_view>& endings) {
    const auto exists = [&](std::string_view ending) {
      return is_regular_file((_resources / path) += ending);
    };
    Require(std::ranges::any_of(endings, exists), column, "there is no resource " + path);
  }

  // Works in both directions: a keyword may stand in only one row, and each one in the given list
  // must be present. A row whose keyword is not in the list is no fault, and check sees it too.
  void RequireKeywords(const auto& table, std::span<const char* const> keywords, auto check) {
    std::set<std::string> present;
    EachRow(table, [&](const auto& row) {
      Require(present.insert(row.Keyword).second, "keyword", row.Keyword + " stands in an earlier row too");
      check(row);
    });
    for (const char* keyword : keywords) {
      Require(present.contains(keyword), table, fmt::format("no row has the keyword {}", keyword));
    }
  }

  void CheckVersions() {
    Require(_version.VersionInfo.Values().size() == 1, _version.VersionInfo, "needs exactly one row");
    EachRow(_version.VersionInfo, [&](const VersionInfoDTO& row) {
      // Takes all three numbers, since only the success of the parsing matters here.
      int part = 0;
      Require(LQUtil::ParseVer(row.MinVersionAndroid, part, part, part), "min_version_android",
              "must be numbers with dots between them");
    });
    Require(!_version.ReleasedMaster.Values().empty(), _version.ReleasedMaster, "needs a row");
    EachRow(_version.ReleasedMaster, [&](const ReleasedMasterDTO& row) {
      // The text passes when encoding it for a URL changes nothing, which a space, for one, would
      // not survive.
      Require(!row.AppVersion.empty() && LQUtil::GetUrlEncodedText(row.AppVersion) == row.AppVersion,
              "app_version", "names a file, so it may hold only letters, digits, dots and hyphens");
      Require(row.AndroidMasterVersion > 0, "android_master_version", "must be positive");
    });
  }

  void CheckKeywords() {
    RequireKeywords(_game.Word, Vocabulary::Words, [&](const WordDTO& row) {
      if (!row.Keyword.ends_with("_color_code")) return;
      // The test is an alpha above 0, so a code for a fully transparent colour is refused too.
      Require(LQUtil::GetColorFromCode(row.Text).A > 0, "text", row.Keyword + " must be a colour code");
    });
    RequireKeywords(_game.AbTest, Vocabulary::AbTests, [](const AbTestDTO&) {});
    RequireKeywords(_game.SdkIds, Vocabulary::SdkIds,
                    [&](const SdkIdsDTO& row) { Require(!row.Android.empty(), "android", "is empty"); });
  }

  void CheckParameters() {
    RequireKeywords(_game.Parameter, Vocabulary::Parameters, [&](const ParameterDTO& row) {
      const std::string& key = row.Keyword;
      const auto require = [&](bool holds, std::string_view rule) {
        Require(holds, "number", fmt::format("{} {}", key, rule));
      };
      // The keyword's ending picks the rule, and the first match wins, so the order of the
      // branches counts. A keyword with _offset_ in it that gets as far as the last branch may be
      // negative.
      if (key.ends_with("_speed") || key.ends_with("_distance") || key.ends_with("_leave_ad_interval")) {
        require(row.Number > 0, "must be positive");
      } else if (key.ends_with("_param") || key == "limit_snow_count") {
        require(row.Number >= 1, "must be at least 1");
      } else if (key.ends_with("_auto_ad_interval")) {
        require(row.Number > AdCountdownSeconds, "must be longer than the five-second countdown");
      } else if (key == "default_skin_id") {
        RequireId("number", Truncate(row.Number), _game.Skin);
      } else if (key == "random_stage_queue_count") {
        const int mix = RandomMixSize();
        // With a queue count of 5 the mix needs at least 7 stages, because 6 > 5 + 1 does not
        // hold.
        require(mix > row.Number + 1, fmt::format("leaves none of the random mix's {} stages to draw", mix));
      } else if (key.find("_offset_") == key.npos) {
        require(row.Number >= 0, "must not be negative");
      }
    });
  }

  // Counts the stages whose first level lies above the threshold. With a threshold of 20, a stage
  // first used at level 21 counts, while one used at 5 and again at 25 does not, nor does one
  // without a level. A missing threshold row is taken as 0.
  int RandomMixSize() const {
    const auto threshold = _game.Parameter.FindFirst(
        [](const ParameterDTO& row) { return row.Keyword == "random_release_mix_stage_order"; });
    return static_cast<int>(std::ranges::count_if(_game.Stage.Values(), [&](const Record<StageDTO>& stage) {
      const auto first =
          _game.StageOrder.FindFirst([&](const auto& order) { return order.StageId == stage->Id; });
      return first && (threshold ? threshold->Number : 0) < static_cast<float>(first->Id);
    }));
  }

  void CheckLevels() {
    int level = 0;
    EachRow(_game.StageOrder, [&](const StageOrderDTO& row) {
      // The count goes on whatever the id is, so one gap makes each later row a fault: in 1, 2, 4,
      // 5 the 4 is held against 3 and the 5 against 4.
      Require(row.Id == ++level, "id", "levels must count up from 1 without a gap");
      RequireId("stage_id", row.StageId, _game.Stage);
      Require(row.Coin >= 0, "coin", "must not be negative");
    });
    EachRow(_game.TenjinEvent,
            [&](const auto& row) { Require(row.OrderId > 0, "order_id", "must be a level"); });
  }

  // The lengths of the courses and what they name are the game's own check.
  void CheckStages() {
    EachRow(_game.Stage, [&](const StageDTO& row) {
      RequireId("bg_id", row.BgId, _game.Bg);
      // 0 means that the stage has no goal gimmick; the same goes for after_gimmick_id below.
      if (row.GoalGimmickId != 0) RequireId("goal_gimmick_id", row.GoalGimmickId, _game.GoalGimmick);
      CheckRacerList(row.NpcIdList);
    });
    EachRow(_game.StageContent, [&](const StageContentDTO& row) {
      RequireId("stage_id", row.StageId, _game.Stage);
      RequireId("field_id", row.FieldId, _game.Field);
      RequireId("gimmick_id", row.GimmickId, _game.Gimmick);
      if (row.AfterGimmickId != 0) RequireId("after_gimmick_id", row.AfterGimmickId, _game.AfterGimmick);
    });
  }

  // Called for the row that CheckStages is at. The list "0,3,5" is the player and two rivals: 3
  // and 5 must be in npc, npc_name needs two rows, and the materials Player, NPC1 and NPC2 must
  // exist.
  void CheckRacerList(const std::string& list) {
    constexpr std::string_view Column = "npc_id_list";
    const auto ids = LQUtil::CommaToArray(list);
    // Without ids there is nothing further to check, so one message is all that such a list gets.
    if (!ids) return Require(false, Column, "must be ids with commas between them");
    Require(ids->size() >= 2, Column, "needs at least two racers");

    size_t rivals = 0;
    for (const int id : *ids) {
      if (id == PlayerEntry) continue;
      RequireId(Column, id, _game.Npc);
      ++rivals;
    }
    // Entries are counted, not different ids, so a racer who is listed twice needs two names.
    Require(rivals <= _game.NpcName.Values().size(), Column, "has more rivals than npc_name has names");
    // Runs up to and including rivals, as lane 0 is the player's. That material is required even
    // when the list has no 0.
    for (size_t lane = 0; lane <= rivals; ++lane) {
      const std::string name = lane == 0 ? "Player" : fmt::format("NPC{}", lane);
      RequireResource(Column, ResourcesData::CharaMaterialPath + name, {Material::Extension});
    }
  }

  // Also the kinds that no stage reaches yet, in the words of the game's check.
  void CheckKinds() {
    const auto checkTemplates = [&](const auto& table, CourseKind kind) {
      EachRow(table, [&](const auto& row) {
        const auto fault = FindTemplateFault(kind, row.Name);
        // The message is built before Require looks at the condition, so it must be valid without
        // a fault too.
        Require(!fault, "name", fault.value_or(""));
      });
    };
    checkTemplates(_game.Field, CourseKind::Field);
    checkTemplates(_game.Gimmick, CourseKind::Gimmick);
    checkTemplates(_game.AfterGimmick, CourseKind::AfterGimmick);
    checkTemplates(_game.GoalGimmick, CourseKind::GoalGimmick);
    EachRow(_game.Bg, [&](const BgDTO& row) {
      Require(std::ranges::count(Vocabulary::Backgrounds, row.Name) > 0, "name", "is no background");
    });
  }

  void CheckRacers() {
    EachRow(_game.Npc, [&](const NpcDTO& row) {
      // The upper bound is itself never reached: 3 to 5 means at most 4, so a limit of 4 will do.
      // When both bounds are 3, max keeps the result at 3 instead of 2. The 64 bits keep the
      // subtraction from overflowing at the lowest int.
      const int64_t most = std::max<int64_t>(row.ResearchMinSnowCount, row.ResearchMaxSnowCount - int64_t{1});
      Require(row.ResearchMinSnowCount > 0, "research_min_snow_count", "must be positive");
      Require(row.ResearchMaxSnowCount >= row.ResearchMinSnowCount, "research_max_snow_count",
              "must not be below the minimum");
      Require(row.LimitSnowCount >= most, "limit_snow_count", "is below the snow that the racer waits for");
      Require(row.MoveSpeed > 0, "move_speed", "must be positive");
      Require(row.RotateSpeed > 0, "rotate_speed", "must be positive");
      Require(row.SnowIncreaseDistance > 0, "snow_increase_distance", "must be positive");
    });
    EachRow(_game.NpcName,
            [&](const NpcNameDTO& row) { Require(!row.NpcName.empty(), "npc_name", "is empty"); });
  }

  void CheckRewards() {
    EachRow(_game.Skin, [&](const SkinDTO& row) {
      Require(row.Is(SkinType::Normal) || row.Is(SkinType::Item) || row.Is(SkinType::Special), "skin_type",
              "must be 1, 2 or 3");
      // Template and thumbnail both go by the skin's name and differ in folder and ending.
      const auto in = [&](const char* folder) {
        return fmt::format("{}/{}/{}", ResourcesData::BuildInPath, folder, row.Name);
      };
      RequireResource("name", in(ResourcesData::SkinPath), {Template::Extension});
      // Any one of the image formats that Sprite lists will do for the thumbnail.
      RequireResource("name", in(ResourcesData::SkinThumbPath),
                      {Sprite::Extensions.begin(), Sprite::Extensions.end()});
      Require(row.Coin >= 0, "coin", "must not be negative");
    });
    EachRow(_game.BoxCoin, [&](const BoxCoinDTO& row) { Require(row.Coin > 0, "coin", "must be positive"); });
    Require(_game.BoxCoin.Values().size() >= TreasureBoxCount, _game.BoxCoin,
            "needs a row for each of nine boxes");
    EachRow(_game.Push, [&](const PushDTO& row) { Require(row.Time > 0, "time", "must be positive"); });
    EachRow(_game.GdprPartnerLink, [&](const GdprPartnerLinkDTO& row) {
      Require(row.Url.starts_with("https://") || row.Url.starts_with("http://"), "url",
              "must be a web address");
    });
  }

  const VersionMasterModel& _version;
  const GameMasterModel& _game;
  fs::path _resources;
  // The current row's name, written by EachRow and read by the column form of Require.
  std::string _row;
  // Holds the same texts as _problems, for the lookup; the vector keeps their order.
  std::set<std::string> _reported;
  std::vector<std::string> _problems;
};

}  // namespace

// Gives an empty list when the master is in order. Problems from the reading are returned alone,
// before any row is looked at.
std::vector<std::string> CheckMaster(const MasterSource& master, const fs::path& resources) {
  // A table that could not be read would make every reference to it look broken too.
  if (!master.Problems().empty()) return master.Problems();
  // Not named again, but kept alive until Run has returned: FindTemplateFault is given only a kind
  // and a name, no folder to look in.
  const Engine templates({.ResourceRoot = resources});
  RegisterGameComponents();
  return Checker(master, resources).Run();
}

}  // namespace tumble
