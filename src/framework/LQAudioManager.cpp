/*
 * Plays effects and music through two audio sources, loading clips by name. The music source's
 * Clip also marks the channel as taken: PlayBGM refuses while it is set, and ClearBgm frees it.
 * Fades share one tween slot, and a fade-out frees the channel only on completion.
 */
#include "framework/LQAudioManager.h"

#include "framework/Service.h"

namespace tumble {
namespace {

// Before the player service exists, sound counts as off.
bool IsSoundOn() { return Service::Player() && Service::Player()->Sound(); }

}  // namespace

void LQAudioManager::Describe(Fields& fields) {
  LQSingletonComponent::Describe(fields);
  fields("se_source", _seSource);
  fields("bgm_source", _bgmSource);
}

void LQAudioManager::SetSEVolume(float volume) {
  _seVolume = volume;
  _seSource->SetVolume(volume);
}

void LQAudioManager::SetBgmVolume(float volume) {
  _bgmVolume = volume;
  _bgmSource->SetVolume(volume);
}

void LQAudioManager::PlaySE(std::string_view seName, bool isLoop) {
  if (!IsSoundOn()) return;
  _seSource->Clip =
      LQResource::LoadAudioClip(JoinPath(ResourcesData::SE, seName), LQResource::LoadType::BuildIn);
  _seSource->SetVolume(_seVolume);
  _seSource->IsLoop = isLoop;
  _seSource->PlayOneShot(_seSource->Clip);
}

void LQAudioManager::StopSE() {
  if (IsSoundOn()) _seSource->Stop();
}

bool LQAudioManager::PlayBGM(std::string_view name, bool isLoop, LQResource::LoadType loadType) {
  if (!IsSoundOn() || _bgmSource->Clip) return false;
  _bgmSource->Clip = LQResource::LoadAudioClip(JoinPath(ResourcesData::BGM, name), loadType);
  // A finished fade-out leaves the source at volume 0, so the stored volume is put back for each
  // new track.
  _bgmSource->SetVolume(_bgmVolume);
  _bgmSource->IsLoop = isLoop;
  _bgmSource->Play();
  return true;
}

void LQAudioManager::StopBGM() {
  if (IsSoundOn()) ClearBgm();
}

void LQAudioManager::FadeInBGM(std::string_view path, float time, bool isLoop,
                               LQResource::LoadType loadType) {
  // The slot stays filled once a fade has been made. In a cross-fade, the outgoing fade has
  // therefore filled it, and the old track is cleared here; otherwise PlayBGM would refuse the new
  // one.
  if (_bgmFadeProcess) {
    ClearBgm();
    _bgmFadeProcess->Kill();
  }
  PlayBGM(path, isLoop, loadType);
  // Must follow PlayBGM, which sets the full volume, so that the fade rises from silence.
  _bgmSource->SetVolume(0);
  FadeBgmTo(_bgmVolume, time);
}

void LQAudioManager::FadeOutBGM(float time) {
  FadeBgmTo(0, time).OnComplete([this] { ClearBgm(); });
}

void LQAudioManager::CrossFadeBGM(std::string path, float outTime, float inTime, bool isLoop,
                                  LQResource::LoadType loadType) {
  // The lambda runs after this method has returned, so it keeps its own copy of the path.
  FadeBgmTo(0, outTime).OnComplete([=, this] { FadeInBGM(path, inTime, isLoop, loadType); });
}

Tween LQAudioManager::FadeBgmTo(float volume, float time) {
  return _bgmFadeProcess.emplace(Tween::Value(
      *this, [this] { return _bgmSource->Volume(); }, [this](float now) { _bgmSource->SetVolume(now); },
      volume, time));
}

void LQAudioManager::ClearBgm() {
  _bgmSource->Stop();
  _bgmSource->Clip = nullptr;
}

}  // namespace tumble
