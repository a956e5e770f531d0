#pragma once

namespace tumble {

void RegisterAudioComponents();

}  // namespace tumble
