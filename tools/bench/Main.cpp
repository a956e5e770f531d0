// Times the storage work that a frame may have to do. The files lie in the temporary folder, so TMPDIR
// chooses the disk.

#include <cstdlib>

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <sqlcipher/sqlite3.h>

#include "app/Options.h"
#include "data/master/DBModel.h"
#include "data/master/GlobalMasterEnv.h"
#include "data/master/URL.h"
#include "data/sqlite/QueryBuilder.h"
#include "engine/Engine.h"
#include "engine/core/Owner.h"
#include "platform/desktop/PackageDirectory.h"

namespace tumble {
namespace {

// Runs frames, as fast as they come, until the job has ended.
void Finish(Engine& engine, Routine job) {
  Owner owner;
  const Subscription running = owner.StartRoutine(std::move(job));
  while (running.IsActive()) engine.Step(0);
}

void Fail() { throw std::runtime_error("the data could not be loaded"); }

Routine DownloadGameMaster() {
  return DBModel::I().Game.Download(URL::CLOUD_FRONT_ROOT() + URL::GameMasterPath(GlobalMasterEnv::Dev, ""),
                                    Fail);
}

void PlayerSave(benchmark::State& state) {
  PlayerInfoDAO& table = DBModel::I().Player.PlayerInfo;
  for (auto _ : state) {
    ++table.Value()->Coin;
    if (!table.SaveAll()) return state.SkipWithError("the save failed");
  }
}

// The statements of a player save, on a file without a key. The game's own layer refuses to write one.
void PlayerSaveUnencrypted(benchmark::State& state) {
  PlayerInfoDAO& table = DBModel::I().Player.PlayerInfo;
  const auto file = Platform::Current().DataDirectory / "plain.db";
  const auto open = [&] {
    sqlite3* handle = nullptr;
    sqlite3_open(file.c_str(), &handle);
    return std::unique_ptr<sqlite3, decltype(&sqlite3_close)>(handle, sqlite3_close);
  };
  const auto run = [](sqlite3* database, const std::string& query) {
    return sqlite3_exec(database, query.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
  };
  run(open().get(), QueryBuilder::CreateTableQuery(table.TableName(), table.Columns()));

  for (auto _ : state) {
    ++table.Value()->Coin;
    const auto database = open();
    run(database.get(),
        "BEGIN; SELECT count(*) FROM sqlite_master WHERE type='table' AND name='player_info';"
        "SELECT * FROM player_info WHERE id = 1;");
    const auto query = QueryBuilder::InsertDataQuery(table.TableName(), table.Columns());
    sqlite3_stmt* replace = nullptr;
    sqlite3_prepare_v2(database.get(), query.c_str(), -1, &replace, nullptr);
    int position = 0;
    for (const auto& values : QueryBuilder::CreateDataList(table.Columns(), {table.Value()})) {
      sqlite3_bind_text(replace, ++position, values[0].c_str(), -1, SQLITE_TRANSIENT);
    }
    const bool isWritten = sqlite3_step(replace) == SQLITE_DONE;
    sqlite3_finalize(replace);
    if (!isWritten || !run(database.get(), "COMMIT;")) return state.SkipWithError("the save failed");
  }
}

// From the built-in server: request, unzip, descramble, parse, map, and rewrite all twenty tables.
void GameMasterDownload(benchmark::State& state, Engine* engine) {
  GameMasterModel& game = DBModel::I().Game;
  for (auto _ : state) {
    Finish(*engine, DownloadGameMaster());
    if (!game.IsSaved()) return state.SkipWithError("the rewrite failed");
  }
}

void RunAll(const std::filesystem::path& folder) {
  DesktopSettings settings = Options().Desktop;
  settings.DataDirectory = folder;
  settings.Game.ContentUrl.clear();
  const DesktopPlatform platform(settings);
  Engine engine({.ResourceRoot = PackageDirectory() / "resources"});
  Finish(engine, DBModel::I().Init(Fail));
  // A player's save shares its file with the master tables, whose list every open reads.
  Finish(engine, DownloadGameMaster());

  for (auto* benchmark : {benchmark::RegisterBenchmark("PlayerSave", PlayerSave),
                          benchmark::RegisterBenchmark("PlayerSaveUnencrypted", PlayerSaveUnencrypted),
                          benchmark::RegisterBenchmark("GameMasterDownload", GameMasterDownload, &engine)}) {
    benchmark->Unit(benchmark::kMillisecond)->UseRealTime();
  }
  benchmark::RunSpecifiedBenchmarks();
}

}  // namespace
}  // namespace tumble

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;

  std::string folder = std::filesystem::temp_directory_path() / "tumble-bench-XXXXXX";
  int status = EXIT_SUCCESS;
  try {
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make " + folder);
    tumble::RunAll(folder);
  } catch (const std::exception& error) {
    fmt::print(stderr, "tumble-bench: {}\n", error.what());
    status = EXIT_FAILURE;
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return status;
}
