#include "engine/audio/AudioOutput.h"

#include <algorithm>
#include <array>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/Systems.h"

namespace tumble {
namespace {

constexpr int ChannelCount = 16;
// 23 ms: soon enough after a bump, and long enough not to run dry while software drawing has every core.
constexpr int BufferSamples = 1024;

struct Mixer {
  ~Mixer() {
    if (!IsOpen) return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool IsOpen = false;
  // A channel stays with its voice after the sound has ended, so that no voice can silence a later one.
  std::array<bool, ChannelCount> IsTaken{};
};

}  // namespace

bool AudioOutput::Open() {
  Mixer& mixer = System<Mixer>();
  if (mixer.IsOpen) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;

  constexpr int NoFormatChanges = 0;
  if (Mix_OpenAudioDevice(AudioClip::SampleRate, AUDIO_S16SYS, 1, BufferSamples, nullptr, NoFormatChanges) !=
      0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(ChannelCount);
  mixer.IsOpen = true;
  return true;
}

Voice::Voice(Asset<AudioClip> clip, bool isLoop, float volume) : _clip(std::move(clip)) {
  Mixer& mixer = System<Mixer>();
  const auto free = std::ranges::find(mixer.IsTaken, false);
  if (!mixer.IsOpen || free == mixer.IsTaken.end()) return;
  *free = true;
  _channel = static_cast<int>(free - mixer.IsTaken.begin());

  _chunk = std::make_unique<Mix_Chunk>();
  _chunk->abuf = reinterpret_cast<Uint8*>(const_cast<int16_t*>(_clip->Samples.data()));
  _chunk->alen = static_cast<Uint32>(_clip->Samples.size() * sizeof(int16_t));
  _chunk->volume = MIX_MAX_VOLUME;
  SetVolume(volume);
  Mix_PlayChannel(*_channel, _chunk.get(), isLoop ? -1 : 0);
}

Voice::~Voice() {
  if (!_channel) return;
  Mix_HaltChannel(*_channel);
  System<Mixer>().IsTaken[*_channel] = false;
}

void Voice::SetVolume(float volume) {
  if (_channel) Mix_Volume(*_channel, static_cast<int>(volume * MIX_MAX_VOLUME));
}

void Voice::SetPaused(bool isPaused) {
  if (_channel) (isPaused ? Mix_Pause : Mix_Resume)(*_channel);
}

}  // namespace tumble
