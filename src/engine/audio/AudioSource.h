#pragma once

#include <list>

#include "engine/audio/AudioOutput.h"
#include "engine/scene/Component.h"

namespace tumble {

// Plays a clip of its own and any number of one-shots over it, all at one volume. It keeps track of them by
// the frame clock, so it answers the same with and without an audio device. The time scale has no effect.
class AudioSource : public Component {
 public:
  // Starts Clip from its beginning.
  void Play();
  // Plays the clip once, whatever IsLoop says, over all that is sounding already.
  void PlayOneShot(Asset<AudioClip> clip);
  // These three act on the one-shots too.
  void Stop();
  void Pause();
  void UnPause();
  bool IsPlaying() const { return !_sounds.empty() && !_isPaused; }

  // From 0 to 1.
  float Volume() const { return _volume; }
  void SetVolume(float volume);

  Asset<AudioClip> Clip;
  bool IsLoop = false;

 protected:
  void OnFrame() override;
  void OnApplicationPause(bool isPaused) override;
  void OnDisable() override { Stop(); }

 private:
  struct Sound {
    Sound(const Asset<AudioClip>& clip, bool isOneShot, bool isLoop, float volume);

    Voice Output;
    bool IsOneShot;
    float SecondsLeft;
  };

  void PauseOutput(bool isPaused);

  std::list<Sound> _sounds;
  float _volume = 1;
  bool _isPaused = false;
};

}  // namespace tumble
