#pragma once

#include <string>

namespace tumble {

// Tells the player in a box on the desktop why the game stops, and waits until they close it, or until
// SIGINT, SIGTERM or SIGHUP ends the game, which takes the box with it. False when there is no display to
// show it on.
bool ShowStopNotice(std::string reason);

}  // namespace tumble
