/*
 * Drives the boot as one long routine that waits at each step: save, consent, data load, update
 * check, per-boot work, then the game scene. A second routine moves the progress bar meanwhile and
 * knows nothing of the real progress. Steps that need an answer from the player await a popup, and
 * a failed save or data load goes through EndIn, which puts up a notice and stops the routines.
 * The order matters, since the consent steps read the player's record and so need the save opened
 * first.
 */
#include "screens/boot/LoadingPresenter.h"

#include "ads/AttManager.h"
#include "engine/core/Random.h"
#include "framework/Globals.h"
#include "framework/LQGameManager.h"
#include "framework/LQPopupManager.h"
#include "platform/Platform.h"
#include "screens/ScreenActions.h"
#include "screens/popups/CommonPopup.h"
#include "services/PlayerRecord.h"

namespace tumble {

namespace {

constexpr float BlinkSeconds = 0.5f;
// The bar does not measure anything: it creeps on in steps of uneven length, and leaves its last to the end.
constexpr int BarSteps = 9;
constexpr float BarStepFill = 0.1f;
// Nine steps of 0.2 to 0.4 seconds take the bar between 1.8 and 3.6 seconds in all. If loading
// takes longer, it rests at 0.9.
constexpr float ShortestBarStep = 0.2f;
constexpr float LongestBarStep = 0.4f;

constexpr const char* UnreadableSaveTitle = "Error";
constexpr const char* UnreadableSaveDesc = "Your saved data could not be read.";

// A condition that never comes true, so a routine awaiting this goes no further and code after the
// await is not reached.
Wait Forever() {
  return Until([] { return false; });
}

// Both actions are added with +=, which keeps the popup's default hide. The flag is shared because
// the popup's action holds it as well as this routine, and either may be gone first. It is set
// after onYes, so the answer has been dealt with by the time the boot goes on.
Routine AwaitConsent(Popup kind, Action onYes) {
  const auto isDone = std::make_shared<bool>(false);
  const Ref<BasePopup> popup = LQPopupManager::I()->Create<BasePopup>(kind, false);
  popup->YesEvent += onYes;
  popup->YesEvent += [isDone] { *isDone = true; };
  popup->Show();
  co_await Until([&isDone] { return *isDone; });
}

// Acts only for a player who owns no skin at all, so later boots leave the chosen skin alone. The
// skin is added to the collection before it is put on.
void GrantDefaultSkin() {
  if (Service::Skin()->GetPlayerSkinListCount() != 0) return;
  const int id = WholeParam("default_skin_id");
  Service::Skin()->CreatePlayerSkin(id);
  Service::Player()->SetPlayerSkinId(id);
}

// A setting is on only if its parameter cuts down to exactly 1; 0 and 2 both mean off. Clearing
// the flag and saving keeps later boots from overwriting what the player has chosen since.
void ApplyFirstLaunchSettings() {
  PlayerInfoDTO& player = PlayerRecord();
  if (!player.IsLaunchFirst) return;
  player.EnableSound = WholeParam("default_sound_enable") == 1;
  player.EnableVibe = WholeParam("default_vibe_enable") == 1;
  player.IsLaunchFirst = false;
  SavePlayerRecord();
}

}  // namespace

void LoadingPresenter::OnFirstFrame() {
  StartRoutine(LoadingAppAsync());
  Tween::Fade(*_loadingText, 0, BlinkSeconds).SetEase(Ease::Linear).SetLoops(Tween::Forever, LoopMode::Yoyo);
}

Routine LoadingPresenter::LoadingAppAsync() {
  co_await LM::I()->InitSetting(EndIn(&LoadingPresenter::ShowUnreadableSavePopup));
  co_await ShowConfirmationOfTermsPopup();
  co_await AttManager::I()->ShowAttPopup();

  const Subscription progressBar = StartRoutine(ProgressBarCoroutine());
  Service::Firebase()->InitFirebaseSDK();
  Service::Analytics()->InitAnalyticsSDK();
  co_await LM::I()->LoadMasterDataAsync(EndIn(&LoadingPresenter::ShowOfflinePopup));

  co_await ShowForceUpdateAppPopup();
  RunPerBootWork();
  co_await ShowGDPRConfigPopup();

  // Both have to stop before the bar is filled: the routine would start another step, and a
  // running tween would pull the fill back to its own value.
  progressBar.Dispose();
  _progressTween.Kill();
  _progress->SetFill(1);
  // The full bar is what stays in view while the scene loads.
  co_await NextFrame();
  Scenes::Load(GlobalSceneName::InGame);
}

// The action holds a plain pointer to this presenter, so it may only be called while the presenter
// lives. Stopping the routines also ends the boot sequence, which would otherwise carry on behind
// the notice.
Action LoadingPresenter::EndIn(Routine (LoadingPresenter::*notice)()) {
  return [this, notice] {
    StartRoutine((this->*notice)());
    StopAllRoutines();
  };
}

Routine LoadingPresenter::ProgressBarCoroutine() {
  for (int step = 1; step <= BarSteps; ++step) {
    const float seconds = Random::Real(ShortestBarStep, LongestBarStep);
    // The target is the total fill and not an increment: step 3 runs to 0.3 and step 9 to 0.9. The
    // tween is kept in a member so that the boot can kill it halfway.
    _progressTween =
        Tween::Fill(*_progress, static_cast<float>(step) * BarStepFill, seconds).SetEase(Ease::Linear);
    co_await _progressTween.Finished();
  }
}

Routine LoadingPresenter::ShowConfirmationOfTermsPopup() {
  if (!Service::GDPR()->IsGDPRTimeZone() || Service::Player()->IsAgreeServiceTerms()) co_return;
  co_await AwaitConsent(Popup::ConfirmationOfTermsPopup,
                        [] { Service::Player()->SetAgreeServiceTerms(true); });
}

// Nothing is recorded here, unlike with the terms. A player in the zone whose data sharing is off
// gets this popup at each boot.
Routine LoadingPresenter::ShowGDPRConfigPopup() {
  if (!Service::GDPR()->IsGDPRTimeZone() || Service::Player()->IsShareMyData()) co_return;
  co_await AwaitConsent(Popup::GDPRConfigPopup, nullptr);
}

Routine LoadingPresenter::ShowForceUpdateAppPopup() {
  if (!Service::Version()->IsForceUpdateAppVersion()) co_return;
  // Plain assignment replaces the default hide, so pressing yes opens the link and leaves the
  // notice up. The wait below then holds the boot for good.
  ShowNotice(GlobalWord::ForceUpdateTitle, GlobalWord::ForceUpdateDesc).YesEvent = [] {
    Platform::Current().Urls->Open(Service::Version()->ForceUpdateLink());
  };
  co_await Forever();
}

Routine LoadingPresenter::ShowOfflinePopup() {
  ShowFatalNotice(GlobalWord::FailDownloadMasterdataTitle, GlobalWord::FailDownloadMasterdataWord);
  co_await Forever();
}

Routine LoadingPresenter::ShowUnreadableSavePopup() {
  ShowFatalNotice(UnreadableSaveTitle, UnreadableSaveDesc);
  co_await Forever();
}

void LoadingPresenter::RunPerBootWork() {
  Service::Player()->SaveGameStartTime();
  Service::Ad()->LoadAdOnBoot();
  Service::Analytics()->IncreaseAppStartCount();
  SetTenjin();
  Service::Push()->DeleteLocalPush();
  Service::Push()->SetSubscribe(true);
  GrantDefaultSkin();
  ApplyFirstLaunchSettings();
}

void LoadingPresenter::SetTenjin() {
  // The service is told of every launch twice.
  Platform::Current().Attribution->Connect(GlobalWord::TENJIN_API_KEY());
  Platform::Current().Attribution->Connect(GlobalWord::TENJIN_API_KEY());
}

void LoadingPresenter::Describe(Fields& fields) {
  fields("progress", _progress);
  fields("loading_text", _loadingText);
}

}  // namespace tumble
