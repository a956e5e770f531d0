/*
 * Looks up each service in the game manager at the moment of the call. All the getters go through
 * FromRoot and differ just in the field they name, so nothing is stored here and a replaced
 * service shows at the next call.
 */
#include "framework/Service.h"

#include "framework/LQGameManager.h"

namespace tumble {
namespace {

// Takes a pointer to the member, so one body serves every service type. The result is null without
// a manager or with an empty field, and the manager keeps ownership.
template <class T>
T* FromRoot(std::unique_ptr<T> LQGameManager::*field) {
  const LQGameManager* root = LM::I();
  return root ? (root->*field).get() : nullptr;
}

}  // namespace

ParameterService* Service::Param() { return FromRoot(&LQGameManager::ParameterService); }
WordService* Service::Word() { return FromRoot(&LQGameManager::WordService); }
VersionService* Service::Version() { return FromRoot(&LQGameManager::VersionService); }
PlayerService* Service::Player() { return FromRoot(&LQGameManager::PlayerService); }
AdService* Service::Ad() { return FromRoot(&LQGameManager::AdService); }
AnalyticsService* Service::Analytics() { return FromRoot(&LQGameManager::AnalyticsService); }
ReviewService* Service::Review() { return FromRoot(&LQGameManager::ReviewService); }
PushService* Service::Push() { return FromRoot(&LQGameManager::PushService); }
SkinService* Service::Skin() { return FromRoot(&LQGameManager::SkinService); }
StageService* Service::Stage() { return FromRoot(&LQGameManager::StageService); }
GDPRService* Service::GDPR() { return FromRoot(&LQGameManager::GDPRService); }
ABTestService* Service::ABTest() { return FromRoot(&LQGameManager::ABTestService); }
FirebaseService* Service::Firebase() { return FromRoot(&LQGameManager::FirebaseService); }

}  // namespace tumble
