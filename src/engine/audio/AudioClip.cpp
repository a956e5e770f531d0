/*
 * Decodes a whole WAV file and converts it in one pass to 16-bit mono at SampleRate. The result is
 * null if any step fails.
 */
#include "engine/audio/AudioClip.h"

#include <SDL_audio.h>

namespace tumble {

Asset<AudioClip> AudioClip::FromFile(const std::filesystem::path& file) {
  SDL_AudioSpec format;
  Uint8* bytes = nullptr;
  Uint32 size = 0;
  if (!SDL_LoadWAV(file.c_str(), &format, &bytes, &size)) return nullptr;
  const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> wave(bytes, &SDL_FreeWAV);

  const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> converter(
      SDL_NewAudioStream(format.format, format.channels, format.freq, AUDIO_S16SYS, 1, SampleRate),
      &SDL_FreeAudioStream);
  if (!converter || SDL_AudioStreamPut(converter.get(), wave.get(), static_cast<int>(size)) != 0)
    return nullptr;
  // The converter may hold back its last samples until it is flushed; without this the size read
  // below could miss the sound's tail.
  SDL_AudioStreamFlush(converter.get());

  auto clip = std::make_shared<AudioClip>();
  const int convertedSize = SDL_AudioStreamAvailable(converter.get());
  clip->Samples.resize(convertedSize / sizeof(int16_t));
  // A conversion that yields no bytes counts as a failure too.
  return SDL_AudioStreamGet(converter.get(), clip->Samples.data(), convertedSize) > 0 ? clip : nullptr;
}

}  // namespace tumble
