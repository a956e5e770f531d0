#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Resources.h"

namespace tumble {

// A sound, held whole in memory as the mono samples that the output plays. Loading needs no audio device.
struct AudioClip {
  static constexpr std::string_view Extension = ".wav";
  static constexpr int SampleRate = 44100;
  static Asset<AudioClip> FromFile(const std::filesystem::path& file);

  float Seconds() const { return static_cast<float>(Samples.size()) / SampleRate; }

  std::vector<int16_t> Samples;
};

}  // namespace tumble
