#include <gmock/gmock.h>

#include "Vocabulary.h"
#include "support/ChildProcess.h"
#include "support/ContentHost.h"

namespace tumble {
namespace {

// The race may be lost, stuck or refused with a notice, but the process must neither crash nor freeze.
void ExpectToSurviveARace(ContentHost& host) {
  host.Publish();
  ChildProcess game({BuiltProgram("tumble-autoplay"), "--content-url", host.Url(), "--level", "30", "--fps",
                     "10", "--seed", "1"});
  EXPECT_THAT(game.Wait(), testing::AnyOf(0, 1));
  EXPECT_THAT(game.Errors(), testing::MatchesRegex("(tumble-autoplay: [^\n]*(stuck|notice)[^\n]*\n)?"));
}

TEST(AbsurdMaster, NoParameterBreaksTheProcess) {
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

}  // namespace
}  // namespace tumble
