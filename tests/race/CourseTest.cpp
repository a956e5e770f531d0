/*
 * Checks how a course is built from the stage tables: lanes, fields, names, skins and the tutorial
 * arrow, and what happens when the tables cannot give a race. Tests change the tables, parameters
 * or player record first and load the race afterwards, because the course is laid out on loading.
 * They then read the result from the managers and the scene nodes. A small separate test covers
 * the direction helpers.
 */
#include "engine/motion/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "framework/Service.h"
#include "race/gimmicks/BaseAfterGimmick.h"
#include "race/racers/Direction.h"
#include "screens/popups/CommonPopup.h"
#include "services/PlayerRecord.h"
#include "support/Pointer.h"
#include "support/RaceTest.h"

namespace tumble {
namespace {

using CourseTest = RaceTest;

TEST_F(CourseTest, GivesEveryRacerALaneWithItsOwnObstacles) {
  struct Case {
    const char* Racers;
    std::vector<float> Xs;
    std::vector<int> Ids;
  };
  // Lanes are spread evenly from -7 to 7, so five racers stand 14 / 4 = 3.5 apart, and a single
  // racer stands at 0. The last list is deliberately untidy: blanks and a plus sign are accepted,
  // and the unreadable, empty and unknown entries still get a lane and an id of their own.
  const Case cases[] = {
      {"0", {0}, {0}}, {"0,1", {-7, 7}, {0, 1}}, {"1, +0 ,x,,99", {-7, -3.5f, 0, 3.5f, 7}, {1, 0, 2, 3, 4}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Racers);
    SetStage({.Racers = c.Racers, .Rows = {{}, {}}});
    Reload();
    ASSERT_EQ(CharacterManager::I()->CharacterList().size(), c.Xs.size());
    for (size_t lane = 0; lane < c.Xs.size(); ++lane) {
      const CharacterModel& racer = InLane(lane).Model();
      EXPECT_EQ(racer.CharacterID, c.Ids[lane]);
      EXPECT_EQ(InLane(lane).GetNode().Position(), AxisX * c.Xs[lane]);
      // One obstacle for each of the two rows; the one in the second row must keep to the lane as
      // well.
      ASSERT_EQ(racer.MyGimmickList.size(), 2u);
      EXPECT_EQ(racer.MyGimmickList[1]->GetNode().Position().x, c.Xs[lane]);
    }
  }
}

TEST_F(CourseTest, StartsEachFieldWhereTheRowBeforeItEnds) {
  StartRace({.Rows = {{"Stair", "Gondora"}}});
  const auto& fields = StageManager::I()->FieldList();
  const BaseGimmick& stairs = *Player().Model().CurrentGimmick;

  // One row gives two fields, the start and the goal behind it.
  ASSERT_EQ(fields.size(), 2u);
  EXPECT_EQ(fields[0]->GetNode().Position(), Vec3(0, 0, -2));
  EXPECT_EQ(fields[0]->MaxX, 8);
  EXPECT_TRUE(fields[1]->IsGoal);
  // The goal field begins after the stairs and the ride that follows them, so both depths add to z
  // and both heights add to y.
  EXPECT_FLOAT_EQ(fields[1]->MinZ, fields[0]->MaxZ + stairs.Depth + stairs.AfterGimmick->Depth);
  EXPECT_FLOAT_EQ(fields[1]->GetNode().Position().y, stairs.Height + stairs.AfterGimmick->Height);
}

TEST_F(CourseTest, ShowsTheArrowOnlyOnTheFirstLevels) {
  for (const bool isEarly : {true, false}) {
    // The race is on level 1, so a limit of 1 just includes it and a limit of 0 leaves it out.
    SetParameter("show_tutorial_arrow_stage", isEarly ? 1 : 0);
    StartRace({});
    EXPECT_EQ(Scenes::FindNode("ArrowTutorial") != nullptr, isEarly);
  }
}

TEST_F(CourseTest, MakesDoWithTooFewNamesColoursAndSkins) {
  // Two names have to serve seven rivals, and no skin with id 9999 is expected to exist.
  SetTable(Masters().NpcName, R"("id", "npc_name")", R"([1, "Ann"], [2, "Bo"])");
  Service::Player()->SetPlayerSkinId(9999);
  StartRace({.Racers = "0,1,1,1,1,1,1,1"});

  EXPECT_NE(InLane(1).Model().CharacterName, InLane(2).Model().CharacterName);
  EXPECT_NE(InLane(7).Model().CharacterName, "");
  // Lanes beyond the prepared colours must still get a material. The next check rules out that the
  // two sides are equal merely because both are null.
  EXPECT_EQ(InLane(7).GetNode().Find("Body")->Get<MeshRenderer>()->GetMaterial(), LoadLaneMaterial(6));
  EXPECT_NE(LoadLaneMaterial(6), nullptr);
  EXPECT_NE(Player().GetNode().GetInChildren<Animator>(), nullptr);
  EXPECT_EQ(Service::Player()->PlayerSkinId(), 9999);
}

TEST_F(CourseTest, EndsInANoticeWhenTheStageCannotBeRaced) {
  // Each entry spoils one thing in a stage that is otherwise valid, so a failure points to that
  // one cause.
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"no rows", [] { SetStage({.Rows = {}}); }},
      {"no player", [] { SetStage({.Racers = "1,1"}); }},
      {"two players", [] { SetStage({.Racers = "0,0"}); }},
      {"a crowd",
       [] {
         std::string racers = "0";
         for (int rival = 0; rival < 200; ++rival) racers += ",1";
         SetStage({.Racers = racers});
       }},
      {"no stage", [] { SetTable(Masters().Stage, R"("id")", ""); }},
      {"no npc row", [] { SetTable(Masters().Npc, R"("id")", ""); }},
      {"no field row", [] { SetTable(Masters().Field, R"("id")", ""); }},
      {"a missing template", [] { SetTable(Masters().Gimmick, R"("id", "name")", R"([1, "Nowhere"])"); }},
      {"a template of no gimmick",
       [] { SetTable(Masters().Gimmick, R"("id", "name")", R"([1, "Common"])"); }}};
  for (const auto& [name, spoil] : cases) {
    SCOPED_TRACE(name);
    // Every case needs a fresh game, since the one before ended by quitting. The valid stage is
    // set before spoiling, and the reload comes last so that the course is built from the spoiled
    // tables.
    SetUp();
    SetStage({});
    spoil();
    Reload();
    RunSeconds(1);

    ASSERT_NE(Scenes::Find<CommonPopup>(), nullptr);
    // The notice has to cover the start button, so that a broken race cannot be started behind it.
    EXPECT_FALSE(Pointer::CanReach(*Scenes::FindNode("StartBtn")));
    Pointer::Click("YesBtn");
    RunFrames();
    EXPECT_TRUE(HasQuit());
    // Quitting this way must not count as progress.
    EXPECT_EQ(Service::Player()->CurrentStageNum(), 1);
  }
}

TEST(DirectionTest, ReversesAndTurns) {
  EXPECT_EQ(DirectionExt::ObtainReverse(Direction::Left), Direction::Right);
  // A value made by a cast, for which no opposite is defined, gives None.
  EXPECT_EQ(DirectionExt::ObtainReverse(static_cast<Direction>(4)), Direction::None);
  EXPECT_EQ(DirectionExt::ObtainRotate(Direction::Left), -AxisY);
  EXPECT_EQ(DirectionExt::ObtainRotate(Direction::Up), Vec3(0));
}

}  // namespace
}  // namespace tumble
