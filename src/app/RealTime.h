#pragma once

#include <functional>

#include "app/Options.h"

namespace tumble {

// Plays the game in a window, in real time, until the player or the game ends it. `isDone` is asked after
// each picture and may end it sooner. Throws when the game cannot start, stops on a fault or ends with the
// player's progress unsaved, and where there is a display, first tells the player why in a box that waits for
// a click.
void PlayInRealTime(
    const Options& options, const std::function<bool()>& isDone = [] { return false; });

}  // namespace tumble
