#pragma once

#include <functional>

#include "app/Options.h"

namespace tumble {

// Plays the game in a window, in real time, until the player or the game ends it. `isDone` is asked after
// each picture and may end it sooner.
void PlayInRealTime(
    const Options& options, const std::function<bool()>& isDone = [] { return false; });

}  // namespace tumble
