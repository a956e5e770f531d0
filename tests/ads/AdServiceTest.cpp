/*
 * Drives the game's ad service against a fake mediation, whose methods play the player and the ad
 * network: they close an ad, reward it or fail to display it. A test begins with Prepare, or with
 * StartAds when the ads should be loading too, and Request then asks for an ad with callbacks that
 * write their names into _calls. TakeCalls empties that log, so each expectation covers only what
 * came since the last one. Timers are driven by RunSeconds, and pacing by moving the wall clock.
 */
#include "engine/core/GameTime.h"
#include "framework/LQTimeUtil.h"
#include "framework/Shortcuts.h"
#include "services/PlayerRecord.h"
#include "support/FakeAdMediation.h"
#include "support/LoggedEvents.h"
#include "support/ServicesTest.h"

namespace tumble {
namespace {

using Texts = std::vector<std::string>;

class AdServiceTest : public ServicesTest {
 protected:
  static constexpr float ResultTimeout = 3;
  // The two volumes differ, so a restore that mixed them up would show. Both are exact in binary,
  // which lets IsRestored compare with ==.
  static constexpr float MusicVolume = 0.5f;
  static constexpr float EffectsVolume = 0.75f;

  void SwapServices(Platform& platform) override { _ads = FakeAdMediation::Install(platform); }

  // Up to just before LoadAdOnBoot. Pacing allows everything unless `parameters` say otherwise.
  void Prepare(std::map<std::string, float> parameters = {}) {
    LQGameManager& root = StartFirstWave();
    // Inserting keeps the keys that are already there, so a test's own values win over these
    // defaults.
    parameters.insert({{"fullscreen_ad_rate", 1},
                       {"reward_video_ad_result_timeout", ResultTimeout},
                       {"max_banner_ad_enabled", 1}});
    SetParameters(parameters);
    root.CasheData();
    ASSERT_TRUE(LAM::I());
    Service::Player()->SetBgmVolume(MusicVolume);
    Service::Player()->SetSeVolume(EffectsVolume);
    _calls.clear();
  }

  void StartAds(std::map<std::string, float> parameters = {}) {
    Prepare(std::move(parameters));
    Service::Ad()->LoadAdOnBoot();
  }

  static bool IsMuted() { return LAM::I()->BgmVolume() == 0 && LAM::I()->SeVolume() == 0; }
  static bool IsRestored() {
    return LAM::I()->BgmVolume() == MusicVolume && LAM::I()->SeVolume() == EffectsVolume;
  }

  // A callback that notes its name, and whether the game was silent at that moment.
  Action Note(std::string name) {
    // The sound is looked at when the callback runs, not when it is made, so one text checks both
    // the order of calls and the silence.
    return [this, name] { _calls.push_back(IsMuted() ? name + " muted" : name); };
  }

  void Request(AdFormat format, const std::string& who = "") {
    if (format == AdFormat::Interstitial) {
      Service::Ad()->ShowFullScreenAd(Note(who + "success"), Note(who + "failed"), Note(who + "show"));
    } else {
      Service::Ad()->ShowRewardVideoAd(Note(who + "success"), Note(who + "failed"), Note(who + "show"),
                                       Note(who + "unrewarded"));
    }
  }

  Texts TakeCalls() { return std::exchange(_calls, {}); }

  FakeAdMediation* _ads = nullptr;
  Texts _calls;
};

constexpr AdFormat Interstitial = AdFormat::Interstitial;
constexpr AdFormat Rewarded = AdFormat::Rewarded;

// Until initialisation ends, requests fail at once and a banner request is dropped, not kept for
// later.
TEST_F(AdServiceTest, LoadsItsUnitsOnceTheMediationIsInitialised) {
  Prepare();
  SetTable(
      Masters().SdkIds, R"("id", "keyword", "android")",
      R"([1, "max_sdk_key", "key"], [2, "max_banner_id", "b"], [3, "max_interstitial_id", "i"], [4, "max_video_ad_id", "v"])");
  _ads->HoldsInitialization = true;
  Service::Ad()->LoadAdOnBoot();

  Request(Interstitial);
  Request(Rewarded);
  Service::Ad()->ShowBannerBottom();
  EXPECT_EQ(TakeCalls(), (Texts{"failed", "failed"}));
  EXPECT_FALSE(Service::Ad()->IsRewardReady());

  // The choice changes while initialisation is pending, and the mediation must get the later one.
  Service::Player()->SetShareMyData(false);
  _ads->FinishInitialization();
  EXPECT_EQ(_ads->Key, "key");
  EXPECT_EQ(_ads->HasConsent, false);
  EXPECT_EQ(_ads->IsAgeRestricted, false);
  EXPECT_EQ(_ads->UnitIds,
            (std::map<AdFormat, std::string>{
                {AdFormat::Banner, "b"}, {AdFormat::Rectangle, ""}, {Interstitial, "i"}, {Rewarded, "v"}}));
  EXPECT_TRUE(_ads->VisibleViews.empty());
  EXPECT_TRUE(Service::Ad()->IsRewardReady());
}

// A rewarded callback runs while the game is still silent, but the end of an ad restores the sound
// before its callback. A reward that comes after the close is still paid, so that row gets both
// "unrewarded" and "success".
TEST_F(AdServiceTest, EveryEndOfAnAdReachesItsRequesterAndRestoresTheSound) {
  const struct {
    AdFormat Format;
    void (FakeAdMediation::*End)();
    Texts Calls;
  } cases[] = {
      {Interstitial, &FakeAdMediation::Close, {"success"}},
      {Interstitial, &FakeAdMediation::FailToDisplay, {"failed"}},
      {Rewarded, &FakeAdMediation::RewardAndClose, {"success muted"}},
      {Rewarded, &FakeAdMediation::CloseAndReward, {"unrewarded", "success"}},
      {Rewarded, &FakeAdMediation::Close, {"unrewarded"}},
      {Rewarded, &FakeAdMediation::FailToDisplay, {"failed"}},
  };
  StartAds();
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    // A closed interstitial stamps this time, so it is cleared for the rows that expect 0.
    PlayerRecord().LastFullScreenAdWatchedAt = 0;
    Request(row.Format);
    EXPECT_EQ(TakeCalls(), Texts{"show muted"});
    // Runs past the result time-out, which must not bring the sound back while an ad is up.
    RunSeconds(ResultTimeout + 1);
    EXPECT_TRUE(IsMuted());
    EXPECT_TRUE(Service::Ad()->IsFullScreenAdUp());

    std::invoke(row.End, *_ads);
    EXPECT_EQ(TakeCalls(), row.Calls);
    EXPECT_TRUE(IsRestored());
    EXPECT_FALSE(Service::Ad()->IsFullScreenAdUp());
    EXPECT_FALSE(Service::Ad()->MAXVideoAdInstace.IsShow);
    EXPECT_TRUE(_ads->IsReady(row.Format, "")) << "the next ad is loaded at once";
    // Only an interstitial that was shown and closed counts for pacing; a failed one and rewarded
    // ads leave the time alone.
    const bool isStamped = row.Format == Interstitial && row.End == &FakeAdMediation::Close;
    EXPECT_EQ(PlayerRecord().LastFullScreenAdWatchedAt, isStamped ? LQTimeUtil::GetNow() : 0);
  }
}

// The ad still counts as up after the reward, as only its end clears that state.
TEST_F(AdServiceTest, ARewardRestoresTheSoundThoughItsAdIsStillUp) {
  StartAds();
  Request(Rewarded);
  _ads->Reward();
  EXPECT_TRUE(IsRestored());
  EXPECT_TRUE(Service::Ad()->IsFullScreenAdUp());
}

// The show callback has to run before the service logs the kind of ad, or the pairs would come out
// reversed.
TEST_F(AdServiceTest, TheRequestersEventComesBeforeTheAdKinds) {
  StartAds();
  Service::Ad()->ShowFullScreenAd({}, {}, [] { Service::Analytics()->SendInterType(InterType::Clear); });
  _ads->Close();
  Service::Ad()->ShowRewardVideoAd({}, {},
                                   [] { Service::Analytics()->SendRewardType(RewardType::LoseCoin); });
  _ads->Close();
  EXPECT_EQ(LoggedEvents(_dataDirectory.Path()),
            (Texts{"Inter:Clear", "Ads:Interstitial", "Reward:LoseCoin", "Ads:Reward"}));
}

TEST_F(AdServiceTest, WithoutAnAdARequestFailsAtOnceAndNothingElseHappens) {
  StartAds();
  _ads->RunOutOfAds();
  Request(Interstitial);
  Request(Rewarded);
  // A lone callback is called on failure as well, and the empty callbacks of the next request must
  // do no harm.
  Service::Ad()->ShowFullScreenAd(Note("either"));
  Service::Ad()->ShowFullScreenAd({}, {});
  EXPECT_EQ(TakeCalls(), (Texts{"failed", "failed", "either"}));
  EXPECT_TRUE(LoggedEvents(_dataDirectory.Path()).empty());

  // The time-out of a request that showed nothing restores the volumes, and calls nobody.
  LAM::I()->SetSEVolume(0);
  // The first check falls at 2.5 seconds, before the time-out of 3, and the second at 3.5.
  RunSeconds(ResultTimeout - 0.5f);
  EXPECT_FALSE(IsRestored());
  RunSeconds(1);
  EXPECT_TRUE(IsRestored());
  EXPECT_EQ(TakeCalls(), Texts{});
}

// The first round waits for the start time and the second for the interval. The limit of 60.9 acts
// as 60: a request fails at 59 seconds and passes at 60.
TEST_F(AdServiceTest, PacesInterstitialsButNotRewardedAds) {
  StartAds({{"fullscreen_ad_show_game_start_time", 60.9f}, {"fullscreen_ad_interval", 30}});
  Service::Player()->SaveGameStartTime();
  WallClock& clock = *Platform::Current().Clock;

  for (const float wait : {60.0f, 30.0f}) {
    clock.Advance(wait - 1);
    Request(Interstitial);
    EXPECT_EQ(TakeCalls(), Texts{"failed"});
    // A rewarded ad shows while interstitials are held back, and closing it one second before the
    // limit must not start the interval again.
    Request(Rewarded);
    _ads->Close();
    clock.Advance(1);
    Request(Interstitial);
    // The interval runs from the close. Counted from the opening, the next round's early request
    // would come after 15 + 29 = 44 seconds and pass.
    clock.Advance(15);
    _ads->Close();
    EXPECT_EQ(TakeCalls(), (Texts{"show muted", "unrewarded", "show muted", "success"}));
  }
}

TEST_F(AdServiceTest, TheRateIsTheChanceOfAnAllowedInterstitial) {
  StartAds();
  const auto allowedOf1000 = [](float rate) {
    SetParameters({{"fullscreen_ad_rate", rate}});
    int count = 0;
    for (int i = 0; i < 1000; ++i) count += Service::Ad()->CanShowFullScreenAd();
    return count;
  };
  EXPECT_EQ(allowedOf1000(0), 0);
  // The expected counts are those of a draw from 99 equal steps: 50 of 99 makes 505 in 1000, and
  // 99 of 99 makes a rate of 0.99 allow everything.
  EXPECT_NEAR(allowedOf1000(0.5f), 505, 60);
  EXPECT_EQ(allowedOf1000(0.99f), 1000);
}

// The refused requests must neither restore the sound through a time-out nor take over the
// callbacks: the failure at the end reaches the first requester alone.
TEST_F(AdServiceTest, ARequestDuringAnAdFailsAndLeavesThatAdAlone) {
  StartAds();
  for (const AdFormat format : {Interstitial, Rewarded}) {
    Request(format);
    Request(Interstitial, "second ");
    Request(Rewarded, "third ");
    RunSeconds(ResultTimeout + 1);
    EXPECT_TRUE(IsMuted());
    EXPECT_EQ(TakeCalls(), (Texts{"show muted", "second failed muted", "third failed muted"}));
    _ads->FailToDisplay();
    EXPECT_EQ(TakeCalls(), Texts{"failed"});
  }
}

TEST_F(AdServiceTest, LeftoversOfARewardedRequestDoNotDisturbTheNextAd) {
  StartAds();
  Request(Rewarded);
  // Closing loads the next ad at once, so the fill has to go first for the second request to find
  // none.
  _ads->HasFill = false;
  _ads->Close();
  Request(Rewarded, "second ");
  Request(Interstitial, "third ");
  TakeCalls();

  // The reward of the first ad arrives while the third request's interstitial is up. It must not
  // restore the sound, and neither may a time-out left by the earlier requests.
  _ads->Reward();
  RunSeconds(ResultTimeout + 1);
  EXPECT_EQ(TakeCalls(), Texts{"success muted"}) << "the late reward goes to whoever earned it";
  EXPECT_TRUE(IsMuted());
}

// The service has to drop the old callbacks and have the next ad ready before it reports the
// failure. The second failure then reaches the new request, not this callback again.
TEST_F(AdServiceTest, AFailureCallbackMayAskAgain) {
  StartAds();
  Service::Ad()->ShowFullScreenAd({}, [this] { Request(Interstitial); });
  _ads->FailToDisplay();
  _ads->FailToDisplay();
  EXPECT_EQ(TakeCalls(), (Texts{"show muted", "failed"}));
}

TEST_F(AdServiceTest, FailedLoadsBackOffUntilOneSucceeds) {
  Prepare();
  _ads->HasFill = false;
  Service::Ad()->MAXVideoAdInstace.OnFailedToLoad = Note("load failed");
  Service::Ad()->LoadAdOnBoot();
  const auto secondsToNextLoad = [this] {
    const double start = GameTime::Now();
    const int loads = _ads->LoadCounts[Rewarded];
    // The limit of 100 seconds leaves room for the longest wait, 64.
    EXPECT_TRUE(RunUntil([&] { return _ads->LoadCounts[Rewarded] > loads; }, 100));
    return GameTime::Now() - start;
  };
  // The wait doubles after each failure and stays at 64.
  for (const int seconds : {2, 4, 8, 16, 32, 64, 64}) EXPECT_NEAR(secondsToNextLoad(), seconds, 0.1);
  // One load at boot and seven retries, on the same schedule as the rewarded ads. The failure
  // callback ran for the first failed load only.
  EXPECT_EQ(_ads->LoadCounts[Interstitial], 8);
  EXPECT_EQ(TakeCalls(), Texts{"load failed"});

  _ads->HasFill = true;
  secondsToNextLoad();
  Request(Rewarded);
  _ads->HasFill = false;
  _ads->Close();
  // A successful load resets the wait, so the first failure after it is retried in 2 seconds, not
  // 64.
  EXPECT_NEAR(secondsToNextLoad(), 2, 0.1);
}

TEST_F(AdServiceTest, AReplacedServiceLeavesNoViewListenerOrTimerBehind) {
  Prepare();
  // Without fill, retries are pending when the service is replaced, which gives an old timer the
  // chance to fire.
  _ads->HasFill = false;
  Service::Ad()->LoadAdOnBoot();
  Service::Ad()->ShowBannerBottom();
  LM::I()->Reboot();
  LM::I()->CasheData();
  EXPECT_TRUE(_ads->VisibleViews.empty());
  _ads->HasFill = true;
  _ads->LoadCounts.clear();

  Service::Ad()->LoadAdOnBoot();
  // Five seconds is longer than the first retry wait of 2, so a surviving timer would add a load.
  RunSeconds(5);
  Request(Interstitial);
  _ads->Close();
  // One load each at boot and one more interstitial after the close. A listener left from the old
  // service would raise that count.
  EXPECT_EQ(_ads->LoadCounts, (std::map<AdFormat, int>{{Interstitial, 2}, {Rewarded, 1}}));
}

TEST_F(AdServiceTest, OnlyTheBannerHasASwitch) {
  // Only exactly 1 turns the banner on; 1.5 leaves it off, and the rectangle shows in all three
  // rounds.
  for (const float enabled : {1.0f, 0.0f, 1.5f}) {
    StartAds({{"max_banner_ad_enabled", enabled}});
    Service::Ad()->ShowBannerBottom();
    Service::Ad()->ShowRectangleBanner();
    EXPECT_EQ(_ads->VisibleViews.contains(AdFormat::Banner), enabled == 1);
    EXPECT_TRUE(_ads->VisibleViews.contains(AdFormat::Rectangle));
    Service::Ad()->HideBannerBottom();
    Service::Ad()->HideRectangleBanner();
    EXPECT_TRUE(_ads->VisibleViews.empty());
  }
}

}  // namespace
}  // namespace tumble
