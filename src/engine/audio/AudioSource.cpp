/*
 * Keeps a list of running sounds, each pairing a Voice with a countdown of its clip's length. Play
 * and PlayOneShot add to it, and OnFrame drops a sound when its countdown runs out, which also
 * destroys its Voice.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameTime.h"

namespace tumble {

// The clip must not be null; both callers check. Infinity stays infinite however much is
// subtracted, so a loop never runs out.
AudioSource::Sound::Sound(const Asset<AudioClip>& clip, bool isOneShot, bool isLoop, float volume)
    : Output(clip, isLoop, volume),
      IsOneShot(isOneShot),
      SecondsLeft(isLoop ? std::numeric_limits<float>::infinity() : clip->Seconds()) {}

void AudioSource::Play() {
  std::erase_if(_sounds, [](const Sound& sound) { return !sound.IsOneShot; });
  UnPause();
  if (Clip) _sounds.emplace_back(Clip, false, IsLoop, _volume);
}

void AudioSource::PlayOneShot(Asset<AudioClip> clip) {
  UnPause();
  if (clip) _sounds.emplace_back(clip, true, false, _volume);
}

void AudioSource::Stop() {
  _sounds.clear();
  _isPaused = false;
}

void AudioSource::Pause() {
  _isPaused = true;
  PauseOutput(true);
}

void AudioSource::UnPause() {
  _isPaused = false;
  PauseOutput(false);
}

void AudioSource::SetVolume(float volume) {
  _volume = volume > 0 ? std::min(volume, 1.0f) : 0;
  for (Sound& sound : _sounds) sound.Output.SetVolume(_volume);
}

void AudioSource::OnFrame() {
  if (_isPaused) return;
  for (Sound& sound : _sounds) sound.SecondsLeft -= GameTime::UnscaledDelta();
  std::erase_if(_sounds, [](const Sound& sound) { return sound.SecondsLeft <= 0; });
}

// When the application resumes, a source that was paused by itself stays paused.
void AudioSource::OnApplicationPause(bool isPaused) { PauseOutput(isPaused || _isPaused); }

void AudioSource::PauseOutput(bool isPaused) {
  for (Sound& sound : _sounds) sound.Output.SetPaused(isPaused);
}

}  // namespace tumble
