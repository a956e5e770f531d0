// The game's data layer under stress, without a window. tools/soak drives it.

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "PayloadFuzzer.h"
#include "app/Application.h"
#include "data/master/DBModel.h"
#include "data/master/MasterAPIClient.h"
#include "data/tables/PlayerTables.h"
#include "framework/Service.h"

namespace tumble {
namespace {

constexpr int BootSeconds = 60;

// A crash is the failure; the counts show how deep the files got.
void ReadDamagedPayloads(const Options& options, int count) {
  const MasterSource master(TUMBLE_MASTER_DIR);
  PayloadFuzzer fuzzer(master, options.Desktop.Game.ScrambleByte, options.Seed.value_or(0));
  VersionMasterModel version;
  GameMasterModel game;

  int unwrapped = 0;
  int parsed = 0;
  int mapped = 0;
  for (int i = 0; i < count; ++i) {
    const std::string text = MasterAPIClient::GetUnzipData(fuzzer.NextFile());
    unwrapped += !text.empty();
    const auto payload = MasterPayload::Parse(text);
    parsed += payload.has_value();
    mapped += payload && version.CacheFromJson(*payload) && game.CacheFromJson(*payload);
  }
  fmt::print("{} files: {} unwrapped, {} parsed, {} mapped\n", count, unwrapped, parsed, mapped);
}

// Prints the balance as it was loaded and after every save that reached the file, so that whoever kills the
// process knows what the save must hold. A save that fails is the game's to report.
void BootAndSave(Application& game, int saves) {
  game.Start();
  for (int frame = 0; !DBModel::I().IsCompleteReady(); ++frame) {
    if (frame == BootSeconds * GlobalParameter::Fps) throw std::runtime_error("the boot did not finish");
    game.Step(1.0f / GlobalParameter::Fps);
  }
  for (int i = 0; i <= saves; ++i) {
    if (i > 0) Service::Player()->AddCoin(1);
    if (PlayerSaves::I().HasUnsaved()) continue;
    fmt::print("{}\n", Service::Player()->Coin());
    std::fflush(stdout);
  }
  game.SetInBackground(true);
}

}  // namespace
}  // namespace tumble

int main(int argc, char** argv) try {
  using namespace tumble;

  int payloads = 0;
  int saves = 0;
  auto options = ParseOptions({argv, argv + argc}, [&](CLI::App& app) {
    auto* fuzz =
        app.add_option("--payloads", payloads, "Read this many damaged master files instead of booting");
    app.add_option("--saves", saves, "After the boot, add a coin and save this many times")
        ->check(CLI::NonNegativeNumber)
        ->excludes(fuzz);
  });
  if (!options) return EXIT_SUCCESS;
  options->Desktop.IsSimulated = true;

  Application game(*options);
  payloads > 0 ? ReadDamagedPayloads(*options, payloads) : BootAndSave(game, saves);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "tumble-drill: {}\n", error.what());
  return EXIT_FAILURE;
}
