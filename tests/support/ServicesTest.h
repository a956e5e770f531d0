#pragma once

#include <map>

#include "data/master/DBModel.h"
#include "framework/LQGameManager.h"
#include "support/GameTest.h"

namespace tumble {

// The application root with the real save, but without the boot screen. Master tables are empty unless a test
// fills them, so that no rule's test depends on the shipped tuning.
class ServicesTest : public GameTest {
 protected:
  using Parameters = std::map<std::string, float>;

  // Each starts the game anew: with the root alone, with the first wave of services, or with all of them.
  LQGameManager& StartRoot();
  LQGameManager& StartFirstWave();
  void StartServices() { StartFirstWave().CasheData(); }

  // Runs one of the root's routines to its end, and gives the game seconds that it took.
  double RunToEnd(Routine routine);

  // Replaces a master table: SetTable(game.Field, R"("id", "name")", R"([1, "Small"], [2, "Large"])").
  static void SetTable(Table& table, std::string_view columns, std::string_view rows);
  static void SetParameters(const Parameters& numbers);
  // These two change some parameters and keep the others.
  static void Tune(Parameters changes);
  static void SetParameter(const std::string& key, float number) { Tune({{key, number}}); }
  static GameMasterModel& Masters() { return DBModel::I().Game; }
};

}  // namespace tumble
