#pragma once

#include <optional>

#include "engine/core/Input.h"

union SDL_Event;

namespace tumble {

// What an SDL event means to the engine, if anything. SDL counts the window's points from the top, the engine
// its pixels from the bottom; on a dense screen there are more pixels than points.
std::optional<InputEvent> TranslateInput(const SDL_Event& event, Vec2 windowPoints, Vec2 windowPixels);

}  // namespace tumble
