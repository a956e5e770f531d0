#pragma once

#include <stdexcept>
#include <string>

namespace tumble {

// The game's window and its boxes bear it.
inline constexpr const char* GameTitle = "Tumble Trek";

// There is no display on which a player would see the game.
struct NoDisplay : std::runtime_error {
  NoDisplay() : std::runtime_error("no display to open a window on") {}
};

// SDL's video, which a window needs, for as long as the object lives. Asked for first, it tells whether the
// game can be seen at all before anything else is set up.
class VideoSystem {
 public:
  // Throws NoDisplay where SDL would draw only into memory, unless that is what is asked for.
  explicit VideoSystem(bool isOffscreen);
  VideoSystem(const VideoSystem&) = delete;
  VideoSystem& operator=(const VideoSystem&) = delete;
  ~VideoSystem();

  // Whether the terminal that the game was started from has hung up since a window's video system started,
  // which asks the game to end as SIGINT and SIGTERM do.
  static bool HasHungUp();
};

}  // namespace tumble
