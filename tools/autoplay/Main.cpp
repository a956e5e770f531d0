/*
 * Reads the command line, plays the asked number of races in one game and prints a line for each.
 * AddOptions ties the options to the settings, Play sets up the game and lets Playthrough run it,
 * and Print formats each report. Failures travel as exceptions up to main, which writes them to
 * standard error and returns a failing status.
 */
#include <algorithm>
#include <fstream>
#include <iostream>
#include <numeric>
#include <random>

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <unistd.h>

#include "autoplay/Playthrough.h"
#include "data/tables/PlayerTables.h"
#include "engine/core/Screen.h"
#include "platform/desktop/TempDirectory.h"

namespace tumble {
namespace {

// Random taps reach the policy links, and must not start a browser.
class NoUrlOpener : public UrlOpener {
 public:
  bool Open(const std::string&) override { return false; }
};

// The second field of statm counts resident pages: 25600 pages of 4096 bytes give 100. The result
// is 0 where the file cannot be read.
double ResidentMegabytes() {
  double pages = 0;
  double residentPages = 0;
  std::ifstream("/proc/self/statm") >> pages >> residentPages;
  return residentPages * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// Takes the report by value, as it sorts the frame times. There must be at least one of them, for
// the mean and for the index below.
void Print(RaceReport report) {
  std::vector<double>& frames = report.FrameMilliseconds;
  std::ranges::sort(frames);
  const double mean = std::reduce(frames.begin(), frames.end()) / double(frames.size());
  const std::string audited =
      report.BallFaults ? fmt::format(R"(,"ball_faults":{})", *report.BallFaults) : "";
  // Doubled braces print as one. The 99th percentile is picked by index: for 200 sorted frames,
  // 200 * 99 / 100 = 198, the second longest.
  std::cout << fmt::format(
                   R"({{"level":{},"stage":{},"result":"{}","seconds":{:.2f},"coins":{},)"
                   R"("frame_ms_mean":{:.3f},"frame_ms_p99":{:.3f},"reload_ms":{:.1f},"rss_mb":{:.1f},)"
                   R"("skins_shown":{}{}}})",
                   report.Level, report.Stage, report.Result, report.Seconds, report.Coins, mean,
                   frames[frames.size() * 99 / 100], report.ReloadMilliseconds, ResidentMegabytes(),
                   report.SkinsShown, audited)
            << std::endl;
}

// The options write through references after this has returned, so settings and races must live
// until the parsing is done.
void AddOptions(CLI::App& app, PlaythroughSettings& settings, int& races) {
  const std::map<std::string, Style> styles{
      {"good", Style::Good}, {"idle", Style::Idle}, {"random", Style::Random}, {"forward", Style::Forward}};
  const auto atLeast = [](int least) {
    // The empty description keeps the huge upper bound out of the help text.
    return CLI::Range(least, std::numeric_limits<int>::max()).description("");
  };
  const auto addStyle = [&](const char* option, auto& style, const char* help) {
    // Captures a copy of the map, since this runs during the parsing, when the local one is gone.
    const auto choose = [&style, styles](const std::string& name) { style = styles.at(name); };
    app.add_option_function<std::string>(option, choose, help)->check(CLI::IsMember(styles));
  };

  app.description("Plays Tumble Trek in simulated time and prints a line of JSON for each race.");
  // ParseOptions must have added this option before it calls here, since get_option throws on an
  // unknown name.
  app.get_option("--data-dir")->description("Where the save lives (default: a temporary folder)");
  app.add_option("--races", races, "How many races to play (default 1)")->check(atLeast(0));
  addStyle("--style", settings.PlayStyle, "How to play (default good)");
  addStyle("--screens", settings.ScreenStyle, "How to go through the screens (default: as --style)");
  app.add_option("--level", settings.Level, "Set the saved level first")->check(atLeast(1));
  app.add_option("--fps", settings.FramesPerSecond, "Frames a simulated second (default 30)")
      ->check(CLI::Range(10, 1000));
  app.add_option("--late", settings.LateSeconds, "Seconds of hands off after each start")->check(atLeast(0));
  app.add_option("--audit", settings.Ledger, "List the payments here, and audit the balance and the balls")
      ->type_name("FILE");
  app.add_flag_callback(
      "--render", [&settings] { settings.DrawInterval = 1; }, "Draw every frame");
  app.add_option("--render-every", settings.DrawInterval, "Draw one frame in this many")->check(atLeast(1));
  app.add_option("--shots", settings.ShotsDirectory, "Save a picture of every screen and obstacle here")
      ->type_name("DIR");
}

void Play(std::span<const char* const> arguments) {
  PlaythroughSettings settings;
  int races = 1;
  auto options = ParseOptions(arguments, [&](CLI::App& app) { AddOptions(app, settings, races); });
  if (!options) return;

  // Declared before the game and so destroyed after it, which keeps the folder there for as long
  // as the game may write to it.
  std::optional<TempDirectory> scratch;
  if (options->Desktop.DataDirectory.empty()) options->Desktop.DataDirectory = scratch.emplace().Path();
  options->Desktop.IsSimulated = true;
  options->Window.IsOffscreen = true;
  // The game and the simulated player get the same seed, and the error for a stuck race names it.
  options->Seed = settings.Seed = options->Seed.value_or(std::random_device()());

  Application game(*options);
  game.Services().Urls = std::make_unique<NoUrlOpener>();
  game.Start();
  if (settings.DrawInterval > 0 || !settings.ShotsDirectory.empty()) game.OpenWindow(options->Window);
  // Needed without a window too, since taps and hit tests work in pixels of this size.
  Screen::Resize(Vec2(options->Window.Width, options->Window.Height));

  Playthrough play(game, settings);
  play.Boot();
  for (int race = 0; race < races; ++race) {
    const RaceReport report = play.PlayRace();
    // Comes before the check, so that a stuck race leaves its line as well.
    Print(report);
    if (report.Result == "stuck")
      throw std::runtime_error(fmt::format("a race got stuck (seed {})", settings.Seed));
  }
  // Which also makes the game try once more what it could not save.
  game.SetInBackground(true);
  if (PlayerSaves::I().HasUnsaved())
    throw std::runtime_error("the game could not save the player's progress");
}

}  // namespace
}  // namespace tumble

int main(int argc, char** argv) {
  // Catching here also makes sure that the destructors in Play run, which is not guaranteed for an
  // uncaught exception.
  try {
    tumble::Play({argv, argv + argc});
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << "tumble-autoplay: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
