// Times the launch, and the storage work that a frame may have to do. The files lie in the temporary folder,
// so TMPDIR chooses the disk.

#include <chrono>
#include <cstdlib>

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <sqlcipher/sqlite3.h>

#include "app/RealTime.h"
#include "data/master/DBModel.h"
#include "data/master/GlobalMasterEnv.h"
#include "data/master/URL.h"
#include "data/sqlite/QueryBuilder.h"
#include "engine/Engine.h"
#include "engine/core/Owner.h"
#include "engine/scene/Scenes.h"
#include "framework/Globals.h"
#include "platform/desktop/PackageDirectory.h"
#include "platform/desktop/TempDirectory.h"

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

// A new player's options, with the built-in server.
Options OptionsFor(const TempDirectory& folder) {
  Options options;
  options.Desktop.DataDirectory = folder.Path();
  options.Desktop.Game.ContentUrl.clear();
  options.Window.IsOffscreen = true;
  return options;
}

// A save as it is in play: it shares its file with the master tables, whose list every open reads.
struct Storage {
  Storage() {
    Finish(Frames, DBModel::I().Init(Fail));
    Finish(Frames, DownloadGameMaster());
  }

  TempDirectory Folder;
  DesktopPlatform Services{OptionsFor(Folder).Desktop};
  Engine Frames{{.ResourceRoot = PackageDirectory() / "resources"}};
};

// A first start, up to the first picture of the home screen. 2 s of it are the boot's fixed pause.
void LaunchToHome(benchmark::State& state) {
  setenv("TZ", "UTC", 1);  // nobody is there to agree to the terms
  for ([[maybe_unused]] auto _ : state) {
    const TempDirectory folder;
    const auto start = std::chrono::steady_clock::now();
    PlayInRealTime(OptionsFor(folder), [&] {
      const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
      if (elapsed > std::chrono::minutes(1)) Fail();
      if (Scenes::ActiveName() != GlobalSceneName::InGame) return false;
      state.SetIterationTime(elapsed.count());
      return true;
    });
  }
}

void PlayerSave(benchmark::State& state) {
  const Storage storage;
  PlayerInfoDAO& table = DBModel::I().Player.PlayerInfo;
  for ([[maybe_unused]] auto _ : state) {
    ++table.Value()->Coin;
    if (!table.SaveAll()) return state.SkipWithError("the save failed");
  }
}

// The statements of a player save, on a file without a key. The game's own layer refuses to write one.
void PlayerSaveUnencrypted(benchmark::State& state) {
  const Storage storage;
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

  for ([[maybe_unused]] auto _ : state) {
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
void GameMasterDownload(benchmark::State& state) {
  Storage storage;
  GameMasterModel& game = DBModel::I().Game;
  for ([[maybe_unused]] auto _ : state) {
    Finish(storage.Frames, DownloadGameMaster());
    if (!game.IsSaved()) return state.SkipWithError("the rewrite failed");
  }
}

BENCHMARK(LaunchToHome)->UseManualTime()->Iterations(1);
BENCHMARK(PlayerSave)->UseRealTime();
BENCHMARK(PlayerSaveUnencrypted)->UseRealTime();
BENCHMARK(GameMasterDownload)->UseRealTime();

}  // namespace
}  // namespace tumble

int main(int argc, char** argv) {
  benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
  try {
    benchmark::RunSpecifiedBenchmarks();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "tumble-bench: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
