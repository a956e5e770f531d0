/*
 * Starts the game in stages, each on top of the one before, and fills master tables by writing
 * JSON and sending it through the game's own parser.
 */
#include "support/ServicesTest.h"

#include <fmt/format.h>

#include "data/tables/MasterPayload.h"
#include "engine/core/GameTime.h"

namespace tumble {

LQGameManager& ServicesTest::StartRoot() {
  StartEmpty();
  return Node::Create("Root").Add<LQGameManager>();
}

LQGameManager& ServicesTest::StartFirstWave() {
  LQGameManager& root = StartRoot();
  RunToEnd(root.InitSetting([] { ADD_FAILURE() << "the save could not be read"; }));
  return root;
}

double ServicesTest::RunToEnd(Routine routine) {
  const double start = GameTime::Now();
  const Subscription running = LM::I()->StartRoutine(std::move(routine));
  // A routine that does not finish fails the test here, and the time until then is still returned.
  EXPECT_TRUE(RunUntil([&] { return !running.IsActive(); }));
  return GameTime::Now() - start;
}

void ServicesTest::SetTable(Table& table, std::string_view columns, std::string_view rows) {
  // An empty second row stands between the column names and the data: columns "id" with rows [1],
  // [2] give [["id"], [], [1], [2]].
  const std::string json = fmt::format(R"({{"gameMaster": {{"{}": [[{}], []{}{}]}}}})", table.TableName(),
                                       columns, rows.empty() ? "" : ", ", rows);
  table.CacheFromJson(MasterPayload::Parse(json).value());
}

void ServicesTest::SetParameters(const Parameters& numbers) {
  std::vector<std::string> rows;
  for (const auto& [key, number] : numbers)
    rows.push_back(fmt::format(R"([{}, "{}", {}])", rows.size() + 1, key, number));
  SetTable(Masters().Parameter, R"("id", "keyword", "number")", fmt::to_string(fmt::join(rows, ", ")));
}

void ServicesTest::Tune(Parameters changes) {
  // try_emplace leaves a key that is already there, so the changes win over the current numbers.
  for (const auto& row : Masters().Parameter.Values()) changes.try_emplace(row->Keyword, row->Number);
  SetParameters(changes);
}

}  // namespace tumble
