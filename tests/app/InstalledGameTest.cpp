#include <algorithm>
#include <csignal>

#include "engine/core/Screen.h"
#include "support/GameTest.h"
#include "support/LoggedEvents.h"
#include "support/Pointer.h"
#include "support/VirtualDisplay.h"

namespace tumble {
namespace {

using InstalledGameTest = GameTest;

TEST_F(InstalledGameTest, ARealMouseTakesItFromTheBootIntoARace) {
  // A game in simulated time tells where the button is.
  ASSERT_TRUE(Boot());
  RunSeconds(1);
  const glm::ivec2 screen = Screen::Size();
  const glm::ivec2 button = Pointer::CenterOf(*Scenes::FindNode("StartBtn"));
  Stop();

  const TempDirectory prefix;
  ChildProcess install({"cmake", "--install", BuiltProgram(""), "--prefix", prefix.Path()});
  ASSERT_EQ(install.Wait(), EXIT_SUCCESS) << install.Errors();

  // The window fills the display, so that both count from the same corner.
  const VirtualDisplay display(std::to_string(screen.x) + "x" + std::to_string(screen.y));
  const ScopedVariable audio("SDL_AUDIODRIVER", "dummy");
  const TempDirectory save;
  ChildProcess game({prefix.Path() / "bin/tumble-trek", "--data-dir", save.Path()});

  // Clicks during the boot meet nothing, so it needs no timing.
  const auto hasStarted = [&] { return std::ranges::count(LoggedEvents(save.Path()), "Start:0001") > 0; };
  constexpr int Patience = 100;
  EXPECT_TRUE(Eventually(
      [&] {
        VirtualDisplay::Do({"mousemove", std::to_string(button.x), std::to_string(screen.y - button.y),
                            "click", "1", "sleep", "0.3"});
        return hasStarted() || !game.IsRunning();
      },
      Patience));
  EXPECT_TRUE(hasStarted());

  game.Signal(SIGTERM);
  EXPECT_EQ(game.Wait(), EXIT_SUCCESS);
  EXPECT_EQ(game.Errors(), "");
}

}  // namespace
}  // namespace tumble
