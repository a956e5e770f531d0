#pragma once

namespace tumble {

// On a machine without a sound card, ALSA fills standard error with its search for one. Call this before the
// audio output is opened.
void QuietAlsa();

}  // namespace tumble
