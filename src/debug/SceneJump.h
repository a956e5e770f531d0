#pragma once

#include <string_view>

namespace tumble::DebugMenu {

// Loads a scene from the middle of anything. Ads and the footsteps' loop outlive scenes, and whoever started
// them gets no chance to end them, so this does.
void JumpToScene(std::string_view name);
void ReloadScene();

}  // namespace tumble::DebugMenu
