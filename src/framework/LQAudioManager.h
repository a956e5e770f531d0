#pragma once

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/motion/Tween.h"
#include "framework/LQResource.h"
#include "framework/LQSingletonComponent.h"

namespace tumble {

// The game's two sound channels, effects and music. While the player has switched sound off, playing and
// stopping do nothing; volumes, pauses and fades always act.
class LQAudioManager : public LQSingletonComponent<LQAudioManager> {
 public:
  void Describe(Fields& fields) override;

  AudioSource* SESource() const { return _seSource; }
  AudioSource* BgmSource() const { return _bgmSource; }

  // These live in memory only: the volumes of the player's record arrive when someone sets them here.
  float SeVolume() const { return _seVolume; }
  float BgmVolume() const { return _bgmVolume; }
  void SetSEVolume(float volume);
  void SetBgmVolume(float volume);

  // Effects overlap, and each plays once: `isLoop` only sets the channel's flag.
  void PlaySE(std::string_view seName, bool isLoop);
  void StopSE();

  // False when sound is off or the channel has a track already, which then goes on undisturbed.
  bool PlayBGM(std::string_view name, bool isLoop, LQResource::LoadType loadType);
  void StopBGM();
  void PauseBGM() { _bgmSource->Pause(); }
  void UnPauseBGM() { _bgmSource->UnPause(); }
  bool IsBGMPlaying() const { return _bgmSource->IsPlaying(); }

  void FadeInBGM(std::string_view path, float time, bool isLoop, LQResource::LoadType loadType);
  void FadeOutBGM(float time);
  void CrossFadeBGM(std::string path, float outTime, float inTime, bool isLoop,
                    LQResource::LoadType loadType);

 private:
  Tween FadeBgmTo(float volume, float time);
  void ClearBgm();

  Ref<AudioSource> _seSource;
  Ref<AudioSource> _bgmSource;
  float _seVolume = 1;
  float _bgmVolume = 1;
  std::optional<Tween> _bgmFadeProcess;
};

}  // namespace tumble
