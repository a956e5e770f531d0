#pragma once

#include <vector>

#include "autoplay/Driver.h"
#include "autoplay/Finger.h"
#include "race/course/Field.h"
#include "race/course/StageManager.h"
#include "race/flow/InGameManager.h"
#include "race/gimmicks/BaseGimmick.h"
#include "race/racers/CharacterManager.h"
#include "race/racers/CharacterPresenter.h"
#include "support/FakeAdMediation.h"
#include "support/ServicesTest.h"

namespace tumble {

// The booted game with the shipped templates and tuning, on a stage of the test's own.
class RaceTest : public ServicesTest {
 protected:
  using State = CharacterStateType;

  struct Row {
    std::string Gimmick = "Bridge";
    std::string AfterGimmick = "";
    bool HasFlag = false;
    std::string Field = "Medium";
  };

  struct Stage {
    // Rival 1 never moves. Rival 2 carries too little snow to cross anything in one trip.
    std::string Racers = "1,0";
    std::vector<Row> Rows{{}};
    bool HasBonus = false;
  };

  void SetUp() override;
  void SwapServices(Platform& platform) override;

  // Makes it the stage of level 1.
  static void SetStage(const Stage& stage);
  void Reload();
  // Loads the stage and presses the start button.
  void StartRace(const Stage& stage);

  static InGameState RunState() { return InGameManager::I()->CurrentInGameState().Value(); }
  static CharacterPresenter& Player() { return *CharacterManager::I()->GetPlayerPresenter(); }
  static CharacterPresenter& InLane(size_t lane) { return *CharacterManager::I()->CharacterList().at(lane); }
  static int SnowOf(CharacterPresenter& racer) { return racer.Model().SnowCount().Value(); }

  // Gives the racer that much snow and puts it into its obstacle.
  void PutAtEntry(CharacterPresenter& racer, int snow);
  // Holds the stick that way until the condition holds.
  [[nodiscard]] testing::AssertionResult SteerUntil(Vec2 direction, const std::function<bool()>& condition);

  const Vec2 Forward{0, 1};
  Finger _finger;
  FakeAdMediation* _ads = nullptr;
};

}  // namespace tumble
