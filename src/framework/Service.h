#pragma once

#include "ads/ABTestService.h"
#include "ads/AdService.h"
#include "ads/AnalyticsService.h"
#include "ads/FirebaseService.h"
#include "ads/GDPRService.h"
#include "services/ParameterService.h"
#include "services/PlayerService.h"
#include "services/PushService.h"
#include "services/ReviewService.h"
#include "services/SkinService.h"
#include "services/StageService.h"
#include "services/VersionService.h"
#include "services/WordService.h"

namespace tumble {

// Hands out the services of LQGameManager. Each is nothing until the boot has made it, and the boot replaces
// them, so ask anew instead of keeping one.
class Service {
 public:
  static ParameterService* Param();
  static WordService* Word();
  static VersionService* Version();
  static PlayerService* Player();
  static AdService* Ad();
  static AnalyticsService* Analytics();
  static ReviewService* Review();
  static PushService* Push();
  static SkinService* Skin();
  static StageService* Stage();
  static GDPRService* GDPR();
  static ABTestService* ABTest();
  static FirebaseService* Firebase();
};

}  // namespace tumble
