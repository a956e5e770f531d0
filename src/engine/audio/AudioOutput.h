#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"

struct Mix_Chunk;

namespace tumble {

// The way to the loudspeaker. Until it is opened the game runs just the same, in silence.
class AudioOutput {
 public:
  // False when there is no audio device. The output closes with the engine.
  static bool Open();
};

// One clip sounding on the output for as long as this object lives. It is mute when the output is closed or
// all its channels are taken.
class Voice {
 public:
  Voice(Asset<AudioClip> clip, bool isLoop, float volume);
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;
  ~Voice();

  void SetVolume(float volume);
  void SetPaused(bool isPaused);

 private:
  // The mixer's thread reads the clip's samples in place.
  Asset<AudioClip> _clip;
  std::unique_ptr<Mix_Chunk> _chunk;
  std::optional<int> _channel;
};

}  // namespace tumble
