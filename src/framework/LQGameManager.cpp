#include "framework/LQGameManager.h"

#include <locale>

#include "data/master/DBModel.h"
#include "engine/core/GameTime.h"
#include "framework/Globals.h"
#include "platform/Platform.h"

namespace tumble {
namespace {

template <class T>
void Create(std::unique_ptr<T>& service) {
  service = std::make_unique<T>();
}

}  // namespace

Routine LQGameManager::InitSetting(Action failedCB) {
  // Numbers and dates are read and written one way, whatever the device's language.
  std::locale::global(std::locale::classic());
  Platform::Current().Log->IsEnabled = false;
  GameTime::SetTargetFrameRate(GlobalParameter::Fps);

  co_await DBModel::I().Init(failedCB);

  Create(VersionService);
  Create(AnalyticsService);
  Create(GDPRService);
  Create(PlayerService);
  PlayerService->Init();
  Create(FirebaseService);
  _isSetting = true;
}

Routine LQGameManager::LoadMasterDataAsync(Action failedCB) {
  if (!_isSetting || IsInitialized) co_return;
  co_await AnalyticsService->RemoteConfigsReady();
  co_await FirebaseService->RemoteConfigsReady();
  const std::string env = PlayerService->SetMasterEnv();
  co_await DBModel::I().LoadMasterData(env, failedCB);
  CasheData();
}

void LQGameManager::CasheData() {
  if (HasMasterCashe) return;
  Create(PlayerService);
  Create(ParameterService);
  Create(WordService);
  Create(AdService);  // its banner reads a parameter
  Create(AnalyticsService);
  Create(ReviewService);
  Create(PushService);
  Create(SkinService);
  Create(StageService);
  Create(ABTestService);

  HasMasterCashe = true;
  GameTime::SetScale(_timeScale);
  IsInitialized = true;
}

void LQGameManager::Reboot() {
  IsInitialized = false;
  HasMasterCashe = false;
  _isSetting = true;
}

void LQGameManager::SetTimeScale(float scale) {
  _timeScale = scale;
  if (HasMasterCashe) GameTime::SetScale(scale);
}

void LQGameManager::OnApplicationPause(bool isPaused) {
  if (IsInitialized) PushService->DeleteLocalPush();
  if (!isPaused) return;

  // The background may be the last that the game hears before it is ended, so a save that failed earlier,
  // even in the boot, gets its last chance here.
  PlayerModel& player = DBModel::I().Player;
  if (!IsInitialized || !DBModel::I().IsCompleteReady()) {
    PlayerSaves::I().SaveBeforeLeaving({});
    return;
  }
  PushService->SetLocalPush();
  PlayerSaves::I().SaveBeforeLeaving({&player.PlayerInfo, &player.PlayerAnalytics, &player.PlayerSkin});
}

}  // namespace tumble
