/*
 * Checks a folder of master tables, or packs it for a content host, as the subcommand says. Either
 * way the problems go to the error stream and make the exit code a failure, and nothing is packed
 * unless there are none.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "MasterCheck.h"
#include "platform/desktop/PackageDirectory.h"

int main(int argc, char** argv) try {
  using namespace tumble;

  std::string folder;
  std::string out;
  std::set<std::string> leftOut;
  std::string resources = PackageDirectory() / "resources";
  int scrambleByte = TUMBLE_SCRAMBLE_BYTE;

  CLI::App app("Checks Tumble Trek's master tables, and packs them for a content host.", "tumble-master");
  // Exactly one subcommand must be given, so below, not check means pack.
  app.require_subcommand(1);
  auto* check = app.add_subcommand("check", "Name every row that the game could not rely on");
  auto* pack = app.add_subcommand("pack", "Write the tree that a content host serves");
  for (auto* command : {check, pack}) {
    command->add_option("DIR", folder, "The folder of tables")->required()->check(CLI::ExistingDirectory);
  }
  check->add_option("--resources", resources,
                    "Where named templates are looked for; by default the game's own");
  pack->add_option("OUT", out, "The folder to write")->required();
  pack->add_option("--scramble-byte", scrambleByte, "Must equal the game's")
      ->check(CLI::Range(0, 255))
      ->capture_default_str();
  pack->add_option("--leave-out", leftOut, "Leave this table out, to see what a game makes of a faulty host");
  // Returns from main by itself after a help request or a wrong argument.
  CLI11_PARSE(app, argc, argv);

  const MasterSource master(folder);
  // Packing stops only at what MasterSource itself reports; check also looks at what the rows say.
  const auto problems = *check ? CheckMaster(master, resources) : master.Problems();
  for (const auto& problem : problems) fmt::print(stderr, "{}\n", problem);
  if (!problems.empty()) return EXIT_FAILURE;
  // The option's range of 0 to 255 keeps this cast from losing anything.
  if (*pack) master.Pack(out, static_cast<uint8_t>(scrambleByte), leftOut);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "tumble-master: {}\n", error.what());
  return EXIT_FAILURE;
}
