#include <gmock/gmock.h>

#include "support/ChildProcess.h"
#include "support/ScopedVariable.h"

namespace tumble {
namespace {

// ./play up to where it installs packages, which a stand-in reports and stops at. Where the game could find
// no display it says so in the game's own words before that, unless it is only asked for its help or version.
TEST(PlayScriptTest, SaysThatThereIsNoDisplayBeforeItInstallsOrBuilds) {
  const std::filesystem::path source = std::filesystem::path(TUMBLE_MASTER_DIR).parent_path();
  const TempDirectory tree;
  copy(source / "play", tree.Path());
  tree.Write("tools/install-packages", "#!/bin/sh\necho installing >&2\nexit 3\n");
  permissions(tree.Path() / "tools/install-packages", std::filesystem::perms::owner_exec,
              std::filesystem::perm_options::add);

  const TempDirectory home;
  const ScopedVariable dataHome("XDG_DATA_HOME", home.Path().string());
  const ScopedVariable audio("SDL_AUDIODRIVER", "none-such");
  ScopedVariable x11("DISPLAY", std::nullopt);
  ScopedVariable wayland("WAYLAND_DISPLAY", std::nullopt);
  ScopedVariable runtime("XDG_RUNTIME_DIR", std::nullopt);
  ChildProcess game({BuiltProgram("tumble-trek")});
  ASSERT_EQ(game.Wait(), EXIT_FAILURE);
  const std::string refusal = game.Errors();

  struct Case {
    std::vector<std::string> Options;
    std::optional<std::string> X11, Wayland, Runtime;
    bool IsRefused = false;
  };
  const Case cases[] = {{.IsRefused = true},
                        {.Options = {"--version"}},
                        {.Options = {"--help"}},
                        {.Options = {"-h"}},
                        {.X11 = ":99"},
                        {.Wayland = "wayland-9", .Runtime = home.Path()},
                        // Without the runtime folder the game looks for X alone.
                        {.Wayland = "wayland-9", .IsRefused = true}};
  for (const Case& c : cases) {
    x11.Set(c.X11);
    wayland.Set(c.Wayland);
    runtime.Set(c.Runtime);
    std::vector<std::string> command{tree.Path() / "play"};
    command.insert(command.end(), c.Options.begin(), c.Options.end());
    ChildProcess play(command);
    const std::string at =
        testing::PrintToString(c.Options) + " on " + c.X11.value_or("") + c.Wayland.value_or("");
    if (c.IsRefused) {
      EXPECT_EQ(play.Wait(), EXIT_FAILURE) << at;
      EXPECT_EQ(play.Errors(), refusal) << at;
    } else {
      EXPECT_EQ(play.Wait(), 3) << at;
      EXPECT_EQ(play.Errors(), "installing\n") << at;
    }
  }
}

}  // namespace
}  // namespace tumble
