/*
 * Turns a command line, and a settings file that it may name, into the Options that the game runs
 * with. A fresh Options holds the build's defaults, AddGameOptions ties each option to a field of
 * it, and CLI11 then writes the given values over those defaults. Numbers, the window's size and
 * the ad kind are taken as text and converted here. The two addresses are tidied last, once file
 * and command line have both been read.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/BuildSettings.h"
#include "data/sqlite/SQLiteHelper.h"
#include "data/sqlite/SaveFileUtility.h"
#include "framework/NumberText.h"
#include "platform/Files.h"
#include "platform/desktop/CurlHttpClient.h"

namespace tumble {
namespace {

// A settings file holds a line for each of a dozen options. A line that CLI11 cannot take is repeated in the
// error, which must stay one line that a player can read.
constexpr uintmax_t LargestSettingsFile = 64 << 10;
constexpr size_t LongestSettingsLine = 1024;

// CLI11's own conversion would take "-1" and "010" for numbers that nobody meant.
template <class T>
T NumberOf(const std::string& option, const std::string& text) {
  if (const auto number = ParseBareNumber<T>(text)) return *number;
  // A uint8_t is promoted to int by to_string, so the limit named for --scramble-byte reads 255.
  throw CLI::ValidationError(option,
                             "expected a number from 0 to " + std::to_string(std::numeric_limits<T>::max()));
}

WindowSettings WindowOf(std::string_view size) {
  const size_t cross = size.find('x');
  // For "540x960" the cross is at 3, which gives 540 and 960. Without a cross the whole text is
  // the width and the height is 0. A side that is no bare number becomes 0 too, so one range check
  // below deals with malformed and misfit sizes alike.
  const int width = ParseBareNumber<int>(size.substr(0, cross)).value_or(0);
  const int height = cross == size.npos ? 0 : ParseBareNumber<int>(size.substr(cross + 1)).value_or(0);
  if (std::min(width, height) < WindowSettings::SmallestSide ||
      std::max(width, height) > WindowSettings::LargestSide) {
    throw CLI::ValidationError("--window", "expected a size such as 540x960, each side from " +
                                               std::to_string(WindowSettings::SmallestSide) + " to " +
                                               std::to_string(WindowSettings::LargestSide));
  }
  return {.Width = width, .Height = height};
}

AdsKind AdsKindOf(std::string_view name) {
  if (name == "house") return AdsKind::House;
  if (name == "none") return AdsKind::None;
  throw CLI::ValidationError("--ads", "expected house or none");
}

// Paths get appended to the address, so it loses its last slashes and must have no query.
void TidyAddress(const std::string& option, std::string& url) {
  // An empty address is accepted as it is.
  if (url.empty()) return;
  // An ending such as "master//" becomes "master". When the text is nothing but slashes, the
  // search gives npos, npos + 1 wraps to 0 and everything is erased.
  url.erase(url.find_last_not_of('/') + 1);
  // A path appended behind a ? or # would become part of the query or fragment.
  if (!CurlHttpClient::IsAllowed(url) || url.find_first_of("?#") != url.npos) {
    throw CLI::ValidationError(option,
                               "expected an https address without a query (http only for this machine)");
  }
}

// CLI11 reads the file itself, and would wait for a named pipe or read a device without end. An absent file
// is left for it to name.
std::string CheckSettingsFile(const std::string& file) {
  // CLI11 takes a returned text as the error and an empty one as a pass. The size and kind of file
  // are checked before anything is read.
  if (const auto misfit = FindMisfit(file, LargestSettingsFile)) return file + " is " + *misfit;
  // A file that cannot be read counts as empty here and passes, which leaves the error to CLI11.
  const std::string text = ReadFile(file, LargestSettingsFile).value_or("");
  std::string_view rest = text;
  for (size_t number = 1; !rest.empty(); ++number) {
    // The last line may lack its newline; find then gives npos, and the rest's size stands in for
    // it.
    const size_t end = std::min(rest.find('\n'), rest.size());
    // The newline is not counted, so a line of exactly 1024 bytes still passes.
    if (end > LongestSettingsLine)
      return fmt::format("line {} of {} is longer than {} characters", number, file, LongestSettingsLine);
    // Drops the line and its newline, but no more than is left, as remove_prefix past the end is
    // undefined. With "ab\ncd" left it drops 3, then min(3, 2) = 2, and the loop ends.
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return {};
}

// The callbacks and the flag write into `options` by reference during the parse, so it must stay
// in place until the parse is over.
void AddGameOptions(CLI::App& app, Options& options) {
  using Text = const std::string&;
  Settings& game = options.Desktop.Game;
  const auto add = [&app](Text name, Text type, Text help, const std::function<void(Text)>& take) {
    app.add_option_function<std::string>(name, take, help)->type_name(type);
  };

  add("--data-dir", "DIR", "Where the save lives (default: the per-user folder)",
      [&](Text text) { options.Desktop.DataDirectory = text; });
  add("--content-url", "URL", "Where master data is downloaded from",
      [&](Text text) { game.ContentUrl = text; });
  add("--policy-url", "URL", "The host of the terms and privacy pages",
      [&](Text text) { game.PolicyUrl = text; });
  add("--scramble-byte", "N",
      "The byte that master data is scrambled with (default " + std::to_string(game.ScrambleByte) + ")",
      [&](Text text) { game.ScrambleByte = NumberOf<uint8_t>("--scramble-byte", text); });
  add("--attribution-key", "KEY", "The attribution service's key",
      [&](Text text) { game.AttributionKey = text; });
  add("--window", "WxH", "The window's size (default 540x960)",
      [&](Text text) { options.Window = WindowOf(text); });
  add("--seed", "N", "Makes the random choices repeat",
      [&](Text text) { options.Seed = NumberOf<uint64_t>("--seed", text); });
  add("--ads", "house|none", "With none, no ad ever loads (default house)",
      [&](Text text) { game.Ads = AdsKindOf(text); });
  app.add_flag("--developer", game.IsDeveloper, "Place the debug menu");
  app.set_config("--config", "", "Read options from a file of lines such as: ads = none")
      ->type_name("FILE")
      ->check(CLI::Validator(CheckSettingsFile, "FILE"))
      // So that the check comes before CLI11 reads the file.
      ->trigger_on_parse();
  // A name in the settings file that matches no option is an error, so a misspelt setting does not
  // go unnoticed.
  app.allow_config_extras(CLI::config_extras_mode::error);
  app.set_version_flag("--version", std::string("Tumble Trek ") + BuildSettings::Version);
}

}  // namespace

Options::Options()
    : Desktop{.Game = {.ContentUrl = BuildSettings::ContentUrl,
                       .PolicyUrl = BuildSettings::PolicyUrl,
                       .ScrambleByte = BuildSettings::ScrambleByte,
                       .AttributionKey = BuildSettings::AttributionKey},
              .AppVersion = BuildSettings::Version} {
  using Database = SQLiteHelper::Define;
  // The database and its journal, named by a suffix to the database's name, share one size limit,
  // while the key file has its own.
  Desktop.GameFiles = {
      {std::string(Database::DB_NAME), Database::MaxFileBytes},
      {std::string(Database::DB_NAME) + std::string(Database::JOURNAL_SUFFIX), Database::MaxFileBytes},
      {SaveFileUtility::KeyFileName, SaveFileUtility::KeyFileMaxBytes}};
}

std::optional<Options> ParseOptions(std::span<const char* const> arguments,
                                    const std::function<void(CLI::App&)>& addOptions) {
  Options options;
  CLI::App app("Tumble Trek: roll a snowball, build your way across, and beat the others to the goal.");
  AddGameOptions(app, options);
  // Added before the parse, so that --help lists a tool's options and the settings file may hold
  // them.
  if (addOptions) addOptions(app);

  try {
    app.parse(static_cast<int>(arguments.size()), arguments.data());
  } catch (const CLI::Success& answered) {
    app.exit(answered);
    return std::nullopt;
  }
  // Runs on whatever value stands after the parse, so a build default is tidied and checked as
  // well.
  TidyAddress("--content-url", options.Desktop.Game.ContentUrl);
  TidyAddress("--policy-url", options.Desktop.Game.PolicyUrl);
  return options;
}

}  // namespace tumble
