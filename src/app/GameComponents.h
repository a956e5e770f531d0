#pragma once

namespace tumble {

// Makes every component of the game known to scenes and templates.
void RegisterGameComponents();

}  // namespace tumble
