#pragma once

#include <memory>

#include "engine/core/Action.h"
#include "framework/LQSingletonComponent.h"
#include "framework/Service.h"

namespace tumble {

// The application's root, which survives every scene load. It owns the services and makes them in two waves:
// those that the boot needs, and the rest once master data is there. The boot screen runs its two routines.
//
// After a failure each routine calls its failure action and gets no further.
class LQGameManager : public LQSingletonComponent<LQGameManager> {
 public:
  // Sets the process up, opens the save and makes the first wave. It fails when the save cannot be read.
  Routine InitSetting(Action failedCB = {});
  // Chooses the environment, loads its master data and makes the second wave. It ends at once before
  // InitSetting has finished, and once the game is initialised.
  Routine LoadMasterDataAsync(Action failedCB);
  // Makes the second wave, once a boot.
  void CasheData();
  // Lets the next boot do all its work again.
  void Reboot();

  // Reaches the engine only once master data is there.
  float TimeScale() const { return _timeScale; }
  void SetTimeScale(float scale);

  std::unique_ptr<tumble::PlayerService> PlayerService;
  std::unique_ptr<tumble::AdService> AdService;
  std::unique_ptr<tumble::ParameterService> ParameterService;
  std::unique_ptr<tumble::WordService> WordService;
  std::unique_ptr<tumble::VersionService> VersionService;
  std::unique_ptr<tumble::AnalyticsService> AnalyticsService;
  std::unique_ptr<tumble::ReviewService> ReviewService;
  std::unique_ptr<tumble::PushService> PushService;
  std::unique_ptr<tumble::SkinService> SkinService;
  std::unique_ptr<tumble::StageService> StageService;
  std::unique_ptr<tumble::GDPRService> GDPRService;
  std::unique_ptr<tumble::ABTestService> ABTestService;
  std::unique_ptr<tumble::FirebaseService> FirebaseService;

  bool HasMasterCashe = false;
  bool IsInitialized = false;

 private:
  // Going to the background saves the player's tables once the game is initialised, and before that what an
  // earlier save could not write.
  void OnApplicationPause(bool isPaused) override;

  float _timeScale = 1;
  bool _isSetting = false;
};

// The short way to the root.
struct LM {
  static LQGameManager* I() { return LQGameManager::I(); }
};

}  // namespace tumble
